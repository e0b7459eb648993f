// Stars of the final system: the star pairs of a star mode, their assignment
// to the final bets, and the multiplier shown beside each count.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Estado.h"

namespace zorvandia {

using MarcasEstrellas = std::bitset<kMaxEstrellas>;  // bit i = star i+1
using MarcasNumeros = std::bitset<kMaxNumeros>;      // bit i = number i+1

// Star modes: list positions of cboTipoReduccionEstrellas; -1 = none selected.
enum ModoEstrellas : int16_t {
    kSinModoEstrellas = -1,
    kEstrellasTodosLosPares = 0,  // "2 (n)"
    kEstrellasConsecutivas = 1,   // "1 (n-1)"
    kEstrellasAlAzar = 2,         // "Random"
    kEstrellasSecuencial = 3,     // "Secuential"
};

// The pairs of the marked stars for a mode (empty with no mode), in a game of
// `estrellasJuego` stars (11 or 12); stars above it are ignored.
std::vector<ParEstrellas> ListarParesEstrellas(const MarcasEstrellas& estrellas, int16_t modo,
                                               int estrellasJuego = NumEstrellas());

// Gives the first `reducidas` final bets their stars by the mode and stores the
// pairs in the state. With reducidas = 0 the final system is not touched.
void AsignarEstrellas(Estado& estado, const MarcasEstrellas& estrellas, int16_t modo,
                      int32_t reducidas, Aleatorio& aleatorio);

// Lines per counted combination; nullopt with no mode (the labels keep their text).
std::optional<int32_t> MultiplicadorEstrellas(int numEstrellas, int16_t modo, bool desdeFichero,
                                              int estrellasJuego = NumEstrellas());

}  // namespace zorvandia
