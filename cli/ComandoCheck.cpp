/*
 * Implements the check subcommand. It imports a bet file with stars and then either scores it
 * against one winning combination, giving the prize summary, or back-tests it against a file of
 * past draws. Exactly one of --winning and --draws must be given, and EjecutarCheck picks
 * Escrutinio or Retrospectiva from that choice. In JSON form, Retrospectiva writes an object with
 * a placeholder made by HuecoJson. EscribirJsonConHueco then fills that placeholder through
 * SalidaEnBloques while RecorrerMejores visits each draw of the best category, so those draws are
 * never held in memory together.
 */
#include "cli/ComandoCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <optional>

#include "cli/ApuestasCli.h"
#include "cli/Progreso.h"
#include "core/Formatos.h"
#include "core/Traduccion.h"
#include "files/JsonApuestas.h"
#include "files/SalidaEnBloques.h"
#include "tools/Escrutar.h"
#include "tools/EscrutarCombinacion.h"
#include "tools/Historial.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

struct OpcionesCheck {
    QString apuestas, sorteos;
    // The winning combination is optional so that an explicit --winning "" counts as given, while
    // an absent option does not.
    std::optional<QString> ganadora;
};

TablaOpciones TablaCheck(OpcionesCheck& o) {
    return {
        Fichero(u"--bets"_s, o.apuestas,
                {"ComandoCheck",
                 QT_TRANSLATE_NOOP("ComandoCheck", "las apuestas (fichero ASCII con estrellas)")}),
        {u"--winning"_s,
         u"N,N,N,N,N+S,S"_s,
         {"ComandoCheck",
          QT_TRANSLATE_NOOP(
              "ComandoCheck",
              "la combinación ganadora: 5 números y 2 estrellas distintos; none o \"\" = nada "
              "marcado")},
         [&o](const QString& v, Idioma) {
             // The text is stored as given and is only parsed later, by LeerGanadoraEscrita in
             // Escrutinio.
             o.ganadora = v;
             return QString();
         },
         true},
        Fichero(u"--draws"_s, o.sorteos,
                {"ComandoCheck",
                 QT_TRANSLATE_NOOP("ComandoCheck",
                                   "sorteos pasados, uno por línea \"fecha,n1,..,n5,e1,e2\"")}),
    };
}

// Builds one entry per category index, from 0 to kCategorias - 1, each named by NombreCategoria
// and counted from the same index.
QJsonArray Categorias(const auto& cuentas) {
    QJsonArray a;
    for (int i = 0; i < kCategorias; ++i)
        a.append(QJsonObject{{u"category"_s, NombreCategoria(i)},
                             {u"count"_s, static_cast<qint64>(cuentas[static_cast<size_t>(i)])}});
    return a;
}

QJsonArray Valores(const auto& valores) {
    QJsonArray a;
    for (const uint8_t v : valores) a.append(v);
    return a;
}

int Escrutinio(const std::vector<uint8_t>& apuestas, const QString& texto, Contexto& c) {
    std::array<uint8_t, kAnchoApuestaFinal> ganadora{};
    // `ganadora` starts zeroed and is filled by the parser. A parse error is prefixed with the
    // option name and ends the run through c.Error.
    const QString fallo = LeerGanadoraEscrita(texto, c.idioma(), ganadora);
    if (!fallo.isEmpty()) return c.Error(u"--winning: "_s + fallo);
    const zorvandia::Escrutinio r = Escrutar(apuestas, ganadora);
    const int32_t n = NumFilas(apuestas);
    if (!c.comunes.json) {
        c.out << ConLF(TextoResumenPremios(n, r.contadores, c.idioma(), c.locale())) << '\n';
        return kSalidaBien;
    }
    // The price is the bet count times kPrecioApuesta, as a double.
    c.Json({{u"bets_count"_s, n},
            {u"slips_count"_s, NumeroBoletos(n)},
            {u"price"_s, static_cast<double>(n) * kPrecioApuesta},
            {u"categories"_s, Categorias(r.contadores)}});
    return kSalidaBien;
}

