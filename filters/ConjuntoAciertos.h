// Count sets: a flag table over the counts 0..5 as the editors show and edit
// it. The text of a set lists the selected counts ascending, joined by ","
// ("0,1,2"; empty set, empty text). The hit picker exchanges a set with its
// caller through Estado::AciertosSeleccionados; these helpers do the copying
// and the picker's range operations.
#pragma once

#include <QString>

#include "core/ConfiguracionFiltros.h"

namespace zorvandia {

inline constexpr int kMinimoAcierto = 0;
inline constexpr int kMaximoAcierto = 5;

// "0,1,2" for the counts whose flag is 1.
QString TextoConjunto(const Flags6& tabla);

// Copies a table flag by flag, normalised: 1 where the source has 1, else 0.
void CopiarConjunto(const Flags6& origen, Flags6& destino);

// Sets the flags minimo..maximo (clamped to 0..5) to `valor`; the others stay.
void FijarRango(Flags6& tabla, int minimo, int maximo, bool valor);

// True when at least one flag is 1.
bool ConjuntoEnUso(const Flags6& tabla);

}  // namespace zorvandia
