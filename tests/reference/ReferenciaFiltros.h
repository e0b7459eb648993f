// Literal transcription of the filter pass: every filter tested bet by bet,
// one loop per filter (one per group or block for the groups filters), with
// the progress texts and the yields every 2500 bets. No precomputation and no
// cleverness: it is the oracle the fast pass is compared with.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Estado.h"
#include "core/Plataforma.h"

namespace zorvandia::referencia {

// The whole pass: same contract as zorvandia::PasarFiltros.
int32_t PasarFiltros(Estado& estado, Plataforma& plataforma);

// The figure 1..7 of the class sizes (zero sizes ignored), or nullopt.
std::optional<int> CalcularFigura(const int* cuentas, int numCuentas);

}  // namespace zorvandia::referencia
