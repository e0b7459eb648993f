// The option table of a calculation, shared by calc and report.
#include <cmath>

#include "cli/ComandoCalc.h"
#include "core/Idioma.h"
#include "core/Juego.h"
#include "core/Traduccion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// A number of seconds in (0, maximo]: NaN would turn a limit off and infinity
// never ends it.
std::function<QString(const QString&, Idioma)> Segundos(std::optional<double>& destino,
                                                        double maximo) {
    // The returned function keeps a reference to `destino`, so the optional it fills must outlive
    // the option table. In TablaCalc that optional is a member of the session.
    return [&destino, maximo](const QString& v, Idioma idioma) {
        bool ok = false;
        const double s = v.toDouble(&ok);
        // The isfinite test is needed because a NaN compares false with both bounds below and
        // would otherwise be stored as a valid limit.
        if (!ok || !std::isfinite(s)) return ValorNoValido(v, idioma);
        // With maximo 86400, "0" and "86400.5" are refused and "86400" is kept. The error message
        // shows maximo with no decimals.
        if (s <= 0 || s > maximo)
            return ValorLegible(v) + En(idioma)
                                         .translate("TablaCalc", " está fuera de (0, %1]")
                                         .arg(QString::number(maximo, 'f', 0));
        // The optional is written only on success, so a refused value leaves any earlier one in
        // place.
        destino = s;
        return QString();
    };
}

// --percent P or --target-bets K: the value and which of the two aims the reduction.
std::function<QString(const QString&, Idioma)> Meta(OpcionesReduccionTexto& r, bool apuestas) {
    // Like Segundos, this captures the reduction settings by reference. A non-empty string from
    // the function is the error message; an empty one means the value was accepted.
    return [&r, apuestas](const QString& v, Idioma idioma) {
        long long n = 0;
        // Target bets take 1..kCombinacionesJuego and a percentage takes 0..100.
        QString error =
            LeerEntero(v, apuestas ? 1 : 0, apuestas ? kCombinacionesJuego : 100, n, idioma);
        if (!error.isEmpty()) return error;
        (apuestas ? r.nColumnas : r.porcentaje) = QString::number(n);
        // Whichever of the two options comes last sets the mode, and the other field keeps what it
        // had. For example, "--target-bets 500 --percent 80" leaves nColumnas "500", porcentaje
        // "80" and the percentage mode.
        r.modoNumApuestas = apuestas;
        return QString();
    };
}

// An option renamed: refused, naming the new option to use instead.
std::function<QString(const QString&, Idioma)> AliasRetirado(const QString& nuevo) {
    // `nuevo` is captured by value because the caller passes a temporary. The message is never
    // empty, so every value given to the old name is refused.
    return [nuevo](const QString& v, Idioma idioma) {
        return En(idioma)
            .translate("TablaCalc", "ahora se escribe %1 %2")
            .arg(nuevo, ValorLegible(v));
    };
}

}  // namespace

