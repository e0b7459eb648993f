// The filter pass: runs every active filter, in the fixed order 0..9, over the
// total system, flags the bets it rejects and counts them per filter.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Estado.h"
#include "core/Plataforma.h"

namespace zorvandia {

// Runs the pass over Estado::ApuestasTotales (NumApuestasTotales bets of 5
// indices into NumerosBase) with the settings and activation flags of the
// state. Sets flags in ApuestaEliminada (never clears one), fills
// EliminadasPorFiltro and returns the total rejected. Names each filter through
// Plataforma::TextoProgreso and yields every 2500 bets.
int32_t PasarFiltros(Estado& estado, Plataforma& plataforma);

// The figure 1..7 of a list of class sizes (zero sizes ignored), or nullopt
// when the sizes match no figure.
std::optional<int> CalcularFigura(const int* cuentas, int numCuentas);

}  // namespace zorvandia
