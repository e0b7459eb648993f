// Upper bounds of the coverage weights by visiting position, with the maxima
// of every group of 64 positions, of every group of 64 such groups, and so
// on up to a single group. Weights only fall during a cycle, so a bound stays
// valid until the exact weight is computed and the bound lowered to it: the
// search for the first position from a start whose exact weight reaches a
// value computes the exact weight only where the bound reaches it, and lowers
// every bound it computes. A group of 64 is compared with a value in a few
// vector instructions, giving a bit mask of the entries that reach it.
//
// A bound is kept as weight + 1 in the smallest type that holds the largest
// weight (one byte at radius 2, whose weights never pass 226), 0 marking the
// padding, so that twice as many bounds fit in the caches.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Hilos.h"
#include "core/PaginasGrandes.h"

namespace zorvandia {

// Cota: uint8_t for weights up to 254, uint16_t up to 32766.
template <typename Cota>
class ArbolPesos {
  public:
    // Position q (0-based) takes the bound pesos[q].
    void Cargar(const VectorGrande<int16_t>& pesos);

    int32_t CotaEn(int32_t posicion) const { return int32_t(niveles_[0][size_t(posicion)]) - 1; }

    // First position >= desde whose exact weight (exacto(position)) is at
    // least minimo >= 0, or -1. Its bound is exact on return. Before the
    // weights of a group are computed, exacto.Anticipar(position) is called
    // for each of them, so that their data can be fetched together.
    template <typename Exacto>
    int32_t PrimeraExacta(int32_t desde, int32_t minimo, Exacto&& exacto);

    // Largest bound of the positions desde..C-1 (-1 when the range is empty).
    int32_t MaximoDesde(int32_t desde) const;

    // Lowers every bound of the positions desde..C-1 that reaches minimo to
    // its exact weight (exacto(position)), the positions split among up to
    // `hilos` threads, each taking at least gruposPorTramo groups of 64. The
    // exact weights must not change meanwhile.
    template <typename Exacto>
    void Rebajar(int32_t desde, int32_t minimo, int32_t hilos, int32_t gruposPorTramo,
                 Exacto&& exacto);

  private:
    static constexpr int kBits = 6;
    static constexpr int32_t kGrupo = 1 << kBits;

    // Bit i: the weight of entry i of the group of 64 at p is at least minimo.
    static uint64_t QueAlcanzan(const Cota* p, int32_t minimo);
    static Cota MaximoGrupo(const Cota* p);

    // First entry >= i of level k that reaches minimo, or -1.
    int32_t Siguiente(size_t k, int32_t i, int32_t minimo) const;
    // Group g of the leaves changed: the maxima above it follow.
    void Recalcular(int32_t g) { Subir(1, g, MaximoGrupo(&niveles_[0][size_t(g) << kBits])); }
    // Entry g of level k becomes maximo, and the maxima above it follow.
    void Subir(size_t k, int32_t g, Cota maximo);

    int32_t bloquesHojas() const { return int32_t(niveles_[0].size() >> kBits); }

    // The positions of the groups inicio..fin-1, from desde on, whose bound
    // reaches minimo, in order; a group's entries are read when it is entered,
    // and the maxima of level 1 a group of 64 at a time (they must not change
    // meanwhile).
    class Recorrido {
      public:
        Recorrido(const ArbolPesos& a, int32_t inicio, int32_t fin, int32_t minimo, int32_t desde)
            : a_(a), g_(inicio - 1), fin_(fin), minimo_(minimo), desde_(desde) {}
        // The next position, or -1 past the last one.
        int32_t Siguiente() {
            while (!alcanzan_) {
                const int32_t g = SiguienteGrupo();
                if (g < 0 || g >= fin_) {
                    g_ = fin_;  // and stays past the end
                    return posicion_ = -1;
                }
                g_ = g;
                alcanzan_ = QueAlcanzan(&a_.niveles_[0][size_t(g_) << kBits], minimo_);
                if (g_ == desde_ >> kBits) alcanzan_ &= ~uint64_t{0} << (desde_ & (kGrupo - 1));
            }
            posicion_ = (g_ << kBits) + __builtin_ctzll(alcanzan_);
            alcanzan_ &= alcanzan_ - 1;
            return posicion_;
        }
        int32_t Posicion() const { return posicion_; }

      private:
        // The next group after g_ whose maximum reaches minimo, or -1.
        int32_t SiguienteGrupo() {
            if (g_ + 1 >= fin_) return -1;
            if (!grupos_) {
                const int32_t g = a_.Siguiente(1, g_ + 1, minimo_);
                if (g < 0) return -1;
                bloque_ = g >> kBits;
                grupos_ = QueAlcanzan(&a_.niveles_[1][size_t(bloque_) << kBits], minimo_) &
                          (~uint64_t{0} << (g & (kGrupo - 1)));
            }
            const int32_t g = (bloque_ << kBits) + __builtin_ctzll(grupos_);
            grupos_ &= grupos_ - 1;
            return g;
        }

