// How a calculation on the command line stops and shows its progress: the
// reduction's cycles (a count, a time, Ctrl-C) and the optimizer's search
// (its limits, Ctrl-C), each drawing its state on the progress line.
#pragma once

#include <QElapsedTimer>
#include <optional>

#include "cli/Progreso.h"
#include "cli/SesionCalc.h"
#include "core/Idioma.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia::cli {

// Ctrl-C while a calculation runs: the jobs stop and keep their best.
class InterrupcionCtrlC {
  public:
    InterrupcionCtrlC();
    ~InterrupcionCtrlC();
    InterrupcionCtrlC(const InterrupcionCtrlC&) = delete;
    InterrupcionCtrlC& operator=(const InterrupcionCtrlC&) = delete;
    static bool Pedida();

  private:
    void (*anterior_)(int);
};

// The stop button of the reduction: a number of cycles, a time, or Ctrl-C.
class ObservadorCiclos : public ObservadorReduccion {
  public:
    ObservadorCiclos(const PeticionCalc& p, bool ciclos, LineaProgreso* progreso, Idioma idioma);
    void Progreso(int32_t porcentaje) override;
    void CicloTerminado(double ciclos) override;
    void MejorEncontrado(int32_t apuestas, double ciclo) override;
    bool Detenido() override;
    double ciclos() const { return ciclos_; }

  private:
    void Dibujar();
    double maxCiclos_ = 0, segundos_ = 0, ciclos_ = 0;
    int32_t porcentaje_ = 0, mejor_ = 0;
    LineaProgreso* progreso_;
    // The line's texts in the run's language, looked up once.
    QString textoCiclo_, textoMejor_;
    QElapsedTimer reloj_;
};

// The optimizer's stop (Ctrl-C; its limits are in its settings) and its
// progress: best size, the size worked on and what it leaves uncovered, and
// the time left of --optimize.
class ObservadorOptimizacion : public ObservadorReduccion {
  public:
    ObservadorOptimizacion(double segundos, LineaProgreso* progreso, Idioma idioma);
    void Optimizando(int32_t apuestas, int32_t sinCubrir, double segundos) override;
    void MejorEncontrado(int32_t apuestas, double segundos) override;
    bool Detenido() override { return InterrupcionCtrlC::Pedida(); }

  private:
    double segundos_;
    LineaProgreso* progreso_;
    QString texto_;  // the line's text in the run's language, looked up once
    std::optional<int32_t> mejor_;
};

}  // namespace zorvandia::cli
