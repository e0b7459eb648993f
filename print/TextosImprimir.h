// The captions and tooltips of the print window and of its help picture
// window, in Spanish and English, by control name. The windows set them from
// this table (the window's own name for its caption); tests read the same
// table.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TablaTextosForm1.h"

namespace zorvandia {

const std::vector<TextoControl>& TextosImprimir();
const std::vector<TextoControl>& TextosGraficoAyuda();

// The banner of the slip model: its text and colours (background, text).
struct BannerModelo {
    QString texto;
    uint32_t fondo, letra;  // 0xRRGGBB
};
BannerModelo BannerDeModelo(int modelo);

}  // namespace zorvandia
