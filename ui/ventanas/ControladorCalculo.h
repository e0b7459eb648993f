// The main window's calculation: reads the window's input, runs the
// calculation driver and shows its counts; the window's side of the driver
// (controls, wait panel, displays) and the reduction window.
#pragma once

#include "core/Aleatorio.h"
#include "engine/Calculo.h"
#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorCalculo : public VistaCalculo, private ControladorForm1 {
  public:
    // `aleatorio` is the window's generator (the random picks reseed it).
    ControladorCalculo(VistaForm1& vista, const EntornoForm1& entorno, Aleatorio& aleatorio)
        : ControladorForm1(vista, entorno), aleatorio_(aleatorio) {}

    // lblCalcular, imgCalcular, menuCalcularCombinacion.
    void Calcular();

    void Deshabilitar() override;
    void Habilitar() override;
    void MostrarEspera(bool visible) override;
    void MostrarRecuentos(const Recuentos& r, const EliminadasMostradas& e) override;
    // Runs the reduction in frmVentanaProceso, showing its corrections of the
    // options and each better count found.
    int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& opciones) override;

  private:
    Aleatorio& aleatorio_;
};

}  // namespace zorvandia
