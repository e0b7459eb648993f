// The reduction: turns the candidate set into a smaller covering system under
// a guarantee (weighted greedy, sequential first fit, sequential by
// percentage), in cycles, writing every strictly smaller system it finds into
// Estado::ApuestasFinales (numbers only, stars 0).
//
// Reads Estado::ApuestasCondicionadas, NumerosBase, NumNumeros, SistemaCompleto
// and OrdenApuestas (entries 1..C, identity as the driver leaves it). Returns
// the size of the best system found in this run, 0 when none was found (for
// example when stopped while the weights were being computed).
#pragma once

#include <cstdint>

#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia {

int32_t Reducir(Estado& estado, const AjustesReduccion& ajustes, ObservadorReduccion& observador);

// Erases the run's visiting order once the reduction window is done with it.
void LiberarReduccion(Estado& estado);

}  // namespace zorvandia
