/*
 * Runs the "algebra" subcommand: its options are parsed into an OpcionesAlgebra, one or two bet
 * files are loaded into a SesionAlgebra, the chosen operation runs, and the result is written as
 * bets, with a JSON count summary when --json is set. The first free word names the operation, and
 * the option table binds each option directly into the session or into the local fields.
 */
#include "cli/ComandoAlgebra.h"

#include <QJsonObject>
#include <bitset>
#include <optional>

#include "cli/ApuestasCli.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "tools/AlgebraSesion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// Everything the options fill: the session's own settings, the file paths, whether each file has
// stars (both default to yes) and an optional seed.
struct OpcionesAlgebra {
    SesionAlgebra sesion;
    QString sistema1, sistema2, salida;
    bool estrellas1 = true, estrellas2 = true;
    std::optional<uint32_t> semilla;
};

// Maps each operation word to its enum; the subcommand lists the same words for completion.
const std::pair<const char16_t*, OperacionAlgebra> kOperaciones[] = {
    {u"sort", OperacionAlgebra::Ordenar},
    {u"add", OperacionAlgebra::Sumar},
    {u"add-unique", OperacionAlgebra::SumarSinRepetidas},
    {u"intersect", OperacionAlgebra::Interseccion},
    {u"subtract", OperacionAlgebra::Restar}};

bool LeerOperacion(const QString& nombre, OperacionAlgebra& operacion) {
    for (const auto& [texto, op] : kOperaciones)
        if (nombre == QStringView(texto)) {
            operacion = op;
            return true;
        }
    return false;
}

// Returns an empty string on success and the ValorNoValido message otherwise; on failure the rule
// is left unchanged.
QString LeerRegla(const QString& valor, ReglaEstrellas& regla, Idioma idioma) {
    if (valor == u"fixed"_s)
        regla = ReglaEstrellas::DosFijas;
    else if (valor == u"random"_s)
        regla = ReglaEstrellas::AlAzar;
    else if (valor == u"none"_s)
        regla = ReglaEstrellas::SinEstrellas;
    else
        return ValorNoValido(valor, idioma);
    return {};
}

TablaOpciones TablaAlgebra(OpcionesAlgebra& o) {
    // The result stars are read as marks among NumEstrellas. The marks are stored into the session
    // even when LeerLista reports an error, and that error text goes back to the option parser.
    const auto estrellas = [&o](const QString& v, Idioma idioma) {
        std::bitset<64> marcas;
        QString error = LeerLista(v, NumEstrellas(), marcas, idioma);
        o.sesion.estrellasResultado = MarcasEstrellas(marcas.to_ullong());
        return error;
    };
    return {
        Fichero(u"--system1"_s, o.sistema1,
                {"ComandoAlgebra", QT_TRANSLATE_NOOP("ComandoAlgebra", "el sistema 1")}),
        Fichero(u"--system2"_s, o.sistema2,
                {"ComandoAlgebra", QT_TRANSLATE_NOOP("ComandoAlgebra", "el sistema 2")}),
        {u"--descending"_s,
         {},
         {"ComandoAlgebra", QT_TRANSLATE_NOOP("ComandoAlgebra", "ordenar de mayor a menor")},
         Bandera(o.sesion.descendente)},
        {u"--no-stars1"_s,
         {},
         {"ComandoAlgebra", QT_TRANSLATE_NOOP("ComandoAlgebra", "el sistema 1 no lleva estrellas")},
         Bandera(o.estrellas1, false)},
        {u"--no-stars2"_s,
         {},
         {"ComandoAlgebra", QT_TRANSLATE_NOOP("ComandoAlgebra", "el sistema 2 no lleva estrellas")},
         Bandera(o.estrellas2, false)},
        {u"--result-stars"_s,
         u"LIST"_s,
         {"ComandoAlgebra",
          QT_TRANSLATE_NOOP("ComandoAlgebra",
                            "estrellas del resultado (por defecto 1,2; \"\" ninguna)")},
         estrellas,
         true},
        {u"--star-rule"_s,
         u"fixed|random|none"_s,
         {"ComandoAlgebra",
          QT_TRANSLATE_NOOP("ComandoAlgebra",
                            "dos estrellas fijas, dos al azar de las del resultado, o ninguna")},
         [&o](const QString& v, Idioma idioma) { return LeerRegla(v, o.sesion.regla, idioma); },
         false,
         Completar::Lista,
         {u"fixed"_s, u"random"_s, u"none"_s}},
        {u"--seed"_s,
         u"X"_s,
         {"ComandoAlgebra",
          QT_TRANSLATE_NOOP("ComandoAlgebra", "semilla de las estrellas al azar")},
         Entero(o.semilla, 0, 0xFFFFFFFFLL)},
        SalidaApuestas(o.salida),
    };
}

