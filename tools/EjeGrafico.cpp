/*
 * Picks a readable step for a chart's value axis and rounds the axis top up to a whole number of
 * steps.
 */
#include "tools/EjeGrafico.h"

#include <algorithm>
#include <cmath>

namespace zorvandia {

EjeValores EjeDeValores(double maximo, int marcas, bool enteros) {
    if (!(maximo > 0)) return {};
    // With a maximum of 37 and 5 marks, crudo is 7.4 and potencia is 1. Since 1, 2 and 5 all fall
    // short, paso is 10 and tope is 40.
    const double crudo = maximo / std::max(1, marcas);
    const double potencia = std::pow(10.0, std::floor(std::log10(crudo)));
    double paso = potencia * 10;
    for (const double m : {1.0, 2.0, 5.0})
        if (m * potencia >= crudo * (1 - 1e-9)) {
            paso = m * potencia;
            break;
        }
    if (enteros) paso = std::max(1.0, std::round(paso));
    EjeValores eje;
    eje.paso = paso;
    eje.tope = std::ceil(maximo / paso - 1e-9) * paso;
    // For a step of 0.05, -log10 gives 1.30, so marks need 2 decimals.
    eje.decimales = paso >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(paso) - 1e-9));
    return eje;
}

}  // namespace zorvandia
