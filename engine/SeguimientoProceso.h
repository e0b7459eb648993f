// What the windows of long engine runs show besides the engine's own reports:
// the time since the run began, the cycles of the reduction completed since
// its last smaller system, and the optimizer's closing notice. The clock is
// injectable so that tests never depend on the wall clock.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "core/Idioma.h"

namespace zorvandia {

// Seconds on a monotonic clock.
using Reloj = std::function<double()>;
Reloj RelojMonotono();

// Whole seconds as the process windows show them: "12 s".
QString TextoSegundos(double segundos);

class SeguimientoReduccion {
  public:
    explicit SeguimientoReduccion(Reloj reloj = RelojMonotono());

    // A run begins: time and cycles count from here.
    void Empezar();
    // The engine's reports: cycles completed; the cycle of a smaller system.
    void CicloTerminado(double ciclos);
    void MejorEncontrado(double ciclo);

    double Segundos() const;
    // Cycles completed after the one that gave the last smaller system (all
    // the cycles completed when none was found yet).
    int64_t CiclosSinMejora() const;

  private:
    Reloj reloj_;
    double inicio_ = 0;
    double ciclos_ = 0;
    double cicloMejor_ = 0;
};

// The optimizer's notice at the end of a run: "de 42 a 35 apuestas en 3 s" /
// "from 42 to 35 bets in 3 s".
QString AvisoOptimizacion(int32_t inicial, int32_t final, double segundos, Idioma idioma);

}  // namespace zorvandia
