/*
 * Implements the analyze subcommand. It reads a bet file with stars, counts how many bets carry
 * each number, each star and each pair of stars, and prints the result as the readable analysis
 * text or as one JSON object. EjecutarAnalyze runs the steps in order: it parses the options,
 * checks the path, connects a CLI platform so the import's messages reach the context, imports the
 * bets, and then counts them with ContarFrecuencias. The option table writes the --bets path into
 * a string owned by the caller.
 */
#include "cli/ComandoAnalyze.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include "cli/ApuestasCli.h"
#include "core/Traduccion.h"
#include "tools/Analisis.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// The returned table keeps a reference to `apuestas` and writes the --bets path into it during
// parsing, so the string must outlive the parse.
TablaOpciones TablaAnalyze(QString& apuestas) {
    return {Fichero(
        u"--bets"_s, apuestas,
        {"ComandoAnalyze",
         QT_TRANSLATE_NOOP("ComandoAnalyze", "las apuestas (fichero ASCII con estrellas)")})};
}

// Element k counts the number (star) k + 1.
QJsonArray Cuentas(const int32_t* cuentas, int n) {
    QJsonArray a;
    for (int i = 0; i < n; ++i) a.append(cuentas[i]);
    return a;
}

int EjecutarAnalyze(const QStringList& args, Contexto& c) {
    QString ruta;
    // Leer gives an exit code when parsing itself ends the run, as with help or a bad option;
    // nullopt means the run goes on.
    if (const auto fin = Leer(args, TablaAnalyze(ruta), c)) return *fin;
    if (ruta.isEmpty())
        return c.Error(En(c.idioma()).translate("ComandoAnalyze", "falta --bets FILE"));
    PlataformaCli plataforma;
    c.Conectar(plataforma);
    std::vector<uint8_t> apuestas;
    const FicheroEnLectura lectura(c, u"--bets"_s, ruta);
    // The import reports its own messages through `plataforma`, so a count of 0 needs no further
    // text here and only maps to the refusal exit code.
    const int32_t n = LeerApuestasConEstrellas(ruta, apuestas, c.idioma(), plataforma);
    if (n == 0) return kSalidaRechazo;
    const Frecuencias f = ContarFrecuencias(apuestas, n);
    if (!c.comunes.json) {
        c.out << ConLF(TextoAnalisis(f, c.idioma(), c.locale())) << '\n';
        return kSalidaBien;
    }
    QJsonArray parejas;
    // Pair index p gives its two stars through ParejaEstrellas, and its count sits at the same
    // index in f.parejas, so the stars and counts stay aligned.
    for (int p = 0; p < NumParesEstrellas(); ++p) {
        const auto [a, b] = ParejaEstrellas(p);
        parejas.append(QJsonObject{{u"stars"_s, QJsonArray{a, b}},
                                   {u"count"_s, f.parejas[static_cast<size_t>(p)]}});
    }
    c.Json({{u"bets_count"_s, n},
            {u"numbers"_s, Cuentas(f.numeros.data(), kMaxNumeros)},
            {u"stars"_s, Cuentas(f.estrellas.data(), NumEstrellas())},
            {u"pairs"_s, parejas}});
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoAnalyze() {
    return {u"analyze"_s,
            {},
            u"--bets FILE"_s,
            {"ComandoAnalyze",
             QT_TRANSLATE_NOOP(
                 "ComandoAnalyze",
                 "frecuencias de números, estrellas y parejas de estrellas de un fichero")},
            {"ComandoAnalyze",
             QT_TRANSLATE_NOOP(
                 "ComandoAnalyze",
                 "Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y "
                 "cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y "
                 "las 55 parejas de estrellas con sus cuentas.")},
            [] {
                // The static string gives the help table a binding that outlives this lambda;
                // EjecutarAnalyze builds its own table over a local string and never reads this
                // one.
                static QString ruta;
                return TablaAnalyze(ruta);
            },
            EjecutarAnalyze};
}

}  // namespace zorvandia::cli
