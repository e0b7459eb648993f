// The checker, the analysis and the random generator, opened from the main
// window on its final system. The checker prints through the printing
// controller; the generator's bets are imported through the files controller.
#pragma once

#include <cstdint>

#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorImprimir;
class ControladorFicheros;

class ControladorEscrutar : private ControladorForm1 {
  public:
    ControladorEscrutar(VistaForm1& vista, const EntornoForm1& entorno,
                        ControladorImprimir& imprimir, ControladorFicheros& ficheros)
        : ControladorForm1(vista, entorno), imprimir_(imprimir), ficheros_(ficheros) {}

    void AbrirEscrutador();  // imgEscrutador, menuEscrutador
    // imgAnalisis, menuAnalisis; refused with Msj::SinApuestasGeneradas without reduced bets.
    void AbrirAnalisis();
    void AbrirGenerador();  // cmdGeneradorApuestas, menuGeneradorApuestas

  private:
    // The final system's bet lines when there are reduced bets, else 0.
    int32_t LineasFinales() const;

    ControladorImprimir& imprimir_;
    ControladorFicheros& ficheros_;
};

}  // namespace zorvandia
