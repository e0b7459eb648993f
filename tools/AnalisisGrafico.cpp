/*
 * Orders the value indexes as Analisis's tables do, stably most frequent first when asked, and
 * turns each count into a bar whose tooltip matches the value label.
 */
#include "tools/AnalisisGrafico.h"

#include <algorithm>
#include <numeric>

namespace zorvandia {

BarrasGrafico BarrasFrecuencias(std::span<const int32_t> cuentas, int32_t apuestas, bool porcentaje,
                                bool ordenadas, const QLocale& locale) {
    std::vector<size_t> orden(cuentas.size());
    std::iota(orden.begin(), orden.end(), size_t{0});
    if (ordenadas)
        std::stable_sort(orden.begin(), orden.end(),
                         [&](size_t a, size_t b) { return cuentas[a] > cuentas[b]; });
    BarrasGrafico barras;
    barras.reserve(orden.size());
    for (const size_t i : orden) {
        const int32_t c = cuentas[i];
        // With no bets the percentage view falls back to the raw count, so there is no division by
        // zero. Otherwise 12 hits in 40 bets give a bar of 30.
        const double valor = porcentaje && apuestas > 0 ? c * 100.0 / apuestas : double(c);
        barras.push_back(
            {QString::number(i + 1), valor, TextoFrecuencia(c, apuestas, porcentaje, locale)});
    }
    return barras;
}

}  // namespace zorvandia
