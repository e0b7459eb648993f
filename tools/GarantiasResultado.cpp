/*
 * Accumulates cases one at a time into the result set. Anotar files each case under its best
 * result and widens the min-max range for each hit count. CalcularPorcentajes turns the counts
 * into cumulative shares.
 */
#include "tools/GarantiasResultado.h"

#include <algorithm>

namespace zorvandia {

void ResultadoGarantias::Limpiar() {
    casos = 0;
    contadores.fill(0);
    for (auto& fila : minimos) fila.fill(kMinimoInicial);
    for (auto& fila : maximos) fila.fill(0);
    porcentajes.fill(0.0);
    detenido = false;
}

void ResultadoGarantias::Anotar(int mejor, const std::array<int32_t, 6>& conAciertos) {
    ++casos;
    ++contadores[mejor];
    // Only j up to the best result matters, since every h_j above the best is 0.
    for (int j = 0; j <= mejor; ++j) {
        minimos[mejor][j] = std::min(minimos[mejor][j], conAciertos[j]);
        maximos[mejor][j] = std::max(maximos[mejor][j], conAciertos[j]);
    }
}

void ResultadoGarantias::CalcularPorcentajes() {
    // Without cases there is nothing to divide by: every percentage stays 0.
    double acumulado = 0.0;
    // Walks b downward, so 2 of 10 cases at 5 and 3 at 4 give 20 and then 50.
    for (int b = kMaxAciertos; b >= 0; --b) {
        if (casos > 0) acumulado += 100.0 * contadores[b] / casos;
        porcentajes[b] = acumulado;
    }
}

}  // namespace zorvandia
