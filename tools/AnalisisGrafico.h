// The analysis window's bar chart of number and star frequencies: one bar per
// number (or star), in number order or from the most to the least frequent,
// in the view the value labels show (counts or percentages of the bets).
#pragma once

#include <QLocale>
#include <cstdint>
#include <span>

#include "tools/Analisis.h"
#include "tools/BarrasGrafico.h"

namespace zorvandia {

// Bars of `cuentas` (entry i: value i+1) over `apuestas` bets. Each bar is
// labelled with its number, stands as high as its count or its percentage,
// and its text is the value label's text (TextoFrecuencia), empty for 0.
// `ordenadas`: most frequent first, equal counts in number order.
BarrasGrafico BarrasFrecuencias(std::span<const int32_t> cuentas, int32_t apuestas, bool porcentaje,
                                bool ordenadas, const QLocale& locale);

}  // namespace zorvandia