int EjecutarAlgebra(const QStringList& argumentos, Contexto& c) {
    QStringList args = argumentos;
    const QString nombre = TomarPalabra(args);
    OpcionesAlgebra o;
    // Options are parsed before the operation word is checked; when Leer returns a value, it is
    // the exit code to return at once.
    if (const auto fin = Leer(args, TablaAlgebra(o), c)) return *fin;
    if (!LeerOperacion(nombre, o.sesion.operacion))
        return c.Error(
            En(c.idioma())
                .translate("ComandoAlgebra", "diga sort, add, add-unique, intersect o subtract"));
    if (o.sistema1.isEmpty())
        return c.Error(En(c.idioma()).translate("ComandoAlgebra", "falta --system1 FILE"));
    PlataformaCli plataforma;
    c.Conectar(plataforma);
    {
        // Each FicheroEnLectura lives only for the load of its own file, inside its own block.
        const FicheroEnLectura lectura(c, u"--system1"_s, o.sistema1);
        o.sesion.Cargar(0, o.sistema1, o.estrellas1, c.idioma(), plataforma);
    }
    // Without --system2 only slot 0 is loaded, and slot 1 stays as the session leaves it.
    if (!o.sistema2.isEmpty()) {
        const FicheroEnLectura lectura(c, u"--system2"_s, o.sistema2);
        o.sesion.Cargar(1, o.sistema2, o.estrellas2, c.idioma(), plataforma);
    }
    Aleatorio aleatorio;
    // A given --seed makes the random stars repeatable; otherwise the clock seeds them.
    if (o.semilla)
        aleatorio.Sembrar(*o.semilla);
    else
        aleatorio.SembrarReloj();
    // A failed computation returns the rejection exit code with no message of its own here.
    if (!o.sesion.Calcular(c.idioma(), plataforma, aleatorio)) return kSalidaRechazo;
    // As the window: an empty result is never saved over a file (Msj::SistemaResultanteVacio).
    if (!o.salida.isEmpty() && o.sesion.NumApuestasResultado() == 0) {
        plataforma.MostrarMensaje(Mensaje(Msj::SistemaResultanteVacio, c.idioma()), Icono::Error);
        return kSalidaRechazo;
    }

    const bool conEstrellas = o.sesion.regla != ReglaEstrellas::SinEstrellas;
    // With --json and no --out, only the JSON is written. With --out, the file is written first
    // and the JSON follows only if that write succeeded. Without --json, the code of the bet write
    // is returned.
    if (!c.comunes.json || !o.salida.isEmpty())
        if (const int codigo = SacarApuestas(o.salida, o.sesion.Resultado(), conEstrellas, c);
            codigo != kSalidaBien || !c.comunes.json)
            return codigo;
    // With no second system, the count for slot 1 is whatever the session holds for that slot.
    c.Json({{u"system1_count"_s, o.sesion.sistemas[0].cantidad},
            {u"system2_count"_s, o.sesion.sistemas[1].cantidad},
            {u"result_count"_s, o.sesion.NumApuestasResultado()}});
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoAlgebra() {
    return {u"algebra"_s,
            {u"sort"_s, u"add"_s, u"add-unique"_s, u"intersect"_s, u"subtract"_s},
            u"sort|add|add-unique|intersect|subtract --system1 FILE"_s,
            {"ComandoAlgebra",
             QT_TRANSLATE_NOOP("ComandoAlgebra",
                               "ordenar, sumar, cruzar o restar dos ficheros de apuestas")},
            {"ComandoAlgebra",
             QT_TRANSLATE_NOOP(
                 "ComandoAlgebra",
                 "Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, "
                 "suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos "
                 "el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe "
                 "estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.")},
            [] {
                // A static options object lets the table be built for help and completion while
                // its bindings point at storage that outlives the call.
                static OpcionesAlgebra o;
                return TablaAlgebra(o);
            },
            EjecutarAlgebra};
}

}  // namespace zorvandia::cli