// Every entry writes through references into `s` (and the file options into `f`), so the table
// must not be used after either of them is gone. Paired options such as --cycles and --no-cycles
// write the same field, and the last one given wins.
TablaOpciones TablaCalc(SesionCalc& s, FicherosCli& f) {
    PeticionCalc& p = s.peticion;
    EntradaCalculo& e = p.entrada;
    // Each entry holds the option name, the value placeholder (empty for flags), the context and
    // text of its help line, and the function that applies the value; the two list entries also
    // carry a list of completion values.
    TablaOpciones t{
        {u"--numbers"_s,
         u"LIST"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc", "números marcados, p. ej. 1-10,15,20 (1..50)")},
         Marcas(e.numeros)},
        {u"--stars"_s,
         u"LIST"_s,
         {"TablaCalc", QT_TRANSLATE_NOOP("TablaCalc", "estrellas marcadas (1..%1)"),
          QString::number(NumEstrellas())},
         Marcas(e.estrellas)},
        {u"--type"_s,
         u"T"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc",
                            "garantía: 0 \"5 (n)\", 1 \"4 (n-1)\", 2 \"3 (n-2)\", 3 \"2 (n-3)\"")},
         Entero(e.reduccion.tipo, 0, 3),
         false,
         Completar::Lista,
         {u"0"_s, u"1"_s, u"2"_s, u"3"_s}},
        {u"--percent"_s,
         u"P"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc", "cubrir el P % de las candidatas (por defecto 100)")},
         Meta(e.reduccion, false)},
        {u"--target-bets"_s,
         u"K"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc", "apuntar a K apuestas en vez de un porcentaje")},
         Meta(e.reduccion, true)},
        // The old name of --target-bets, refused with a hint: --bets names a
        // bet file in every other command.
        {u"--bets"_s,
         u"K"_s,
         {"TablaCalc", QT_TRANSLATE_NOOP("TablaCalc", "ya no se acepta: use --target-bets K")},
         AliasRetirado(u"--target-bets"_s)},
        {u"--cycles"_s,
         {},
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc", "repetir la búsqueda con nuevos órdenes (por defecto)")},
         Bandera(e.reduccion.ciclos, true)},
        {u"--no-cycles"_s,
         {},
         {"TablaCalc", QT_TRANSLATE_NOOP("TablaCalc", "una sola pasada")},
         Bandera(e.reduccion.ciclos, false)},
        {u"--random"_s,
         {},
         {"TablaCalc", QT_TRANSLATE_NOOP("TablaCalc", "órdenes de los ciclos según el reloj")},
         Bandera(e.reduccion.aleatorio, true)},
        {u"--star-mode"_s,
         u"M"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP(
              "TablaCalc",
              "estrellas: 0 \"2 (n)\", 1 \"1 (n-1)\", 2 \"Al azar\", 3 \"Secuencial\"")},
         Entero(e.modoEstrellas, 0, 3),
         false,
         Completar::Lista,
         {u"0"_s, u"1"_s, u"2"_s, u"3"_s}},
        {u"--max-cycles"_s,
         u"C"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc", "con ciclos: parar tras C ciclos (1 sin --seconds)")},
         Entero(p.maxCiclos, 1, 1'000'000'000)},
        {u"--seconds"_s,
         u"S"_s,
         {"TablaCalc", QT_TRANSLATE_NOOP("TablaCalc", "con ciclos: parar tras S segundos")},
         Segundos(p.segundos, 1e9)},
        {u"--optimize"_s,
         u"S"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc",
                            "después buscar S segundos un sistema menor (garantías 1..3)")},
         Segundos(p.optimizar, 86400)},
        {u"--moves"_s,
         u"N"_s,
         {"TablaCalc", QT_TRANSLATE_NOOP("TablaCalc", "con --optimize: parar tras N movimientos")},
         Entero(p.movimientos, 1, 1'000'000'000'000LL)},
        {u"--cpu-seconds"_s,
         {},
         {"TablaCalc",
          QT_TRANSLATE_NOOP(
              "TablaCalc",
              "con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo "
              "trabajo en una máquina ocupada)")},
         Bandera(p.segundosCPU)},
        {u"--seed"_s,
         u"X"_s,
         {"TablaCalc",
          QT_TRANSLATE_NOOP("TablaCalc", "semilla de la optimización (por defecto 1234)")},
         Entero(p.semilla, 0, 0xFFFFFFFFLL)},
        Fichero(u"--out"_s, p.salida,
                {"TablaCalc",
                 QT_TRANSLATE_NOOP("TablaCalc", "escribir las apuestas finales, una por línea")}),
    };
    // The file options shared with other commands come after the calculation's own options, moved
    // out of the temporary vector.
    for (Opcion& o : OpcionesFicheros(s, f)) t.push_back(std::move(o));
    return t;
}

}  // namespace zorvandia::cli
