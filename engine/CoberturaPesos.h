// The exact coverage weight of any candidate, from counters instead of a
// weight per candidate: for every 4-subset (and, at radius 4, every 3-subset)
// of the n positions, how many uncovered candidates contain it. Covering a
// candidate updates 5 (or 15) counters; a weight costs as many look-ups:
//   radius 0: u(X)
//   radius 2: sum of U4 over the five 4-subsets of X - 4 u(X)
//   radius 4: sum of U3 over the ten 3-subsets - 3 (sum of U4) + 6 u(X)
// where u(X) is 1 while X is uncovered. An uncovered candidate sharing s
// numbers with X is counted C(s,4) times by the U4 sum and C(s,3) times by
// the U3 sum, which the corrections turn into once for every s >= 5 - radius/2.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ReduccionIndice.h"

namespace zorvandia {

class CoberturaPesos {
  public:
    CoberturaPesos(const IndiceCandidatas& indice, int radio);

    // Every candidate uncovered again.
    void Reiniciar();
    bool Cubierta(int32_t c) const { return (cubierta_[size_t(c) >> 6] >> (c & 63)) & 1; }
    // Marks an uncovered candidate covered; `mascara` is its mask.
    void Cubrir(int32_t c, uint64_t mascara);
    void Cubrir(int32_t c) { Cubrir(c, indice_.Mascara(c)); }
    // Uncovered candidates within the radius of candidate c, itself included.
    int32_t Peso(int32_t c) const { return Peso(c, indice_.Bits(c)); }
    // The same, with the candidate's bits (ascending) already at hand; built
    // in where it is called, as the reduction's weighing loop calls it.
    [[gnu::always_inline]] int32_t Peso(int32_t c, const std::array<int, 5>& b) const {
        const int32_t libre = Cubierta(c) ? 0 : 1;
        if (radio_ < 2) return libre;
        const auto r4 = RangosDe4(b);
        const int32_t suma4 = u4_[r4[0]] + u4_[r4[1]] + u4_[r4[2]] + u4_[r4[3]] + u4_[r4[4]];
        if (radio_ == 2) return suma4 - 4 * libre;
        int32_t suma3 = 0;
        for (uint32_t r : RangosDe3(b)) suma3 += u3_[r];
        return suma3 - 3 * suma4 + 6 * libre;
    }

  private:
    const IndiceCandidatas& indice_;
    const int radio_;
    // Current counters by subset rank, and with every candidate uncovered. A
    // 4-subset lies in at most n - 4 <= 46 candidates: one byte each keeps the
    // table in the nearest caches.
    std::vector<uint8_t> u4_, u4Inicial_;
    std::vector<int16_t> u3_, u3Inicial_;
    std::vector<uint64_t> cubierta_;  // one bit per candidate
};

}  // namespace zorvandia
