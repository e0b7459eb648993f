/*
 * Builds the state that one reduction run shares, reshuffles the visiting order between cycles,
 * and writes a list of candidates into ApuestasFinales as bets.
 */
#include "engine/ReduccionEjecucion.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zorvandia {

namespace {

AjustesReduccion Acotados(AjustesReduccion a) {
    a.Porcentaje = std::min<int16_t>(a.Porcentaje, 100);
    return a;
}

}  // namespace

// MejorNumApuestas starts at C + 1, so any system of at most C bets counts as better.
EjecucionReduccion::EjecucionReduccion(Estado& e, const AjustesReduccion& a, ObservadorReduccion& o)
    : estado(e),
      ajustes(Acotados(a)),
      observador(o),
      indice(e),
      C(e.NumApuestasCondicionadas()),
      MejorNumApuestas(C + 1) {}

void EjecucionReduccion::Barajar() {
    // A fixed seed per cycle gives the same order for the same cycle count; Aleatorio seeds from
    // the clock instead.
    if (ajustes.Aleatorio)
        generador.SembrarReloj();
    else
        generador.Sembrar(static_cast<uint32_t>(1234 + CiclosHechos));
    std::vector<int32_t>& orden = estado.OrdenApuestas;
    // The draws do not depend on the order: a block of them is made first and
    // the entries they name fetched ahead of the swaps.
    constexpr int32_t kBloque = 64;
    std::array<int32_t, kBloque> destinos;
    // Positions 1..C are shuffled in blocks of 64; for C = 100 the blocks start at 1 (64 swaps)
    // and at 65 (36 swaps).
    for (int32_t i = 1; i <= C; i += kBloque) {
        const int32_t n = std::min(kBloque, C - i + 1);
        for (int32_t k = 0; k < n; ++k) {
            destinos[size_t(k)] = generador.Posicion(C);
            __builtin_prefetch(&orden[size_t(destinos[size_t(k)])]);
        }
        for (int32_t k = 0; k < n; ++k)
            std::swap(orden[size_t(i + k)], orden[size_t(destinos[size_t(k)])]);
    }
}

void EjecucionReduccion::EscribirFinales(const std::vector<int32_t>& candidatas) {
    EscribirCandidatasFinales(estado, indice, candidatas);
}

void EscribirCandidatasFinales(Estado& estado, const IndiceCandidatas& indice,
                               const std::vector<int32_t>& candidatas) {
    std::vector<uint8_t>& finales = estado.ApuestasFinales;
    // Zero-filled rows leave the star bytes at 0, since only the first kAnchoApuesta bytes of each
    // row are written.
    finales.assign(candidatas.size() * kAnchoApuestaFinal, 0);
    uint8_t* fila = finales.data();
    for (int32_t c : candidatas) {
        const uint8_t* indices = indice.Indices(c);
        // Indices are 1-based, hence the - 1 into NumerosBase.
        for (int p = 0; p < kAnchoApuesta; ++p) fila[p] = estado.NumerosBase[indices[p] - 1];
        fila += kAnchoApuestaFinal;
    }
}

}  // namespace zorvandia
