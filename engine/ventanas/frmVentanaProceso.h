// frmVentanaProceso, the modal window of one reduction: it shows the
// guarantee, the size and price of the best system found so far, the current
// cycle and a progress bar, and offers the stop image cmdDETENER. It starts
// the reduction as soon as it is shown, writes every better system into the
// main window (through the link's callbacks), closes itself when the
// reduction ends or is stopped, and refuses the user's close meanwhile.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <exception>
#include <functional>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "engine/AjustesReduccion.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia {

class BarraProgreso;

// What the window writes back into the main window.
struct EnlaceVentanaProceso {
    // The option texts after their correction, before the run.
    std::function<void(const OpcionesReduccionTexto&)> opcionesCorregidas;
    // A smaller system was found: txtApuestasReducidas shows it with its price.
    std::function<void(int32_t)> mejorEncontrado;
};

class frmVentanaProceso : public QDialog, public ObservadorReduccion {
    Q_OBJECT
  public:
    frmVentanaProceso(Estado& estado, Plataforma& plataforma, OpcionesReduccionTexto& opciones,
                      EnlaceVentanaProceso enlace, QWidget* padre = nullptr);

    // The size of the best system found by the run (0: none).
    int32_t Resultado() const { return resultado_; }
    // A failure of the run (memory exhausted...) is kept and thrown again here,
    // outside the window's event loop, for the driver to report.
    void RelanzarFallo() const;
    bool EnMarcha() const { return !detener_; }
    void Detener() { detener_ = true; }

    // Observer of the reduction.
    void Analizando() override;
    void Progreso(int32_t porcentaje) override;
    void CicloTerminado(double ciclos) override;
    void MejorEncontrado(int32_t apuestas, double ciclo) override;
    void Ceder() override;
    bool Detenido() override;

  protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

  private:
    void Montar();
    void PonerTextos();
    void Ejecutar();

    Estado& estado_;
    Plataforma& plataforma_;
    OpcionesReduccionTexto& opciones_;
    EnlaceVentanaProceso enlace_;
    bool detener_ = true;  // true outside a run: closing is then allowed
    bool iniciada_ = false;
    int32_t resultado_ = 0;
    std::exception_ptr fallo_;

    QLabel* lblTitTipo;
    QLabel* lblTipo;
    QLabel* lblTitApuestas;
    QLabel* lblApuestasVP;
    QLabel* lblTitPrecio;
    QLabel* lblPrecioVP;
    QLabel* lblTitCicloActual;
    QLabel* lblCiclos;
    BarraProgreso* picFondoProgressBar;
    QToolButton* cmdDETENER;
};

}  // namespace zorvandia
