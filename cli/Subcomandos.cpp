#include "cli/Subcomando.h"

#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/Aplicacion.h"
#include "cli/Ayuda.h"
#include "cli/ComandoAlgebra.h"
#include "cli/ComandoAnalyze.h"
#include "cli/ComandoCalc.h"
#include "cli/ComandoCheck.h"
#include "cli/ComandoGenerate.h"
#include "cli/ComandoGuarantees.h"
#include "cli/ComandoInforme.h"
#include "cli/ComandoOwnSystem.h"
#include "cli/ComandoPrint.h"
#include "cli/ComandoVersion.h"
#include "core/Ajustes.h"
#include "core/Juego.h"
#include "core/Traduccion.h"
#include "files/EscrituraSegura.h"
#include "ui/ComprobarVersion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

const std::vector<Subcomando>& Subcomandos() {
    static const std::vector<Subcomando> todos{
        SubcomandoCalc(),     SubcomandoInforme(),   SubcomandoCheck(),   SubcomandoAnalyze(),
        SubcomandoGenerate(), SubcomandoGarantias(), SubcomandoAlgebra(), SubcomandoSistemaPropio(),
        SubcomandoPrint(),    SubcomandoVersion()};
    return todos;
}

const Subcomando* BuscarSubcomando(const QString& nombre) {
    for (const Subcomando& s : Subcomandos())
        if (s.nombre == nombre) return &s;
    return nullptr;
}

std::optional<int> Leer(const QStringList& args, TablaOpciones tabla, Contexto& c) {
    for (Opcion& o : OpcionesComunes(c.comunes)) tabla.push_back(std::move(o));
    const QString error = LeerOpciones(args, tabla, c.idioma());
    if (c.comunes.ayuda) {
        if (const Subcomando* s = BuscarSubcomando(c.comando)) c.out << TextoAyuda(*s, c.idioma());
        c.comunes.json = false;  // the help is the answer
        return kSalidaBien;
    }
    if (!error.isEmpty()) return c.Error(error);
    return std::nullopt;
}

QString TomarPalabra(QStringList& args) {
    if (args.isEmpty() || PareceOpcion(args.first())) return {};
    return args.takeFirst();
}

namespace {

// --lang, --json and --max-star are known before the options are read, so
// that every text of the run (the reading's own errors too) follows them and
// every star read belongs to the chosen game: the last value of each decides,
// once, as a later option overrides an earlier one. The settings file is
// checked first, its notes in the language of --lang when given.
Comunes Anticipar(const QStringList& args) {
    Comunes c;
    const qsizetype i = args.lastIndexOf(u"--lang"_s);
    const std::optional<Idioma> pedido =
        i >= 0 ? IdiomaDeCodigo(args.value(i + 1)) : std::optional<Idioma>();
    if (pedido) FijarIdiomaAvisos(*pedido);
    ProtegerFicheroAjustes();
    // Read (and a bad value noted) even when --lang decides.
    const Idioma guardado = IdiomaGuardado();
    c.idioma = pedido.value_or(guardado);
    FijarIdiomaAvisos(c.idioma);
    FijarNumEstrellas(EstrellasGuardadas());
    const qsizetype e = args.lastIndexOf(u"--max-star"_s);
    if (const int pedidas = args.value(e + 1).toInt(); e >= 0 && EsNumEstrellasValido(pedidas))
        FijarNumEstrellas(pedidas);
    c.json = args.contains(u"--json"_s);
    return c;
}

}  // namespace

QStringList ComunesDetras(const QStringList& args) {
    static Comunes sinUso;
    const TablaOpciones comunes = OpcionesComunes(sinUso);
    QStringList delante, resto = args;
    while (!resto.isEmpty() && resto.first() != u"--help"_s) {
        const auto o = std::find_if(comunes.begin(), comunes.end(),
                                    [&](const Opcion& x) { return x.nombre == resto.first(); });
        if (o == comunes.end()) break;
        delante << resto.takeFirst();
        if (o->conValor() && !resto.isEmpty()) delante << resto.takeFirst();
    }
    if (resto.isEmpty()) return {};
    if (PareceOpcion(resto.first())) return resto + delante;
    const QString orden = resto.takeFirst();
    return QStringList{orden} + delante + resto;
}

