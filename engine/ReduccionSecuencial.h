// The sequential reductions for "3 (n-2)" from 25 numbers and "2 (n-3)":
// first fit over the visiting order (a bet is chosen when no chosen bet
// shares 5 - radio numbers with it), and the same with a covered flag per
// candidate, stopping at a percentage of covered candidates.
#pragma once

#include "engine/ReduccionEjecucion.h"

namespace zorvandia {

// Radio 2 or 3. Used at 100 % or in the number-of-bets mode.
void ReduccionSecuencial(EjecucionReduccion& ejecucion, int radio);
// Radio 2 or 3. Used below 100 % in the percentage mode.
void ReduccionSecuencialPorcentaje(EjecucionReduccion& ejecucion, int radio);

}  // namespace zorvandia
