// Upper bounds of the coverage weights by visiting position, with the maxima
// of every group of 64 positions, of every group of 64 such groups, and so
// on up to a single group. Weights only fall during a cycle, so a bound stays
// valid until the exact weight is computed and the bound lowered to it: the
// search for the first position from a start whose exact weight reaches a
// value computes the exact weight only where the bound reaches it, and lowers
// every bound it computes. A group of 64 is compared with a value in a few
// vector instructions, giving a bit mask of the entries that reach it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Hilos.h"

namespace zorvandia {

class ArbolPesos {
  public:
    // Position q (0-based) takes pesos[candidata of q]; orden holds the
    // 1-based visiting order (entry 0 unused).
    void Cargar(const std::vector<int32_t>& orden, const std::vector<int16_t>& pesos);

    int16_t Cota(int32_t posicion) const { return niveles_[0][size_t(posicion)]; }

    // First position >= desde whose exact weight (exacto(position)) is at
    // least minimo >= 0, or -1. Its bound is exact on return. Before the
    // weights of a group are computed, exacto.Anticipar(position) is called
    // for each of them, so that their data can be fetched together.
    template <typename Exacto>
    int32_t PrimeraExacta(int32_t desde, int32_t minimo, Exacto&& exacto);

    // Largest bound of the positions desde..C-1 (-1 when the range is empty).
    int32_t MaximoDesde(int32_t desde) const;

    // Lowers every bound of the positions desde..C-1 that reaches minimo to
    // its exact weight (exacto(position)), the positions split among `hilos`
    // threads. The exact weights must not change meanwhile.
    template <typename Exacto>
    void Rebajar(int32_t desde, int32_t minimo, int32_t hilos, Exacto&& exacto);

  private:
    static constexpr int kBits = 6;
    static constexpr int32_t kGrupo = 1 << kBits;

    // Bit i: entry i of the group of 64 at p is at least minimo.
    static uint64_t QueAlcanzan(const int16_t* p, int32_t minimo);
    static int16_t MaximoGrupo(const int16_t* p);

    // First entry >= i of level k that reaches minimo, or -1.
    int32_t Siguiente(size_t k, int32_t i, int32_t minimo) const;
    // Group g of the leaves changed: the maxima above it follow.
    void Recalcular(int32_t g);

    int32_t bloquesHojas() const { return int32_t(niveles_[0].size() >> kBits); }

    int32_t total_ = 0;  // C
    // Level 0 the bounds, level k + 1 the maxima of the groups of level k;
    // each padded with -1 to whole groups. The last level is one group.
    std::vector<std::vector<int16_t>> niveles_;
};

template <typename Exacto>
int32_t ArbolPesos::PrimeraExacta(int32_t desde, int32_t minimo, Exacto&& exacto) {
    if (desde >= total_) return -1;
    std::vector<int16_t>& hojas = niveles_[0];
    auto anticipar = [&](int32_t g, uint64_t m) {
        for (; m; m &= m - 1) exacto.Anticipar((g << kBits) + __builtin_ctzll(m));
    };
    // The group at hand and the next one that reaches minimo (found to the
    // right of the one at hand, so lowering the latter does not change it):
    // the data of the next group is fetched while the one at hand is weighed.
    int32_t g = desde >> kBits;
    uint64_t alcanzan =
        QueAlcanzan(&hojas[size_t(g) << kBits], minimo) & (~uint64_t{0} << (desde & (kGrupo - 1)));
    anticipar(g, alcanzan);
    for (;;) {
        const int32_t siguiente = Siguiente(1, g + 1, minimo);
        const uint64_t alcanzanSiguiente =
            siguiente < 0 ? 0 : QueAlcanzan(&hojas[size_t(siguiente) << kBits], minimo);
        anticipar(siguiente, alcanzanSiguiente);
        bool rebajado = false;
        int32_t hallada = -1;
        for (; alcanzan; alcanzan &= alcanzan - 1) {
            const int32_t q = (g << kBits) + __builtin_ctzll(alcanzan);
            const int16_t peso = static_cast<int16_t>(exacto(q));
            if (peso < hojas[size_t(q)]) {
                hojas[size_t(q)] = peso;
                rebajado = true;
            }
            if (peso >= minimo) {
                hallada = q;
                break;
            }
        }
        if (rebajado) Recalcular(g);
        if (hallada >= 0) return hallada;
        if (siguiente < 0) return -1;
        g = siguiente;
        alcanzan = alcanzanSiguiente;
    }
}

template <typename Exacto>
void ArbolPesos::Rebajar(int32_t desde, int32_t minimo, int32_t hilos, Exacto&& exacto) {
    if (desde >= total_) return;
    // The positions whose bound reaches minimo, in order.
    std::vector<int16_t>& hojas = niveles_[0];
    std::vector<int32_t> posiciones;
    for (int32_t g = Siguiente(1, desde >> kBits, minimo); g >= 0;
         g = Siguiente(1, g + 1, minimo)) {
        uint64_t alcanzan = QueAlcanzan(&hojas[size_t(g) << kBits], minimo);
        if (g == (desde >> kBits)) alcanzan &= ~uint64_t{0} << (desde & (kGrupo - 1));
        for (; alcanzan; alcanzan &= alcanzan - 1)
            posiciones.push_back((g << kBits) + __builtin_ctzll(alcanzan));
    }
    // Their weights, a slice per thread, each fetched a few positions ahead;
    // the slices end on group boundaries so that no two threads write to one
    // group's marks.
    constexpr size_t kAdelanto = 16;
    const auto n = static_cast<int64_t>(posiciones.size());
    const auto tramos =
        static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(hilos, n / 4096)));
    std::vector<int64_t> cortes(size_t(tramos) + 1, n);
    cortes[0] = 0;
    for (int32_t t = 1; t < tramos; ++t) {
        int64_t c = n * t / tramos;
        while (c < n && c > 0 &&
               (posiciones[size_t(c)] >> kBits) == (posiciones[size_t(c - 1)] >> kBits))
            ++c;
        cortes[size_t(t)] = std::max(c, cortes[size_t(t - 1)]);
    }
    std::vector<uint8_t> rebajado(size_t(bloquesHojas()), 0);
    EnParalelo(tramos, tramos, [&](int32_t t) {
        const int64_t fin = cortes[size_t(t) + 1];
        for (int64_t i = cortes[size_t(t)]; i < fin; ++i) {
            if (i + int64_t(kAdelanto) < fin) exacto.Anticipar(posiciones[size_t(i) + kAdelanto]);
            const int32_t q = posiciones[size_t(i)];
            const auto peso = static_cast<int16_t>(exacto(q));
            if (peso < hojas[size_t(q)]) {
                hojas[size_t(q)] = peso;
                rebajado[size_t(q >> kBits)] = 1;
            }
        }
    });
    for (size_t g = 0; g < rebajado.size(); ++g)
        if (rebajado[g]) Recalcular(int32_t(g));
}

}  // namespace zorvandia
