// Inputs shared by the tests and the benchmarks: the state of a full system of
// n numbers as the driver leaves it before a reduction, and an observer that
// never stops.
#pragma once

#include <cstdint>

#include "core/Combinatoria.h"
#include "core/Estado.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia::prueba {

class SinParada : public ObservadorReduccion {
  public:
    bool Detenido() override { return false; }
};

inline Estado SistemaCompleto(int n) {
    Estado e;
    e.NumNumeros = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) e.NumerosBase.push_back(static_cast<uint8_t>(i));
    GenerarCombinaciones(static_cast<int16_t>(n), 5, 5, e.ApuestasCondicionadas);
    e.SistemaCompleto = true;
    const int32_t C = e.NumApuestasCondicionadas();
    e.OrdenApuestas.resize(size_t(C) + 1);
    for (int32_t q = 0; q <= C; ++q) e.OrdenApuestas[q] = q;
    return e;
}

}  // namespace zorvandia::prueba
