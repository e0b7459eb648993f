// What the reduction reports to whoever runs it (the reduction window, the
// command line, tests), and how it asks for the stop request.
#pragma once

#include <cstdint>

namespace zorvandia {

class ObservadorReduccion {
  public:
    virtual ~ObservadorReduccion() = default;

    // The weights are being computed one candidate at a time.
    virtual void Analizando() {}
    // Progress of the current pass, 0..100.
    virtual void Progreso(int32_t /*porcentaje*/) {}
    // A cycle ended; the number of cycles completed.
    virtual void CicloTerminado(double /*ciclos*/) {}
    // A smaller system was found and written to ApuestasFinales.
    virtual void MejorEncontrado(int32_t /*apuestas*/, double /*ciclo*/) {}
    // The optimizer's state: the size it works on, the candidates that size
    // leaves uncovered, the seconds since it started.
    virtual void Optimizando(int32_t /*apuestas*/, int32_t /*sinCubrir*/, double /*segundos*/) {}
    // A yield point: let the interface run. Called where the engine yields
    // without looking at the stop request.
    virtual void Ceder() {}
    // A yield point followed by the stop request: true = stop now. The engine
    // calls it exactly at its fixed yield-and-check points.
    virtual bool Detenido() = 0;
};

}  // namespace zorvandia
