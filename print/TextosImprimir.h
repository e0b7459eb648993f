// The captions and tooltips of the print window and of its help picture
// window by control name, as Spanish sources read through the translations.
// The windows set them from this table (the window's own name for its
// caption); tests read the same table.
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "core/TextoControl.h"

namespace zorvandia {

const std::vector<TextoControl>& TextosImprimir();
const std::vector<TextoControl>& TextosGraficoAyuda();

// The unit beside a margin box: "twips" and, for a number, its length in
// millimetres ("twips = 17,6 mm"; 1 twip = 1/1440 inch), in the locale.
QString UnidadMargen(const QString& twips, const QLocale& locale);

}  // namespace zorvandia
