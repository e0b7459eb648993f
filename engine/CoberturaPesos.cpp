/*
 * Keeps the subset counters behind the weights declared in the header. The constructor fills the
 * initial tables, from closed formulas for a full system and otherwise by counting each
 * candidate's subsets in parallel slices. Reiniciar copies them into the working tables and clears
 * the covered bits, and the constructor always ends by calling it. Cubrir then sets a candidate's
 * bit and lowers each counter of its subsets, so later Peso calls no longer count it.
 */
#include "engine/CoberturaPesos.h"

#include <algorithm>

#include "core/Hilos.h"

namespace zorvandia {

CoberturaPesos::CoberturaPesos(const IndiceCandidatas& indice, int radio)
    : indice_(indice), radio_(radio) {
    const int n = indice.n();
    // In a full system every 4-subset lies in n - 4 candidates and every
    // 3-subset in C(n - 3, 2); otherwise the candidates are counted, a slice
    // of them per thread, and the slices' counts added.
    const bool completo = indice.Completo();
    const int32_t C = indice.Total();
    // Radius 2 needs only U4, and radius 4 also needs U3; below 2 both stay empty. A full system
    // with n = 10 puts 6 in each U4 entry and C(7,2) = 21 in each U3 entry.
    if (radio_ >= 2) u4Inicial_.assign(Binomio(n, 4), completo ? uint8_t(n - 4) : uint8_t{0});
    if (radio_ == 4)
        u3Inicial_.assign(Binomio(n, 3), completo ? int16_t(Binomio(n - 3, 2)) : int16_t{0});
    if (radio_ < 2 || completo) {
        Reiniciar();
        return;
    }
    // For example, 1200 candidates allow at most 3 slices. Each slice counts into its own table,
    // so threads share no writes.
    const int32_t tramos = std::min(HilosDeTrabajo(), C / 500 + 1);  // 500 or more each
    std::vector<std::vector<uint8_t>> u4Tramo(tramos);
    std::vector<std::vector<int16_t>> u3Tramo(radio_ == 4 ? tramos : 0);
    EnParalelo(tramos, tramos, [&](int32_t t) {
        u4Tramo[t].assign(u4Inicial_.size(), 0);
        if (!u3Tramo.empty()) u3Tramo[t].assign(u3Inicial_.size(), 0);
        // Bounds are computed in 64 bits so C * (t + 1) cannot overflow; consecutive slices meet
        // exactly and together span 0..C-1.
        for (int32_t c = int32_t(int64_t(C) * t / tramos); c < int64_t(C) * (t + 1) / tramos; ++c) {
            const auto b = indice.Bits(c);
            for (uint32_t r : RangosDe4(b)) ++u4Tramo[t][r];
            if (radio_ == 4)
                for (uint32_t r : RangosDe3(b)) ++u3Tramo[t][r];
        }
    });
    for (const auto& tramo : u4Tramo)
        for (size_t r = 0; r < tramo.size(); ++r) u4Inicial_[r] += tramo[r];
    for (const auto& tramo : u3Tramo)
        for (size_t r = 0; r < tramo.size(); ++r) u3Inicial_[r] += tramo[r];
    Reiniciar();
}

void CoberturaPesos::Reiniciar() {
    u4_ = u4Inicial_;
    u3_ = u3Inicial_;
    // One bit per candidate, rounded up to whole words; 130 candidates take 3 words.
    cubierta_.assign((size_t(indice_.Total()) + 63) / 64, 0);
}

void CoberturaPesos::Cubrir(int32_t c, uint64_t mascara) {
    cubierta_[size_t(c) >> 6] |= uint64_t{1} << (c & 63);
    // Below radius 2 the weight reads only the covered bit, so there are no counters to lower.
    if (radio_ < 2) return;
    const auto b = BitsDe(mascara);
    for (uint32_t r : RangosDe4(b)) --u4_[r];
    if (radio_ == 4)
        for (uint32_t r : RangosDe3(b)) --u3_[r];
}

}  // namespace zorvandia
