/*
 * Implements the option parser and the setters that the subcommands' tables are built from.
 * LeerOpciones walks the arguments left to right and looks each one up in a table. When the option
 * needs a value it takes the next argument, then calls the option's setter, and the first error
 * ends the walk with a message naming the option. The setters returned by Bandera, Guardar and
 * Fichero write into variables held by reference, so a table must not outlive them.
 * OpcionesComunes builds the options every subcommand shares, and its --threads setter applies the
 * count to the process at once.
 */
#include "cli/Opciones.h"

#include <algorithm>

#include "core/Hilos.h"
#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString Traducible::En(Idioma idioma) const {
    // The text is looked up by context and Spanish source in the run's language, and %1 is filled
    // with `argumento` when there is one.
    const QString texto = zorvandia::En(idioma).texto(contexto, es);
    return argumento.isEmpty() ? texto : texto.arg(argumento);
}

bool PareceOpcion(const QString& valor) {
    // Only a "--" start or "-h" counts, so a value such as "-5" is still taken as a value.
    return valor.startsWith(u"--"_s) || valor == u"-h"_s;
}

QString ValorNoValido(const QString& valor, Idioma idioma) {
    return En(idioma).translate("Opciones", "valor no válido: ") + ValorLegible(valor);
}

namespace {

QString FueraDe(const QString& valor, long long minimo, long long maximo, Idioma idioma) {
    return ValorLegible(valor) + En(idioma).translate("Opciones", " está fuera de ") +
           QString::number(minimo) + u".."_s + QString::number(maximo);
}

}  // namespace

QString LeerEntero(const QString& texto, long long minimo, long long maximo, long long& valor,
                   Idioma idioma) {
    bool ok = false;
    // `valor` is written before the range check, so it holds the parsed number even when the range
    // refuses it; " 7 " reads as 7.
    valor = texto.trimmed().toLongLong(&ok);
    if (!ok) return ValorNoValido(texto, idioma);
    if (valor < minimo || valor > maximo) return FueraDe(texto.trimmed(), minimo, maximo, idioma);
    return {};
}

QString LeerLista(const QString& texto, int maximo, std::bitset<64>& marcas, Idioma idioma) {
    marcas.reset();
    // A blank text leaves every bit cleared and is accepted.
    if (texto.trimmed().isEmpty()) return {};
    // "1-3,7" sets bits 0, 1, 2 and 6; an empty piece, as in "1,,2", fails toInt and refuses the
    // whole text.
    for (const QString& trozo : texto.split(u',')) {
        const QStringList extremos = trozo.trimmed().split(u'-');
        bool ok1 = false, ok2 = true;
        const int desde = extremos[0].toInt(&ok1);
        const int hasta = extremos.size() == 2 ? extremos[1].toInt(&ok2) : desde;
        // "5-3" and "1-2-3" are refused, and a single number is a range from and to itself.
        if (extremos.size() > 2 || !ok1 || !ok2 || desde > hasta)
            return ValorNoValido(texto, idioma);
        // Both ends are checked against 1..maximo before any bit of this piece is set; bits from
        // earlier pieces stay set when a later piece is refused.
        for (const int v : {desde, hasta})
            if (v < 1 || v > maximo) return FueraDe(QString::number(v), 1, maximo, idioma);
        for (int v = desde; v <= hasta; ++v) marcas.set(static_cast<size_t>(v - 1));
    }
    return {};
}

std::function<QString(const QString&, Idioma)> Bandera(bool& destino, bool valor) {
    return [&destino, valor](const QString&, Idioma) {
        destino = valor;
        return QString();
    };
}

std::function<QString(const QString&, Idioma)> Guardar(QString& destino) {
    return [&destino](const QString& v, Idioma) {
        destino = v;
        return QString();
    };
}

Opcion Fichero(const QString& nombre, QString& destino, const Traducible& ayuda,
               const QString& valor) {
    // An empty name would silently mean "no file" (stdout, or nothing).
    const auto ruta = [&destino](const QString& v, Idioma idioma) {
        // Names made only of spaces are refused like empty ones.
        if (v.trimmed().isEmpty())
            return En(idioma).translate("Opciones", "necesita un nombre de fichero, no uno vacío");
        destino = v;
        return QString();
    };
    return {nombre, valor, ayuda, ruta, false, Completar::Fichero};
}

