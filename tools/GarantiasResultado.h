// The result set of the guarantees tool: how many cases of the reference set
// end at each best result (the most numbers any final bet shares with the
// case), the fewest and most final bets with each number of hits per best
// result, and the cumulative percentages. Plain data and the two small rules
// that act on it (clearing and the percentages).
#pragma once

#include <array>
#include <cstdint>

namespace zorvandia {

inline constexpr int kMaxAciertos = 5;              // a case holds at most five numbers
inline constexpr int32_t kMinimoInicial = 9999999;  // every minimum before a calculation

struct ResultadoGarantias {
    int32_t casos = 0;                              // cases examined (the denominator)
    std::array<int32_t, 6> contadores{};            // [b]: cases whose best result is b
    std::array<std::array<int32_t, 6>, 6> minimos;  // [b][j], j <= b: fewest bets with j hits
    std::array<std::array<int32_t, 6>, 6> maximos;  // [b][j], j <= b: most bets with j hits
    std::array<double, 6> porcentajes{};            // [b]: % of cases whose best result is >= b
    bool detenido = false;                          // the calculation was stopped early

    ResultadoGarantias() { Limpiar(); }
    // Back to the state before any calculation: minimums 9999999, the rest 0.
    void Limpiar();
    // Counts one case: its best result and, for j = 0..best, the number of
    // final bets with exactly j hits.
    void Anotar(int mejor, const std::array<int32_t, 6>& conAciertos);
    // Fills the cumulative percentages from b = 5 downward (all 0 without cases).
    void CalcularPorcentajes();
};

}  // namespace zorvandia