int Retrospectiva(const std::vector<uint8_t>& apuestas, const QString& ruta, Contexto& c) {
    const LecturaSorteos lectura = LeerSorteos(ruta, c.idioma());
    if (!lectura.error.isEmpty()) return c.Error(lectura.error);
    LineaProgreso progreso(c);
    const auto total = static_cast<qsizetype>(lectura.sorteos.size());
    // Looked up once: the progress is told for every draw.
    const QString texto = En(c.idioma()).translate("ComandoCheck", "sorteos: %1 de %2");
    // The callback receives the number of draws done so far, and each call redraws the line as
    // "done of total".
    const ResultadoHistorial r = Historial(apuestas, lectura.sorteos, [&](int32_t hechos) {
        progreso.Mostrar(texto.arg(hechos).arg(total));
    });
    progreso.Borrar();
    // Every draw of the best category is written as it is reached, never
    // gathered: there may be millions.
    if (!c.comunes.json) {
        EscribirTextoHistorial(r, lectura.sorteos, c.idioma(),
                               [&c](const QString& trozo) { c.out << ConLF(trozo); });
        c.out << '\n';
        return kSalidaBien;
    }
    // No prize at all: an empty category and no draws.
    const QString categoria = r.mejorCategoria < 0 ? QString() : NombreCategoria(r.mejorCategoria);
    const QJsonObject j{
        {u"draws_count"_s, r.sorteos},
        {u"categories"_s, Categorias(r.totales)},
        {u"draws_with_prize_count"_s, r.sorteosConPremio},
        {u"best"_s, QJsonObject{{u"category"_s, categoria}, {u"draws"_s, HuecoJson()}}}};
    return c.JsonEnFlujo([&](QIODevice& salida) {
        return EscribirJsonConHueco(salida, j, [&](SalidaEnBloques& bloques) {
            // `primero` keeps a comma from coming before the first draw. Once a write fails, `ok`
            // stays false and the && skips every later write, though RecorrerMejores still visits
            // the remaining draws.
            bool ok = true, primero = true;
            r.RecorrerMejores([&](size_t d) {
                // `d` is an index into lectura.sorteos.
                const Sorteo s = lectura.sorteos[d];
                const QByteArray sorteo =
                    QJsonDocument(QJsonObject{{u"date"_s, s.fecha},
                                              {u"numbers"_s, Valores(s.numeros)},
                                              {u"stars"_s, Valores(s.estrellas)}})
                        .toJson(QJsonDocument::Compact);
                ok = ok && (primero || bloques.Agregar(",")) &&
                     bloques.Agregar(std::string_view(sorteo.constData(), sorteo.size()));
                primero = false;
            });
            return ok;
        });
    });
}

int EjecutarCheck(const QStringList& args, Contexto& c) {
    OpcionesCheck o;
    if (const auto fin = Leer(args, TablaCheck(o), c)) return *fin;
    if (o.apuestas.isEmpty())
        return c.Error(En(c.idioma()).translate("ComandoCheck", "falta --bets FILE"));
    // The two sides are equal when both options are given or neither is. For example, with both
    // given, true == true and the run is refused.
    if (o.ganadora.has_value() == !o.sorteos.isEmpty())
        return c.Error(En(c.idioma()).translate("ComandoCheck", "dé --winning o --draws"));
    PlataformaCli plataforma;
    c.Conectar(plataforma);
    std::vector<uint8_t> apuestas;
    {
        const FicheroEnLectura lectura(c, u"--bets"_s, o.apuestas);
        // A count of 0 is a refusal; the import has already shown its messages.
        if (LeerApuestasConEstrellas(o.apuestas, apuestas, c.idioma(), plataforma) == 0)
            return kSalidaRechazo;
    }
    return o.ganadora ? Escrutinio(apuestas, *o.ganadora, c)
                      : Retrospectiva(apuestas, o.sorteos, c);
}

}  // namespace

Subcomando SubcomandoCheck() {
    return {u"check"_s,
            {},
            u"--bets FILE (--winning COMB | --draws FILE)"_s,
            {"ComandoCheck",
             QT_TRANSLATE_NOOP(
                 "ComandoCheck",
                 "escrutar un fichero de apuestas contra una combinación o sorteos pasados")},
            {"ComandoCheck",
             QT_TRANSLATE_NOOP(
                 "ComandoCheck",
                 "Escruta las apuestas del fichero como el escrutador: contra la combinación "
                 "ganadora (el resumen de premios; none o \"\" = nada marcado, otra cantidad de "
                 "números "
                 "o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto "
                 "y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, "
                 "sorteos con premio y el mejor premio.")},
            [] {
                // The static options give the help table a binding that outlives the lambda.
                static OpcionesCheck o;
                return TablaCheck(o);
            },
            EjecutarCheck};
}

}  // namespace zorvandia::cli
