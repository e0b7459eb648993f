/*
 * Runs the back-test. RecorrerHistorial scores the bets against blocks of draws on worker threads
 * and hands each draw's category counts, in draw order, to a callback. AnotarSorteo folds those
 * counts into a ResultadoHistorial, and Historial joins the two with progress reports. The text
 * writers read that result back, listing the draws that reached the best category.
 */
#include "tools/Historial.h"

#include <algorithm>

#include "core/Formatos.h"
#include "core/Hilos.h"
#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "tools/HistorialAciertos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// How many bets of each category one draw gives, scored as the checker scores:
// the regular bets through the planes, the others (values past the planes,
// repeated values) one by one with the checker's own scoring.
CuentaCategorias CuentaSorteo(const PlanosApuestas& planos, const std::vector<uint8_t>& apuestas,
                              const uint8_t* combinacion) {
    // Contar gives counts by (number hits, star hits); the double loop moves each of its 18 cells
    // to its category index, and each bet kept out of the planes is then scored alone by Ganadora.
    const CuentaAciertos aciertos = planos.Contar(combinacion);
    CuentaCategorias cuenta{};
    for (int a = 0; a <= 5; ++a)
        for (int e = 0; e <= 2; ++e)
            cuenta[static_cast<size_t>(IndiceCategoria(a, e))] +=
                aciertos[static_cast<size_t>(a)][static_cast<size_t>(e)];
    const Ganadora ganadora(combinacion);
    for (const size_t i : planos.Irregulares())
        ++cuenta[static_cast<size_t>(ganadora.Categoria(&apuestas[i * kAnchoApuestaFinal]))];
    return cuenta;
}

// Draws scored together, then added in order.
constexpr size_t kSorteosPorBloque = 256;

}  // namespace

void RecorrerHistorial(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                       const std::function<void(size_t, const CuentaCategorias&)>& alSorteo) {
    const PlanosApuestas planos(apuestas);
    // Threads pay from about 64 words of bets a draw up.
    const int32_t hilos = apuestas.size() / kAnchoApuestaFinal >= 64 * 64 ? HilosDeTrabajo() : 1;
    std::vector<CuentaCategorias> bloque;
    for (size_t inicio = 0; inicio < sorteos.size(); inicio += kSorteosPorBloque) {
        // The last block can be short: 600 draws give blocks of 256, 256 and 88.
        bloque.assign(std::min(kSorteosPorBloque, sorteos.size() - inicio), CuentaCategorias{});
        // No more stretches than draws, so none is empty; stretch t scores draws size*t/tramos up
        // to size*(t+1)/tramos, e.g. 88 draws on 8 threads give 11 each.
        const auto tramos = static_cast<int32_t>(std::min<size_t>(size_t(hilos), bloque.size()));
        EnParalelo(tramos, tramos, [&](int32_t t) {
            for (size_t k = bloque.size() * size_t(t) / size_t(tramos);
                 k < bloque.size() * size_t(t + 1) / size_t(tramos); ++k)
                bloque[k] = CuentaSorteo(planos, apuestas, sorteos.Combinacion(inicio + k));
        });
        // The callback runs only after the whole block is scored, outside the parallel pass, so it
        // sees draws strictly in order and needs no locking.
        for (size_t k = 0; k < bloque.size(); ++k) alSorteo(inicio + k, bloque[k]);
    }
}

void AnotarSorteo(ResultadoHistorial& r, size_t sorteo, const CuentaCategorias& cuenta) {
    for (int c = 0; c < kCategorias; ++c)
        r.totales[static_cast<size_t>(c)] += cuenta[static_cast<size_t>(c)];
    const int mejor = MejorCategoriaPremiada(cuenta);
    // The vector grows to reach the draw even without a reserve beforehand, new places filled with
    // -1 (no prize).
    if (r.mejorDeSorteo.size() <= sorteo) r.mejorDeSorteo.resize(sorteo + 1, -1);
    r.mejorDeSorteo[sorteo] = static_cast<int8_t>(mejor);
    if (mejor < 0) return;
    ++r.sorteosConPremio;
    // Ranking is left to MejorPremio, so mejorCategoria holds the best tier seen over the draws so
    // far.
    if (MejorPremio(mejor, r.mejorCategoria)) r.mejorCategoria = mejor;
}

