// The guarantees calculation done the plain way, as an oracle for the fast
// engine: every case compared with every final bet, number by number.
#pragma once

#include <vector>

#include "core/Estado.h"
#include "tools/GarantiasCasos.h"
#include "tools/GarantiasResultado.h"

namespace zorvandia::referencia {

// The result set of the reference set against the final bets (7 bytes a bet,
// only the five numbers count), comparing each case with each bet.
ResultadoGarantias GarantiasLiteral(const Estado& estado, SistemaReferencia sistema, int nivel,
                                    const std::vector<uint8_t>& finales);

// The cases whose best result is below `debajoDe`, five numbers a row.
std::vector<uint8_t> AgujerosLiteral(const Estado& estado, SistemaReferencia sistema, int nivel,
                                     const std::vector<uint8_t>& finales, int debajoDe);

}  // namespace zorvandia::referencia