        const ArbolPesos& a_;
        int32_t g_, fin_, minimo_, desde_, posicion_ = -1, bloque_ = 0;
        uint64_t alcanzan_ = 0, grupos_ = 0;  // positions of g_, groups of bloque_ after g_
    };

    int32_t total_ = 0;  // C
    // Level 0 the bounds, level k + 1 the maxima of the groups of level k;
    // each padded with 0 to whole groups. The last level is one group.
    std::vector<VectorGrande<Cota>> niveles_;
};

template <typename Cota>
template <typename Exacto>
int32_t ArbolPesos<Cota>::PrimeraExacta(int32_t desde, int32_t minimo, Exacto&& exacto) {
    if (desde >= total_) return -1;
    VectorGrande<Cota>& hojas = niveles_[0];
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
            const int32_t peso = exacto(q);
            if (peso + 1 < hojas[size_t(q)]) {
                hojas[size_t(q)] = static_cast<Cota>(peso + 1);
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

template <typename Cota>
template <typename Exacto>
void ArbolPesos<Cota>::Rebajar(int32_t desde, int32_t minimo, int32_t hilos, int32_t gruposPorTramo,
                               Exacto&& exacto) {
    if (desde >= total_) return;
    // The groups from desde's are split among the threads in equal runs; a
    // thread lowers only the bounds of its own groups, and then takes their
    // maxima, and reads no maxima above the leaves but those of level 1,
    // which stay as they are until every thread is done. Each thread fetches
    // the data of the position kAdelanto places ahead of the one it weighs.
    constexpr int kAdelanto = 64;
    const int32_t primero = desde >> kBits, grupos = bloquesHojas() - primero;
    const int32_t tramos = std::clamp(grupos / std::max(gruposPorTramo, 1), 1, std::max(hilos, 1));
    // The new maximum of each group whose bounds were lowered; 0 (the
    // padding's value, below any bound) for the others.
    std::vector<Cota> maximos(size_t(grupos), 0);
    EnParalelo(tramos, tramos, [&](int32_t t) {
        const int32_t inicio = primero + int32_t(int64_t(grupos) * t / tramos);
        const int32_t fin = primero + int32_t(int64_t(grupos) * (t + 1) / tramos);
        // The positions found and fetched but not yet weighed, in a ring.
        std::array<int32_t, kAdelanto> enCamino;
        Recorrido recorrido(*this, inicio, fin, minimo, desde);
        int32_t pendientes = 0;
        for (; pendientes < kAdelanto; ++pendientes) {
            const int32_t q = recorrido.Siguiente();
            if (q < 0) break;
            exacto.Anticipar(q);
            enCamino[size_t(pendientes)] = q;
        }
        for (int32_t i = 0; pendientes > 0; i = (i + 1) % kAdelanto) {
            const int32_t q = enCamino[size_t(i)];
            const int32_t nueva = recorrido.Siguiente();
            if (nueva >= 0) {
                exacto.Anticipar(nueva);
                enCamino[size_t(i)] = nueva;
            } else {
                --pendientes;
            }
            const int32_t peso = exacto(q);
            Cota& cota = niveles_[0][size_t(q)];
            if (peso + 1 < cota) {
                cota = static_cast<Cota>(peso + 1);
                maximos[size_t((q >> kBits) - primero)] = 1;  // lowered: taken below
            }
        }
        for (int32_t g = inicio; g < fin; ++g)
            if (maximos[size_t(g - primero)])
                maximos[size_t(g - primero)] = MaximoGrupo(&niveles_[0][size_t(g) << kBits]);
    });
    // Level by level, each changed group's maximum taken once.
    std::vector<int32_t> cambiados;
    for (int32_t g = 0; g < grupos; ++g) {
        Cota& arriba = niveles_[1][size_t(primero + g)];
        if (maximos[size_t(g)] && arriba != maximos[size_t(g)]) {
            arriba = maximos[size_t(g)];
            if (cambiados.empty() || cambiados.back() != (primero + g) >> kBits)
                cambiados.push_back((primero + g) >> kBits);
        }
    }
    for (size_t k = 2; k < niveles_.size() && !cambiados.empty(); ++k) {
        size_t quedan = 0;
        for (const int32_t g : cambiados) {
            const Cota maximo = MaximoGrupo(&niveles_[k - 1][size_t(g) << kBits]);
            Cota& arriba = niveles_[k][size_t(g)];
            if (arriba == maximo) continue;
            arriba = maximo;
            if (quedan == 0 || cambiados[quedan - 1] != g >> kBits)
                cambiados[quedan++] = g >> kBits;
        }
        cambiados.resize(quedan);
    }
}

template <>
uint64_t ArbolPesos<uint8_t>::QueAlcanzan(const uint8_t* p, int32_t minimo);
template <>
uint64_t ArbolPesos<uint16_t>::QueAlcanzan(const uint16_t* p, int32_t minimo);
template <>
uint8_t ArbolPesos<uint8_t>::MaximoGrupo(const uint8_t* p);
template <>
uint16_t ArbolPesos<uint16_t>::MaximoGrupo(const uint16_t* p);

extern template class ArbolPesos<uint8_t>;
extern template class ArbolPesos<uint16_t>;

}  // namespace zorvandia
