// The weighted reduction (greedy by coverage weight) for the guarantees
// "5 (n)", "4 (n-1)" and "3 (n-2)" up to 24 numbers: radius 0, 2 or 4 between
// indicator vectors. Same choices, reports and stop points as the plain
// algorithm; instead of tables of 2^n entries and a weight update for every
// neighbour of every covered candidate, the weights are computed exactly on
// demand from counters of uncovered candidates by subset (CoberturaPesos),
// and the choice searches a max tree of upper bounds (ArbolPesos).
#pragma once

#include <cstdint>

#include "engine/ReduccionEjecucion.h"

namespace zorvandia {

void ReduccionPonderada(EjecucionReduccion& ejecucion, int radio);

// From this many candidates the bounds that reach the new target are all
// lowered at once at each wrap-around of the search (on the worker threads),
// instead of one by one as the search meets them: same choices, less waiting
// on memory for large systems. Tests lower it so that small systems take that
// path too; 0 restores the default.
inline constexpr int32_t kRefrescoDesdePorDefecto = 1 << 18;
void FijarRefrescoDesde(int32_t candidatas);

}  // namespace zorvandia
