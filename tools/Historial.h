// The back-test: how a list of bets would have done in past draws. For every
// draw each bet is scored by the checker's own scoring (Ganadora); the result
// sums the bets of each category over all draws, counts the draws with at
// least one prize, and names the best prize reached (ranked by the game's
// prize tiers) with the draws that reached it.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Idioma.h"
#include "tools/Escrutar.h"
#include "tools/HistorialSorteos.h"

namespace zorvandia {

struct ResultadoHistorial {
    int32_t sorteos = 0;
    std::array<int64_t, kCategorias> totales{};  // bets of each category, all draws
    int32_t sorteosConPremio = 0;
    int mejorCategoria = -1;  // 0..12, -1 when no draw gave a prize
    // The best category of each draw (-1 none): a byte a draw, however many
    // draws reach the best one.
    std::vector<int8_t> mejorDeSorteo;

    // Calls `sorteo` with each 0-based draw where the best was reached, in order.
    void RecorrerMejores(const std::function<void(size_t)>& sorteo) const;
    // Those draws as a list.
    std::vector<int32_t> SorteosMejores() const;
};

// How many bets of each category one draw gave.
using CuentaCategorias = std::array<int64_t, kCategorias>;

// Scores the bets (7 bytes a bet) against every draw, a block of draws at a
// time on the worker threads, and hands each draw's counts (0-based draw,
// counts) to `alSorteo` in draw order.
void RecorrerHistorial(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                       const std::function<void(size_t, const CuentaCategorias&)>& alSorteo);

// Adds one draw's counts (draws in order) to the result.
void AnotarSorteo(ResultadoHistorial& r, size_t sorteo, const CuentaCategorias& cuenta);

// Scores the bets (7 bytes a bet) against every draw. `progreso` gets the
// number of draws done after each draw.
ResultadoHistorial Historial(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                             const std::function<void(int32_t)>& progreso = {});

// "01 02 03 04 05 + 06 07": a draw's combination as the table shows it.
QString TextoCombinacionSorteo(const Sorteo& s);

// The table as text: draws, draws with a prize, the 18 category totals, the
// best category and its draws (date, made readable, and combination). CR LF
// line ends.
QString TextoHistorial(const ResultadoHistorial& r, const TablaSorteos& sorteos, Idioma idioma);
// The same text handed to `escribir` a piece at a time (a draw of the best
// category a piece), so that a long list is never held whole.
void EscribirTextoHistorial(const ResultadoHistorial& r, const TablaSorteos& sorteos, Idioma idioma,
                            const std::function<void(const QString&)>& escribir);

}  // namespace zorvandia
