// frmOptimizar, the modal window of the optimizer: it asks for the seconds
// the search may take (txtSegundos, 60 by default), runs it on the final
// system when "Optimizar" / "Optimize" is pressed, and shows the guarantee,
// the best size found with its price, the size being tried, the candidates it
// leaves uncovered, the time and a progress bar, with the stop image
// cmdDETENER. It closes itself when the search ends or is stopped; the user's
// close is refused while it runs. A smaller system replaces the final one
// (stars again by the star mode) through OptimizarFinales.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <exception>
#include <optional>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "core/Plataforma.h"
#include "engine/Optimizador.h"

namespace zorvandia {

class BarraProgreso;

// What the main window hands over: the guarantee of the reduced system and
// the stars with their mode.
struct EntradaOptimizar {
    int16_t tipo = kGarantia4;
    MarcasEstrellas estrellas;
    int16_t modoEstrellas = kEstrellasTodosLosPares;
};

class frmOptimizar : public QDialog, public ObservadorReduccion {
    Q_OBJECT
  public:
    frmOptimizar(Estado& estado, Plataforma& plataforma, const EntradaOptimizar& entrada,
                 QWidget* padre = nullptr);

    // The search's result; nullopt when it did not run (closed before, or the
    // final system is not made of candidates).
    const std::optional<ResultadoOptimizacion>& Resultado() const { return resultado_; }
    // A failure of the run is kept and thrown again here, outside the event loop.
    void RelanzarFallo() const;
    bool EnMarcha() const { return enMarcha_; }

    // Observer of the optimizer.
    void Progreso(int32_t porcentaje) override;
    void MejorEncontrado(int32_t apuestas, double segundos) override;
    void Optimizando(int32_t apuestas, int32_t sinCubrir, double segundos) override;
    bool Detenido() override;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

  private:
    void Montar();
    void PonerTextos();
    void Ejecutar();
    void MostrarMejor(int64_t apuestas);

    Estado& estado_;
    Plataforma& plataforma_;
    EntradaOptimizar entrada_;
    Aleatorio aleatorio_;
    bool enMarcha_ = false;
    bool detener_ = false;
    std::optional<ResultadoOptimizacion> resultado_;
    std::exception_ptr fallo_;

    QLabel* lblTitTipo;
    QLabel* lblTipo;
    QLabel* lblTitApuestas;
    QLabel* lblApuestasVP;
    QLabel* lblTitPrecio;
    QLabel* lblPrecioVP;
    QLabel* lblTitProbando;
    QLabel* lblProbando;
    QLabel* lblTitSinCubrir;
    QLabel* lblSinCubrir;
    QLabel* lblTitTiempo;
    QLabel* lblTiempo;
    QLabel* lblTitSegundos;
    QLineEdit* txtSegundos;
    QPushButton* cmdEmpezar;
    QPushButton* cmdCancelar;
    BarraProgreso* picFondoProgressBar;
    QToolButton* cmdDETENER;
};

}  // namespace zorvandia
