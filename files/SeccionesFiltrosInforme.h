// The filter sections of the summary report: the settings of one filter as
// the lines the report prints for it (each ended by CR LF, a blank line last).
#pragma once

#include <QString>
#include <cstdint>

#include "core/ConfiguracionFiltros.h"
#include "core/Idioma.h"

namespace zorvandia {

// The section of filter k (0..9) in the language.
QString SeccionFiltroInforme(int k, const ConfiguracionFiltros& filtros, Idioma idioma);

// The names of the figures set in a seven-flag table, joined by ",".
QString NombresFiguras(const Figuras& figuras);

}  // namespace zorvandia
