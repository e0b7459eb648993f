// frmVentanaProceso, the modal window of one reduction: it shows the
// guarantee, the size and price of the best system found so far, the current
// cycle, the time since the run began, the cycles completed since the last
// smaller system, and a progress bar with the stop image cmdDETENER. It
// starts the reduction as soon as it is shown, writes every better system
// into the main window (through the link's callbacks), closes itself when the
// reduction ends or is stopped, and refuses the user's close meanwhile.
#pragma once

#include <functional>

#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/SeguimientoProceso.h"
#include "engine/ventanas/VentanaProceso.h"

namespace zorvandia {

// What the window writes back into the main window.
struct EnlaceVentanaProceso {
    // The option texts after their correction, before the run.
    std::function<void(const OpcionesReduccionTexto&)> opcionesCorregidas;
    // A smaller system was found: txtApuestasReducidas shows it with its price.
    std::function<void(int32_t)> mejorEncontrado;
};

class frmVentanaProceso : public VentanaProceso {
    Q_OBJECT
  public:
    frmVentanaProceso(Estado& estado, Plataforma& plataforma, OpcionesReduccionTexto& opciones,
                      EnlaceVentanaProceso enlace, QWidget* padre = nullptr);

    // The size of the best system found by the run (0: none).
    int32_t Resultado() const { return resultado_; }
    // The clock of the elapsed time (tests give their own).
    void FijarReloj(Reloj reloj) { seguimiento_ = SeguimientoReduccion(std::move(reloj)); }

    // Observer of the reduction.
    void Analizando() override;
    void Progreso(int32_t porcentaje) override;
    void CicloTerminado(double ciclos) override;
    void MejorEncontrado(int32_t apuestas, double ciclo) override;
    void Ceder() override;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void PonerTextos();
    void Ejecutar();
    void MostrarSeguimiento();

    Estado& estado_;
    OpcionesReduccionTexto& opciones_;
    EnlaceVentanaProceso enlace_;
    SeguimientoReduccion seguimiento_;
    bool iniciada_ = false;
    int32_t resultado_ = 0;

    QLabel* lblTitCicloActual;
    QLabel* lblCiclos;
    QLabel* lblTitTiempo;
    QLabel* lblTiempo;
    QLabel* lblTitSinMejora;
    QLabel* lblSinMejora;
};

}  // namespace zorvandia
