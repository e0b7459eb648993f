/*
 * Turns count sets (flag tables over hit counts 0..5) into their display text, copies them, sets
 * ranges in them and tests whether any count is chosen.
 */
#include "filters/ConjuntoAciertos.h"

#include <algorithm>

namespace zorvandia {

QString TextoConjunto(const Flags6& tabla) {
    QString texto;
    for (int v = 0; v <= kMaximoAcierto; ++v) {
        // Only a flag of exactly 1 is listed; a flag of 2 or any other value is skipped.
        if (tabla[static_cast<size_t>(v)] != 1) continue;
        if (!texto.isEmpty()) texto += u',';
        texto += QString::number(v);
    }
    return texto;
}

void CopiarConjunto(const Flags6& origen, Flags6& destino) {
    for (size_t v = 0; v < origen.size(); ++v) destino[v] = origen[v] == 1 ? 1 : 0;
}

// The range is clamped to 0..5, so FijarRango(t, -3, 2, true) sets counts 0, 1 and 2; a minimo
// above maximo changes nothing.
void FijarRango(Flags6& tabla, int minimo, int maximo, bool valor) {
    for (int v = std::max(minimo, kMinimoAcierto); v <= std::min(maximo, kMaximoAcierto); ++v)
        tabla[static_cast<size_t>(v)] = valor ? 1 : 0;
}

bool ConjuntoEnUso(const Flags6& tabla) {
    return std::any_of(tabla.begin(), tabla.end(), [](uint8_t f) { return f == 1; });
}

}  // namespace zorvandia
