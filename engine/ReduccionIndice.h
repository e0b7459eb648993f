// The candidates of the reduction as bit masks, found in O(1) by their rank in
// the combinatorial number system; the ranks of the 2-, 3- and 4-subsets of a
// bet; the enumeration of the 5-sets that share four, three or two numbers
// with a bet.
//
// A 5-set of indices i (1..n) is the mask with bit n - i set for each i: read as
// a number it is the bet's key minus 1. Its rank r = C(b1,1) + C(b2,2) +
// ... + C(b5,5) over its bits b1 < ... < b5 orders masks as their keys do, so in
// a full system (lexicographic order) candidate k (0-based) has rank
// C(n,5) - 1 - k. Other candidate sets are found through a table by rank.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/Estado.h"

namespace zorvandia {

// Exact binomials C(m, r) for m < 64 and r <= 5.
struct TablaBinomiosRango {
    std::array<std::array<uint32_t, 6>, 64> c{};
    constexpr TablaBinomiosRango() {
        for (int m = 0; m < 64; ++m) {
            c[m][0] = 1;
            for (int r = 1; r <= 5; ++r) c[m][r] = m == 0 ? 0 : c[m - 1][r - 1] + c[m - 1][r];
        }
    }
};
inline constexpr TablaBinomiosRango kBinomios{};

inline uint32_t Binomio(int m, int r) {
    return kBinomios.c[m][r];
}

// How many 5-sets of n numbers differ from a given one in at most `cambiados`
// numbers (0..3): the sum of C(5, j) C(n - 5, j) for j = 0..cambiados.
inline int64_t TamanoBola(int n, int cambiados) {
    int64_t total = 0;
    for (int j = 0; j <= cambiados; ++j) total += int64_t{Binomio(5, j)} * Binomio(n - 5, j);
    return total;
}

// Rank of a mask among the masks with as many bits: the sum of C(b, j) over
// its bits b in ascending order, j = 1, 2, ...
inline uint32_t RangoMascara(uint64_t mascara) {
    uint32_t rango = 0;
    for (int j = 1; mascara; ++j, mascara &= mascara - 1)
        rango += kBinomios.c[__builtin_ctzll(mascara)][j];
    return rango;
}

// The mask of a bet of 5 ascending indices (1..n).
inline uint64_t MascaraIndices(const uint8_t* indices, int n) {
    uint64_t m = 0;
    for (int p = 0; p < kAnchoApuesta; ++p) m |= uint64_t{1} << (n - indices[p]);
    return m;
}

// The bits of a 5-bit mask, ascending.
inline std::array<int, 5> BitsDe(uint64_t mascara) {
    std::array<int, 5> b{};
    for (int t = 0; t < 5; ++t, mascara &= mascara - 1) b[t] = __builtin_ctzll(mascara);
    return b;
}

// The bits 0..n-1 outside the mask, ascending, into libres; returns how many.
inline int LibresDe(uint64_t mascara, int n, std::array<int, 64>& libres) {
    int nl = 0;
    for (uint64_t m = ~mascara & ((uint64_t{1} << n) - 1); m; m &= m - 1)
        libres[nl++] = __builtin_ctzll(m);
    return nl;
}

// Ranks among the 4-subsets of the n bits of the five 4-subsets of a 5-set
// (element a left out in entry a): the bits before the gap keep their place
// (C(b, j+1)), those after it move one place down (C(b, j)).
inline std::array<uint32_t, 5> RangosDe4(const std::array<int, 5>& b) {
    const uint32_t l0 = b[0], l1 = Binomio(b[1], 2), l2 = Binomio(b[2], 3), l3 = Binomio(b[3], 4);
    const uint32_t h1 = b[1], h2 = Binomio(b[2], 2), h3 = Binomio(b[3], 3), h4 = Binomio(b[4], 4);
    const uint32_t l01 = l0 + l1, h34 = h3 + h4;
    return {h1 + h2 + h34, l0 + h2 + h34, l01 + h34, l01 + l2 + h4, l01 + l2 + l3};
}

// Ranks among the 3-subsets of the n bits of the ten 3-subsets of a 5-set.
inline std::array<uint32_t, 10> RangosDe3(const std::array<int, 5>& b) {
    std::array<uint32_t, 10> r{};
    int i = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = x + 1; y < 5; ++y)
            for (int z = y + 1; z < 5; ++z)
                r[i++] = Binomio(b[x], 1) + Binomio(b[y], 2) + Binomio(b[z], 3);
    return r;
}