void ResultadoHistorial::RecorrerMejores(const std::function<void(size_t)>& sorteo) const {
    // With no prize anywhere, -1 would match every draw, so the early return keeps the list empty.
    if (mejorCategoria < 0) return;
    for (size_t d = 0; d < mejorDeSorteo.size(); ++d)
        if (mejorDeSorteo[d] == mejorCategoria) sorteo(d);
}

std::vector<int32_t> ResultadoHistorial::SorteosMejores() const {
    std::vector<int32_t> lista;
    RecorrerMejores([&lista](size_t d) { lista.push_back(static_cast<int32_t>(d)); });
    return lista;
}

ResultadoHistorial Historial(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                             const std::function<void(int32_t)>& progreso) {
    ResultadoHistorial r;
    r.sorteos = static_cast<int32_t>(sorteos.size());
    r.mejorDeSorteo.reserve(sorteos.size());
    RecorrerHistorial(apuestas, sorteos, [&](size_t d, const CuentaCategorias& cuenta) {
        AnotarSorteo(r, d, cuenta);
        if (progreso) progreso(static_cast<int32_t>(d + 1));
    });
    return r;
}

QString TextoCombinacionSorteo(const Sorteo& s) {
    QString t;
    for (const uint8_t v : s.numeros) t += DosCifras(v) + u' ';
    return t + u"+ "_s + DosCifras(s.estrellas[0]) + u' ' + DosCifras(s.estrellas[1]);
}

void EscribirTextoHistorial(const ResultadoHistorial& r, const TablaSorteos& sorteos, Idioma idioma,
                            const std::function<void(const QString&)>& escribir) {
    const QString fin = u"\r\n"_s;
    QString t = En(idioma).translate("Historial", "Sorteos : ") + QString::number(r.sorteos) + fin;
    t += En(idioma).translate("Historial", "Sorteos con premio : ") +
         QString::number(r.sorteosConPremio) + fin;
    t += En(idioma).translate("Historial", "Apuestas premiadas en todos los sorteos :") + fin +
         TextoCategorias(r.totales) + fin;
    t += En(idioma).translate("Historial", "Mejor premio : ");
    // With no prize the text ends after the word for none, and no draw lines follow.
    if (r.mejorCategoria < 0) return escribir(t + En(idioma).translate("Historial", "ninguno"));
    const CategoriaPremio& c = CategoriasPremio()[static_cast<size_t>(r.mejorCategoria)];
    // The count of best draws is taken again from mejorDeSorteo, not kept in the result; it also
    // picks singular or plural wording.
    const auto mejores = std::count(r.mejorDeSorteo.begin(), r.mejorDeSorteo.end(),
                                    static_cast<int8_t>(r.mejorCategoria));
    t += QString::number(c.numeros) + u" + "_s + QString::number(c.estrellas) + u" ("_s +
         QString::number(mejores) +
         (mejores == 1 ? En(idioma).translate("Historial", " sorteo)")
                       : En(idioma).translate("Historial", " sorteos)"));
    escribir(t);
    r.RecorrerMejores([&](size_t d) {
        const Sorteo s = sorteos[d];
        // The line break leads each piece, so the text never ends with one.
        escribir(fin + u"  "_s + ValorLegible(s.fecha) + u"  "_s + TextoCombinacionSorteo(s));
    });
}

QString TextoHistorial(const ResultadoHistorial& r, const TablaSorteos& sorteos, Idioma idioma) {
    QString t;
    EscribirTextoHistorial(r, sorteos, idioma, [&t](const QString& trozo) { t += trozo; });
    return t;
}

}  // namespace zorvandia
