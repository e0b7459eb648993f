// The final system as bet lines for the clipboard: the bet listing's line
// format (files/ListadoApuestas), with stars, one bet a line.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Estado.h"
#include "core/Plataforma.h"

namespace zorvandia {

// `reducidas` is the reduced count shown: 0 gives Msj::SinApuestasGeneradas, as the listing
// does, and an empty text.
QString LineasApuestasFinales(int64_t reducidas, const Estado& estado, Plataforma& plataforma);

}  // namespace zorvandia