// Ranks among the 2-subsets of the n bits of the ten 2-subsets of a 5-set.
inline std::array<uint32_t, 10> RangosDe2(const std::array<int, 5>& b) {
    std::array<uint32_t, 10> r{};
    int i = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = x + 1; y < 5; ++y) r[i++] = Binomio(b[x], 1) + Binomio(b[y], 2);
    return r;
}

class IndiceCandidatas {
  public:
    explicit IndiceCandidatas(const Estado& estado);

    int n() const { return n_; }
    int32_t Total() const { return C_; }
    // Every 5-set of the n numbers is a candidate.
    bool Completo() const { return completo_; }
    uint64_t Mascara(int32_t c) const { return MascaraIndices(Indices(c), n_); }
    // The bits of candidate c, ascending (its indices read backwards).
    std::array<int, 5> Bits(int32_t c) const {
        const uint8_t* i = Indices(c);
        return {n_ - i[4], n_ - i[3], n_ - i[2], n_ - i[1], n_ - i[0]};
    }
    const uint8_t* Indices(int32_t c) const { return filas_ + std::size_t(c) * kAnchoApuesta; }
    // Asks the processor to fetch candidate c's row ahead of its use.
    void Anticipar(int32_t c) const { __builtin_prefetch(Indices(c)); }

    // The candidate (0-based) of a 5-set rank, -1 when it is not a candidate.
    int32_t PorRango(uint32_t rango) const {
        if (rango >= totalRangos_) return -1;
        return completo_ ? int32_t(totalRangos_ - 1 - rango) : porRango_[rango];
    }
    // The candidate with this mask; -1 when the mask does not hold exactly
    // five bits below bit n, or is not a candidate.
    int32_t Buscar(uint64_t mascara) const;

  private:
    int n_;
    int32_t C_;
    bool completo_;
    uint32_t totalRangos_;  // C(n,5)
    const uint8_t* filas_;
    std::vector<int32_t> porRango_;  // only for a partial candidate set
};

// f(rank), or f(rank, mask) when f takes the 5-set's mask too.
template <typename F>
void LlamarConRango(F& f, uint32_t rango, uint64_t mascara) {
    if constexpr (std::is_invocable_v<F&, uint32_t, uint64_t>)
        f(rango, mascara);
    else
        f(rango);
}

// Calls f(rank) (or f(rank, mask)) for every 5-set at distance 2 from the
// 5-bit mask (one number replaced by one of the other n - 5), 5 (n - 5)
// calls, each rank from a small table of partial sums, without
// data-dependent branches.
template <typename F>
void ParaCadaDistancia2(uint64_t mascara, int n, F&& f) {
    const std::array<int, 5> y = BitsDe(mascara);
    // For every free bit x, with k bits of the mask below it: its term when
    // the replaced bit lies above x (C(x, k+1)) or below it (C(x, k)).
    std::array<int, 64> libre, debajo;
    std::array<std::array<uint32_t, 2>, 64> termino;  // [replaced bit above x, below x]
    const int nl = LibresDe(mascara, n, libre);
    for (int i = 0; i < nl; ++i) {
        const int x = libre[i];
        const int k = (y[0] < x) + (y[1] < x) + (y[2] < x) + (y[3] < x) + (y[4] < x);
        debajo[i] = k;
        termino[i] = {Binomio(x, k + 1), Binomio(x, k)};
    }
    for (int a = 0; a < 5; ++a) {
        // s[k]: the rank of the four kept bits when k of them lie below the new one.
        std::array<int, 4> r;
        for (int j = 0; j < 4; ++j) r[j] = y[j + (j >= a)];
        std::array<uint32_t, 5> s;
        s[0] = Binomio(r[0], 2) + Binomio(r[1], 3) + Binomio(r[2], 4) + Binomio(r[3], 5);
        for (int k = 1; k <= 4; ++k)
            s[k] = s[k - 1] - Binomio(r[k - 1], k + 1) + Binomio(r[k - 1], k);
        const int quitado = y[a];
        const uint64_t resto = mascara & ~(uint64_t{1} << quitado);
        for (int i = 0; i < nl; ++i) {
            const int porEncima = libre[i] > quitado;
            LlamarConRango(f, s[debajo[i] - porEncima] + termino[i][porEncima],
                           resto | uint64_t{1} << libre[i]);
        }
    }
}

