// frmOptimizar, the modal window of the optimizer: it asks for the seconds
// the search may take (txtSegundos, 60 by default; chkSegundosCPU counts them
// as each chain's CPU time), runs it on the final
// system when "Optimizar" / "Optimize" is pressed, and shows the guarantee,
// the best size found with its price, the size being tried, the candidates it
// leaves uncovered, the time and a progress bar, with the stop image
// cmdDETENER. When the search ends or is stopped it says what it achieved
// ("de N a M apuestas en T s") and closes; the user's close is refused while
// it runs. A smaller system replaces the final one (stars again by the star
// mode) through OptimizarFinales.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "engine/Optimizador.h"
#include "engine/ventanas/VentanaProceso.h"

namespace zorvandia {

// What the main window hands over: the guarantee of the reduced system and
// the stars with their mode.
struct EntradaOptimizar {
    int16_t tipo = kGarantia4;
    MarcasEstrellas estrellas;
    int16_t modoEstrellas = kEstrellasTodosLosPares;
};

class frmOptimizar : public VentanaProceso {
    Q_OBJECT
  public:
    frmOptimizar(Estado& estado, Plataforma& plataforma, const EntradaOptimizar& entrada,
                 QWidget* padre = nullptr);

    // The search's result; nullopt when it did not run (closed before, or the
    // final system is not made of candidates).
    const std::optional<ResultadoOptimizacion>& Resultado() const { return resultado_; }
    // A limit of moves besides the seconds (tests end the search by it
    // instead of by the clock); 0, the default, is none.
    void FijarMovimientos(int64_t movimientos) { movimientos_ = movimientos; }
    // The settings of the last run, as read from the window.
    const AjustesOptimizador& Ajustes() const { return ajustes_; }

    // Observer of the optimizer.
    void MejorEncontrado(int32_t apuestas, double segundos) override;
    void Optimizando(int32_t apuestas, int32_t sinCubrir, double segundos) override;

  private:
    void Montar();
    void PonerTextos();
    void Ejecutar();
    void MostrarMejor(int64_t apuestas);

    Estado& estado_;
    EntradaOptimizar entrada_;
    Aleatorio aleatorio_;
    int64_t movimientos_ = 0;
    AjustesOptimizador ajustes_;
    std::optional<ResultadoOptimizacion> resultado_;

    QLabel* lblTitProbando;
    QLabel* lblProbando;
    QLabel* lblTitSinCubrir;
    QLabel* lblSinCubrir;
    QLabel* lblTitTiempo;
    QLabel* lblTiempo;
    QLabel* lblTitSegundos;
    QLineEdit* txtSegundos;
    QCheckBox* chkSegundosCPU;
    QPushButton* cmdEmpezar;
    QPushButton* cmdCancelar;
};

}  // namespace zorvandia
