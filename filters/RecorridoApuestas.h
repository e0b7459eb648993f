// The loop over the bets shared by every evaluation, and the script of
// progress texts and yields that it plays.
//
// The loop takes the bets in runs that share their first four indices and has
// each run judged at once (see PrefijoApuesta.h). The pass names each active
// filter and then yields once every 2500 bets in each of the filter's loops;
// GuionProgreso keeps that sequence of texts and yields exactly, spreading the
// yields evenly over the one loop that does the work.
#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "filters/PrefijoApuesta.h"

namespace zorvandia::filtros {

inline constexpr int32_t kApuestasPorCesion = 2500;

class GuionProgreso {
  public:
    GuionProgreso(Plataforma& plataforma, int32_t numApuestas)
        : plataforma_(plataforma), cesionesPorRecorrido_(numApuestas / kApuestasPorCesion) {}

    // Adds a step: its progress text (none when empty), then the yields of
    // `recorridos` loops over the bets.
    void Agregar(const QString& texto, int recorridos);
    // Loops added so far: the yields due at each multiple of 2500.
    int Recorridos() const { return recorridos_; }
    // Plays the script up to `cesiones` more yields, with the texts on the way.
    void Avanzar(int64_t cesiones);
    // Plays what is left.
    void Terminar() { Avanzar(INT64_MAX); }

  private:
    struct Paso {
        QString texto;
        int64_t cesiones;
    };
    Plataforma& plataforma_;
    int32_t cesionesPorRecorrido_;
    std::vector<Paso> pasos_;
    int recorridos_ = 0;
    size_t paso_ = 0;
    int64_t hechas_ = 0;  // yields played in the current step
    bool textoMostrado_ = false;
};

// The pass counts its rejected bets with popcount, which the baseline x86-64
// target lacks (std::popcount then calls the runtime). Functions marked with
// this are also built for CPUs with the POPCNT instruction, chosen at load time.
#if defined(__x86_64__) && !defined(__POPCNT__)
#define ZORVANDIA_CLONES_POPCNT __attribute__((target_clones("default", "popcnt")))
#else
#define ZORVANDIA_CLONES_POPCNT
#endif

inline int ContarBits(uint64_t m) {
    return std::popcount(m);
}

// Per-index numbers and codes of the marked numbers, so that a prefix costs
// a few loads per word. Sized for any byte: no index reads outside the tables.
class TablasIndices {
  public:
    TablasIndices(const std::vector<uint8_t>& numerosBase, const CamposAciertos& campos);
    // Bit v of the number v at this index.
    uint64_t Bit(uint8_t indice) const { return bit_[indice]; }
    // Bit v of every marked number v.
    uint64_t Marcados() const { return marcados_; }
    // The first three indices' share of a prefix, kept while the runs share
    // them (about nine runs in a row for 50 numbers).
    struct Tres {
        uint32_t clave = ~uint32_t{0};  // matches no masked key
        uint64_t codigo = 0;
        std::array<uint64_t, kMaxPalabrasAciertos> aciertos{};
    };
    // Fills the prefix of the row; `tres` carries the work shared with the
    // previous call's row (p must be the same object at every call).
    void Preparar(const uint8_t* fila, Prefijo& p, Tres& tres) const {
        constexpr uint32_t kTresBytes =
            std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;
        uint32_t clave;
        std::memcpy(&clave, fila, 4);
        clave &= kTresBytes;
        if (clave != tres.clave) {
            tres.clave = clave;
            tres.codigo = 0;
            for (int k = 0; k < 3; ++k) {
                p.x[k] = numero_[fila[k]];
                tres.codigo += codigo_[fila[k]];
            }
            for (int w = 0; w < palabras_; ++w) {
                const uint64_t* a = &aciertos_[w];
                tres.aciertos[w] = a[fila[0] * kMaxPalabrasAciertos] +
                                   a[fila[1] * kMaxPalabrasAciertos] +
                                   a[fila[2] * kMaxPalabrasAciertos];
            }
        }
        p.x[3] = numero_[fila[3]];
        p.codigo = tres.codigo + codigo_[fila[3]];
        const uint64_t* cuarto = &aciertos_[fila[3] * kMaxPalabrasAciertos];
        for (int w = 0; w < palabras_; ++w) p.aciertos[w] = tres.aciertos[w] + cuarto[w];
    }

  private:
    std::array<uint8_t, 256> numero_{};
    std::array<uint64_t, 256> bit_{};
    uint64_t marcados_ = 0;
    std::array<uint64_t, 256> codigo_{};
    std::vector<uint64_t> aciertos_;  // 256 x kMaxPalabrasAciertos
    int palabras_ = 0;
};

// True when no flag of the n bets is set (read eight at a time).
inline bool NingunaMarcada(const uint8_t* eliminada, int32_t n) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t ocho;
        std::memcpy(&ocho, eliminada + i, 8);
        if (ocho) return false;
    }
    for (; i < n; ++i)
        if (eliminada[i]) return false;
    return true;
}