// Calls f(rank) (or f(rank, mask)) for every 5-set at distance 4 from the
// 5-bit mask (two numbers replaced by two of the other n - 5), 10 C(n - 5, 2)
// calls.
template <typename F>
void ParaCadaDistancia4(uint64_t mascara, int n, F&& f) {
    const std::array<int, 5> y = BitsDe(mascara);
    std::array<int, 64> libres{};
    const int nl = LibresDe(mascara, n, libres);
    std::array<int, 64> debajo{};  // kept bits below each free bit
    for (int a1 = 0; a1 < 5; ++a1)
        for (int a2 = a1 + 1; a2 < 5; ++a2) {
            std::array<int, 3> r{};
            for (int j = 0, k = 0; j < 5; ++j)
                if (j != a1 && j != a2) r[k++] = y[j];
            // s[k1][k2]: rank of the kept bits with k1 of them below the first
            // new bit and k2 below the second.
            uint32_t s[4][4] = {};
            for (int k1 = 0; k1 <= 3; ++k1)
                for (int k2 = k1; k2 <= 3; ++k2)
                    for (int j = 0; j < 3; ++j)
                        s[k1][k2] += Binomio(r[j], j < k1 ? j + 1 : (j < k2 ? j + 2 : j + 3));
            for (int i = 0, k = 0; i < nl; ++i) {
                while (k < 3 && r[k] < libres[i]) ++k;
                debajo[i] = k;
            }
            const uint64_t resto = mascara & ~(uint64_t{1} << y[a1] | uint64_t{1} << y[a2]);
            for (int i1 = 0; i1 < nl; ++i1) {
                const int k1 = debajo[i1];
                const uint32_t base = Binomio(libres[i1], k1 + 1);
                const uint64_t con1 = resto | uint64_t{1} << libres[i1];
                for (int i2 = i1 + 1; i2 < nl; ++i2) {
                    const int k2 = debajo[i2];
                    LlamarConRango(f, s[k1][k2] + base + Binomio(libres[i2], k2 + 2),
                                   con1 | uint64_t{1} << libres[i2]);
                }
            }
        }
}

// Calls f(rank) for every 5-set at distance 6 from the 5-bit mask (three
// numbers replaced), 10 C(n - 5, 3) calls.
template <typename F>
void ParaCadaDistancia6(uint64_t mascara, int n, F&& f) {
    std::array<int, 64> libres{};
    const int nl = LibresDe(mascara, n, libres);
    for (uint64_t q1 = mascara; q1; q1 &= q1 - 1)
        for (uint64_t q2 = q1 & (q1 - 1); q2; q2 &= q2 - 1)
            for (uint64_t q3 = q2 & (q2 - 1); q3; q3 &= q3 - 1) {
                const uint64_t resto = mascara & ~((q1 & -q1) | (q2 & -q2) | (q3 & -q3));
                for (int i1 = 0; i1 < nl; ++i1)
                    for (int i2 = i1 + 1; i2 < nl; ++i2)
                        for (int i3 = i2 + 1; i3 < nl; ++i3)
                            f(RangoMascara(resto | uint64_t{1} << libres[i1] |
                                           uint64_t{1} << libres[i2] | uint64_t{1} << libres[i3]));
            }
}

}  // namespace zorvandia