namespace {

// The command nearest to a mistyped one (at most two letters changed, added
// or removed), for the error's hint; empty when none is that near.
QString OrdenCercana(const QString& escrita) {
    const auto distancia = [](const QString& a, const QString& b) {
        std::vector<qsizetype> fila(static_cast<size_t>(b.size()) + 1);
        for (qsizetype j = 0; j <= b.size(); ++j) fila[static_cast<size_t>(j)] = j;
        for (qsizetype i = 1; i <= a.size(); ++i) {
            qsizetype diagonal = fila[0];
            fila[0] = i;
            for (qsizetype j = 1; j <= b.size(); ++j) {
                const qsizetype arriba = fila[static_cast<size_t>(j)];
                fila[static_cast<size_t>(j)] =
                    std::min({arriba + 1, fila[static_cast<size_t>(j - 1)] + 1,
                              diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = arriba;
            }
        }
        return fila.back();
    };
    QString mejor;
    qsizetype menor = 3;
    for (const Subcomando& s : Subcomandos())
        if (const qsizetype d = distancia(escrita.toLower(), s.nombre); d < menor) {
            menor = d;
            mejor = s.nombre;
        }
    return mejor;
}

// The hidden options of the build: write the man page or the completion.
int Generar(const QString& opcion, const QString& ruta, QTextStream& err) {
    const QByteArray datos =
        (opcion == u"--write-man"_s ? PaginaManual() : ScriptCompletado()).toUtf8();
    QString motivo;
    if (!ruta.isEmpty() &&
        EscribirSeguro(
            ruta, [&datos](QIODevice& d) { return EscribirTodo(d, datos); }, motivo))
        return kSalidaBien;
    err << "zorvandia-cli " << opcion << ": " << ValorLegible(ruta, 200) << ": " << motivo
        << Qt::endl;
    return kSalidaFallo;
}

int Despachar(QStringList args, Contexto& c) {
    const QString primero = args.isEmpty() ? QString() : args.takeFirst();
    if (primero.isEmpty() || primero == u"--help"_s || primero == u"-h"_s) {
        (primero.isEmpty() ? c.err : c.out) << TextoUso(c.idioma());
        return primero.isEmpty() ? kSalidaRechazo : kSalidaBien;
    }
    if (primero == u"--version"_s) {
        c.out << "zorvandia-cli " << QString::fromUtf16(kVersionPrograma) << '\n';
        return kSalidaBien;
    }
    if (primero == u"--write-man"_s || primero == u"--write-completion"_s)
        return Generar(primero, args.value(0), c.err);
    const Subcomando* s = BuscarSubcomando(primero);
    if (!s) {
        const QString cercana = OrdenCercana(primero);
        const int codigo = c.Error(
            En(c.idioma()).translate("Subcomandos", "orden desconocida: ") + ValorLegible(primero) +
            (cercana.isEmpty()
                 ? QString()
                 : En(c.idioma()).translate("Subcomandos", " (¿quería decir %1?)").arg(cercana)));
        c.err << u'\n' << TextoUso(c.idioma());
        return codigo;
    }
    c.comando = s->nombre;
    return s->ejecutar(args, c);
}

// Why the standard output did not take everything written to it (what the
// stream says, or the system's reason for the last flush); empty when it did.
QString FalloSalidaEstandar(const QTextStream& out, Idioma idioma) {
    if (out.status() != QTextStream::Ok && out.device()) return out.device()->errorString();
    errno = 0;
    if (std::fflush(stdout) != 0 && errno != 0) return QString::fromLocal8Bit(std::strerror(errno));
    if (std::ferror(stdout) != 0) return En(idioma).translate("Subcomandos", "error de escritura");
    return {};
}

}  // namespace

int EjecutarPrograma(const QStringList& args, QTextStream& out, QTextStream& err) {
    Contexto c(out, err, Anticipar(args));
    int codigo = Despachar(ComunesDetras(args), c);
    c.JsonDeFallo(codigo);
    // What was written to stdout must have reached it: a full disk or a failed
    // device is an internal failure with its reason, never a success.
    out.flush();
    // A failure already reported (stdout on a full device among them) is not
    // reported twice.
    if (codigo == kSalidaBien)
        if (const QString motivo = FalloSalidaEstandar(out, c.idioma()); !motivo.isEmpty())
            codigo = c.NoEscrito({}, motivo);
    return codigo;
}

}  // namespace zorvandia::cli
