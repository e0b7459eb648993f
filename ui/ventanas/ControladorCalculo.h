// The main window's calculation: reads the window's input, runs the
// calculation driver over the window as its view, and shows the counts unless
// the driver refused the marks.
#pragma once

#include "core/Aleatorio.h"
#include "engine/Calculo.h"
#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorCalculo : private ControladorForm1 {
  public:
    // `aleatorio` is the window's generator (the random picks reseed it).
    ControladorCalculo(VistaForm1& vista, const EntornoForm1& entorno, Aleatorio& aleatorio)
        : ControladorForm1(vista, entorno), aleatorio_(aleatorio) {}

    // lblCalcular, imgCalcular, menuCalcularCombinacion.
    void Calcular();

  private:
    Aleatorio& aleatorio_;
};

}  // namespace zorvandia
