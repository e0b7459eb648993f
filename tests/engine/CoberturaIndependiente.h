// An independent count of the coverage of a system, for checking the
// optimizer: for every candidate, its best hit count against the bets of the
// system, compared number by number (no masks, no ranks, no counters).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Estado.h"

namespace zorvandia::prueba {

// The five numbers of candidate c.
inline std::array<uint8_t, 5> NumerosCandidata(const Estado& e, int32_t c) {
    std::array<uint8_t, 5> v{};
    for (int p = 0; p < 5; ++p) v[p] = e.NumerosBase[e.ApuestasCondicionadas[c * 5 + p] - 1];
    return v;
}

// How many candidates share at least `comunes` numbers with some bet of the
// system (given as candidates, 0-based).
inline int32_t CubiertasIndependiente(const Estado& e, const std::vector<int32_t>& sistema,
                                      int comunes) {
    std::vector<std::array<uint8_t, 5>> apuestas;
    for (int32_t s : sistema) apuestas.push_back(NumerosCandidata(e, s));
    int32_t cubiertas = 0;
    for (int32_t c = 0; c < e.NumApuestasCondicionadas(); ++c) {
        const auto y = NumerosCandidata(e, c);
        int mejor = 0;
        for (const auto& a : apuestas) {
            int aciertos = 0;
            for (uint8_t v : y) aciertos += std::find(a.begin(), a.end(), v) != a.end();
            mejor = std::max(mejor, aciertos);
        }
        cubiertas += mejor >= comunes;
    }
    return cubiertas;
}

}  // namespace zorvandia::prueba
