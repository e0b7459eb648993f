// Literal transcription of the reduction, the oracle of the fast engine: the
// driver's preparation of the weighted reduction (incidence matrix, key table,
// visiting order), the weighted, sequential and sequential percentage
// reductions with every observer call at its documented point, the key search
// and the shuffle between cycles. Slow on purpose: tables of 2^n doubles,
// coverage recomputed against every chosen bet, linear scans.
#pragma once

#include <cstdint>

#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia::referencia {

// The driver's preparation before the reduction window opens: for the
// guarantees served by the weighted reduction, MatrizIncidencia, NumColumnasMatriz
// and TablaMascaras (presence table of 2^n + 1 entries for n <= 24; ascending
// key list with ClaveMinima / ClaveMaxima for n >= 25); for every guarantee
// OrdenApuestas = 0, 1, 2, ..., C.
void PrepararReduccion(Estado& estado, int16_t tipoReduccion);

// The key search: for n <= 24 the key itself when it is present, for n >= 25
// its position in TablaMascaras; -1 when absent.
int32_t BusquedaBinaria(const Estado& estado, double clave);

// The reduction on a prepared state. Returns the size of the best system
// found in this run, 0 when none.
int32_t Reducir(Estado& estado, const AjustesReduccion& ajustes, ObservadorReduccion& observador);

}  // namespace zorvandia::referencia
