// The captions and tooltips of the print window and of its help picture
// window, in Spanish and English, by control name. The windows set them from
// this table (the window's own name for its caption); tests read the same
// table.
#pragma once

#include <QString>
#include <vector>

#include "core/TextoControl.h"

namespace zorvandia {

const std::vector<TextoControl>& TextosImprimir();
const std::vector<TextoControl>& TextosGraficoAyuda();

}  // namespace zorvandia
