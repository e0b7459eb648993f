// The algebra of two systems of bets: sort system 1, add the two with or
// without repeated bets, intersect them, subtract system 2 from system 1.
// Only the five numbers of a bet take part; results keep the order of system
// 1, then system 2, and a bet repeated inside system 1 survives an
// intersection or a subtraction as often as it occurs. The result's bets then
// get stars by a rule: two fixed stars, two of the marked stars at random, or
// none.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Mensajes.h"
#include "engine/Estrellas.h"

namespace zorvandia {

// List positions of the operation buttons (optTipo) and of cboTipoEstrellas.
enum class OperacionAlgebra : int16_t { Ordenar, Sumar, SumarSinRepetidas, Interseccion, Restar };
enum class ReglaEstrellas : int16_t { DosFijas, AlAzar, SinEstrellas };

// The first failed check of a run, as a message (Ninguno when it may run):
// system 1 empty, system 2 empty for an operation that needs it, then the
// result stars against the rule (more than two fixed, fewer than two, any
// with "no stars").
Msj ComprobarAlgebra(OperacionAlgebra operacion, int32_t apuestas1, int32_t apuestas2,
                     ReglaEstrellas regla, const MarcasEstrellas& estrellas);

// The operation on two systems of 7-byte rows (stars ignored). The result has
// 7-byte rows with stars 0.
std::vector<uint8_t> OperarSistemas(OperacionAlgebra operacion, bool descendente,
                                    const std::vector<uint8_t>& sistema1,
                                    const std::vector<uint8_t>& sistema2);

// Gives every bet of the result its stars by the rule (the marked stars must
// fit it, see ComprobarAlgebra). Stars are written ascending.
void PonerEstrellasResultado(std::vector<uint8_t>& resultado, ReglaEstrellas regla,
                             const MarcasEstrellas& estrellas, Aleatorio& aleatorio);

}  // namespace zorvandia
