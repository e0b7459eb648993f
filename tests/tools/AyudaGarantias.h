// Small fixtures of the guarantees tests: a state with selected numbers and
// final bets, and the comparison of two result sets.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/Estado.h"
#include "tests/apoyo/TextoEnFallos.h"
#include "tools/GarantiasResultado.h"

namespace zorvandia::prueba {

// Final-bet rows (stars 1 and 2) from lists of five numbers.
inline std::vector<uint8_t> Finales(std::initializer_list<std::array<uint8_t, 5>> apuestas) {
    std::vector<uint8_t> filas;
    for (const auto& a : apuestas) {
        filas.insert(filas.end(), a.begin(), a.end());
        filas.push_back(1);
        filas.push_back(2);
    }
    return filas;
}

// A state whose selection is the numbers 1..n.
inline Estado EstadoConNumeros(int n) {
    Estado e;
    e.NumNumeros = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) e.NumerosBase.push_back(static_cast<uint8_t>(i));
    return e;
}

inline void EsperarIguales(const ResultadoGarantias& a, const ResultadoGarantias& b) {
    EXPECT_EQ(a.casos, b.casos);
    EXPECT_EQ(a.contadores, b.contadores);
    EXPECT_EQ(a.minimos, b.minimos);
    EXPECT_EQ(a.maximos, b.maximos);
    EXPECT_EQ(a.porcentajes, b.porcentajes);
}

}  // namespace zorvandia::prueba