Opcion SalidaApuestas(QString& destino) {
    return Fichero(u"--out"_s, destino,
                   {"Opciones", QT_TRANSLATE_NOOP(
                                    "Opciones", "escribir las apuestas ahí en vez de en stdout")});
}

TablaOpciones OpcionesComunes(Comunes& c) {
    const auto hilos = [](const QString& v, Idioma idioma) {
        long long n = 0;
        // Counts from 0 to kMaximoHilos are accepted, and the count is applied to the process
        // during parsing, before any later option is read.
        QString error = LeerEntero(v, 0, kMaximoHilos, n, idioma);
        if (error.isEmpty()) FijarHilosProceso(static_cast<int32_t>(n));
        return error;
    };
    return {
        {u"--help"_s,
         {},
         {"Opciones", QT_TRANSLATE_NOOP("Opciones", "esta ayuda")},
         Bandera(c.ayuda)},
        {u"--json"_s,
         {},
         {"Opciones",
          QT_TRANSLATE_NOOP("Opciones", "un objeto JSON en stdout (también los fallos)")},
         Bandera(c.json)},
        {u"--lang"_s,
         u"es|en|fr|pt|de"_s,
         {"Opciones",
          QT_TRANSLATE_NOOP("Opciones",
                            "idioma de los textos (por defecto el del programa, si no es)")},
         [&c](const QString& v, Idioma idioma) {
             const std::optional<Idioma> leido = IdiomaDeCodigo(v);
             // The refusal lists the codes there are.
             if (!leido) return ValorNoValido(v, idioma) + u" ("_s + CodigosIdiomas() + u')';
             c.idioma = *leido;
             return QString();
         },
         false,
         Completar::Lista,
         {u"es"_s, u"en"_s, u"fr"_s, u"pt"_s, u"de"_s}},
        {u"--max-star"_s,
         u"11|12"_s,
         {"Opciones",
          QT_TRANSLATE_NOOP("Opciones",
                            "estrellas del juego (por defecto las del programa, si no 11)")},
         [](const QString& v, Idioma idioma) {
             // The game was chosen before reading, from the last --max-star.
             const int estrellas = v.toInt();
             // Only checked here: the text must be the plain number, so "011" and "+12" are
             // refused even though they convert to valid counts.
             if (!EsNumEstrellasValido(estrellas) || v != QString::number(estrellas))
                 return ValorNoValido(v, idioma);
             return QString();
         },
         false,
         Completar::Lista,
         {u"11"_s, u"12"_s}},
        {u"--quiet"_s,
         {},
         {"Opciones", QT_TRANSLATE_NOOP("Opciones", "sin línea de progreso")},
         Bandera(c.silencio)},
        {u"--threads"_s,
         u"N"_s,
         {"Opciones",
          QT_TRANSLATE_NOOP("Opciones", "hilos de trabajo: 0 todos los núcleos, 1 uno solo")},
         hilos},
    };
}

QString LeerOpciones(const QStringList& args, const TablaOpciones& tabla, Idioma idioma) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // "-h" is treated as --help.
        const QString nombre = a == u"-h"_s ? u"--help"_s : a;
        const auto o = std::find_if(tabla.begin(), tabla.end(),
                                    [&nombre](const Opcion& x) { return x.nombre == nombre; });
        if (o == tabla.end())
            return En(idioma).translate("Opciones", "opción desconocida: ") + ValorLegible(a);
        QString valor;
        if (o->conValor()) {
            // A valued option that comes last, or is followed by something that looks like an
            // option, is refused: "--out --json" gives "--out: falta el valor".
            if (i + 1 >= args.size() || PareceOpcion(args[i + 1]))
                return a + En(idioma).translate("Opciones", ": falta el valor");
            valor = args[++i];
            // An empty value is refused unless the option admits one.
            if (valor.isEmpty() && !o->admiteVacio)
                return a + En(idioma).translate("Opciones", ": valor vacío");
        }
        // The first failing setter ends the walk, and the options before it have already been
        // applied.
        if (const QString error = o->aplicar(valor, idioma); !error.isEmpty())
            return a + u": "_s + error;
    }
    // An empty text means every argument was accepted.
    return {};
}

}  // namespace zorvandia::cli
