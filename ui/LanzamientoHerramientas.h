// The rule the main window applies before opening a tool that works on the
// final system (guarantees, analysis, slip printing): without reduced bets the
// tool does not open and Msj::SinApuestasGeneradas says why.
#pragma once

#include <cstdint>

#include "core/Idioma.h"
#include "core/Plataforma.h"

namespace zorvandia {

// True when `reducidas` (the reduced count shown) is not 0; otherwise shows
// Msj::SinApuestasGeneradas with the error icon and returns false.
bool PuedeAbrirHerramienta(int64_t reducidas, Idioma idioma, Plataforma& plataforma);

}  // namespace zorvandia