// Walks the standing bets of the total system once, in runs of up to 64 bets
// that share their first four indices. `juzgar(prefix, posibles, porFiltro,
// contadas)` fills porFiltro[0..kFiltros-1] with the last numbers that each
// filter is the first to reject (disjoint masks), adds to contadas[filter] the
// count of its mask within `posibles` (the marked numbers above the fourth:
// the whole run in a total system) and returns their union. The run's
// standing bets in the union are flagged and counted in cuentas[filter] (the
// counts are mended where the run is not `posibles`). At every bet number
// that is a multiple of 2500 the script advances by one yield per loop it
// holds. Plays the whole script before returning. Bets hold ascending indices,
// as the driver builds them. Always inlined, so that it is built for the
// caller's target (see ZORVANDIA_CLONES_POPCNT).
template <int kFiltros, class Juzgar>
[[gnu::always_inline]] inline void Recorrer(Estado& estado, const TablasIndices& tablas,
                                            GuionProgreso& guion, Juzgar juzgar, int32_t* cuentas) {
    // Never walk past the tables, whatever the count says.
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(
        {estado.NumApuestasTotales, static_cast<int64_t>(estado.ApuestaEliminada.size()),
         static_cast<int64_t>(estado.ApuestasTotales.size() / kAnchoApuesta)}));
    const uint8_t* tabla = estado.ApuestasTotales.data();
    uint8_t* eliminada = estado.ApuestaEliminada.data();
    auto primeros = [&](int32_t i) {
        uint32_t c;
        std::memcpy(&c, tabla + 5 * static_cast<size_t>(i), 4);
        return c;
    };
    auto ultimo = [&](int32_t i) { return tablas.Bit(tabla[5 * static_cast<size_t>(i) + 4]); };
    Prefijo p;
    TablasIndices::Tres tres;
    std::array<uint64_t, kFiltros> porFiltro{};
    std::array<int32_t, kFiltros> contadas{};  // kept apart from the flags the loop writes
    // Counts the bets of the run one by one (the same bet twice in a run).
    auto contarUnaAUna = [&](int32_t i, uint64_t vivas) {
        for (; vivas; vivas &= vivas - 1) {
            const uint64_t bit = ultimo(i + std::countr_zero(vivas));
            for (int k = 0; k < kFiltros; ++k) contadas[k] += (porFiltro[k] & bit) != 0;
        }
    };
    guion.Avanzar(0);
    for (int32_t inicio = 0; inicio < n; inicio += kApuestasPorCesion) {
        const int32_t fin = std::min(n, inicio + kApuestasPorCesion);
        // The driver calls the pass with no bet flagged; then the run loop
        // need not read the flags. Checked a block at a time, just before the
        // loop writes them.
        const bool limpia = NingunaMarcada(eliminada + inicio, fin - inicio);
        for (int32_t i = inicio, j; i < fin; i = j) {
            const uint32_t clave = primeros(i);
            tablas.Preparar(tabla + 5 * static_cast<size_t>(i), p, tres);
            const uint64_t posibles = tablas.Marcados() & ~Hasta(p.x[3]);
            const uint64_t rechazadas = juzgar(p, posibles, porFiltro.data(), contadas.data());
            // Takes back the counts within `posibles`, for a run that is not it.
            auto descontar = [&] {
                for (int k = 0; k < kFiltros; ++k)
                    contadas[k] -= ContarBits(porFiltro[k] & posibles);
            };
            // The run: flag its standing bets that are rejected.
            const int32_t tope = std::min(fin, i + 64);
            uint64_t enPie = 0;
            if (limpia) {
                for (j = i; j < tope && primeros(j) == clave; ++j) {
                    const uint64_t bit = ultimo(j);
                    enPie |= bit;
                    eliminada[j] = (rechazadas & bit) != 0;
                }
                if (enPie == posibles && ContarBits(enPie) == j - i) continue;  // counted
                descontar();
                if (ContarBits(enPie) == j - i) {
                    for (int k = 0; k < kFiltros; ++k)
                        contadas[k] += ContarBits(porFiltro[k] & enPie);
                } else {
                    contarUnaAUna(i, Hasta(j - i - 1));
                }
                continue;
            }
            uint64_t vivas = 0;
            bool repetida = false;
            for (j = i; j < tope && primeros(j) == clave; ++j) {
                const bool vive = eliminada[j] == 0;
                const uint64_t bit = Si(vive, ultimo(j));
                repetida |= (enPie & bit) != 0;
                enPie |= bit;
                vivas |= uint64_t{vive} << (j - i);
                eliminada[j] |= (rechazadas & bit) != 0;
            }
            descontar();
            if (!repetida) {
                for (int k = 0; k < kFiltros; ++k) contadas[k] += ContarBits(porFiltro[k] & enPie);
            } else {
                contarUnaAUna(i, vivas);
            }
        }
        if (fin % kApuestasPorCesion == 0) guion.Avanzar(guion.Recorridos());
    }
    for (int k = 0; k < kFiltros; ++k) cuentas[k] += contadas[k];
    guion.Terminar();
}

}  // namespace zorvandia::filtros
