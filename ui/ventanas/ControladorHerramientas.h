// The guarantees, the algebra and the own systems, opened from the main
// window. The guarantees work on the final system; the algebra and the own
// systems work on bet files and leave the window's systems alone. Own systems
// print their translated bets through the printing controller.
#pragma once

#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorImprimir;

class ControladorHerramientas : private ControladorForm1 {
  public:
    ControladorHerramientas(VistaForm1& vista, const EntornoForm1& entorno,
                            ControladorImprimir& imprimir)
        : ControladorForm1(vista, entorno), imprimir_(imprimir) {}

    // imgGarantias, menuGarantiasYPremios; refused with Msj::SinApuestasGeneradas without
    // reduced bets.
    void AbrirGarantias();
    void AbrirAlgebra();          // menuAlgebra
    void AbrirSistemasPropios();  // imgSistemasPropios, menuSistemasPropios

  private:
    ControladorImprimir& imprimir_;
};

}  // namespace zorvandia
