/*
 * Provides the stop and progress hooks that the reduction and the optimizer call. Both observers
 * draw their state on an optional progress line, and both stop once the SIGINT handler has set a
 * shared flag. InterrupcionCtrlC installs that handler for its lifetime and then restores the
 * previous one. ObservadorCiclos also stops after a cycle count or an elapsed time, while
 * ObservadorOptimizacion leaves its limits to its settings.
 */
#include "cli/ObservadoresCalc.h"

#include <algorithm>
#include <atomic>
#include <csignal>

#include "core/Traduccion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// Written only by the signal handler and reset by InterrupcionCtrlC; it is atomic so the handler's
// write is seen by the threads doing the calculation.
std::atomic<bool> interrumpido{false};

extern "C" void AlInterrumpir(int) {
    interrumpido = true;
}

}  // namespace

InterrupcionCtrlC::InterrupcionCtrlC() {
    // The flag is cleared first so that a Ctrl-C from an earlier calculation does not stop this
    // one.
    interrumpido = false;
    anterior_ = std::signal(SIGINT, AlInterrumpir);
}

InterrupcionCtrlC::~InterrupcionCtrlC() {
    std::signal(SIGINT, anterior_);
}

bool InterrupcionCtrlC::Pedida() {
    return interrumpido;
}

ObservadorCiclos::ObservadorCiclos(const PeticionCalc& p, bool ciclos, LineaProgreso* progreso,
                                   Idioma idioma)
    : progreso_(progreso),
      textoCiclo_(En(idioma).translate("ObservadoresCalc", "reducción: %1 %, ciclo %2")),
      textoMejor_(En(idioma).translate("ObservadoresCalc", ", mejor %1 apuestas")) {
    // With `ciclos` and neither limit, one cycle is run; otherwise the given cycle count, if any,
    // applies, and a limit left at 0 means none.
    if (ciclos && !p.maxCiclos && !p.segundos)
        maxCiclos_ = 1;
    else if (p.maxCiclos)
        maxCiclos_ = static_cast<double>(*p.maxCiclos);
    if (p.segundos) segundos_ = *p.segundos;
    reloj_.start();
}

void ObservadorCiclos::Dibujar() {
    if (!progreso_) return;
    // The cycle shown is the one under way: after 2 finished cycles at 40 %, it reads "ciclo 3".
    QString texto = textoCiclo_.arg(porcentaje_).arg(ciclos_ + 1);
    if (mejor_ > 0) texto += textoMejor_.arg(mejor_);
    progreso_->Mostrar(texto);
}

void ObservadorCiclos::Progreso(int32_t porcentaje) {
    porcentaje_ = porcentaje;
    Dibujar();
}

void ObservadorCiclos::CicloTerminado(double ciclos) {
    ciclos_ = ciclos;
    Dibujar();
}

void ObservadorCiclos::MejorEncontrado(int32_t apuestas, double) {
    mejor_ = apuestas;
    Dibujar();
}

bool ObservadorCiclos::Detenido() {
    if (InterrupcionCtrlC::Pedida()) return true;
    // The checks run in order: Ctrl-C, then finished cycles reaching the maximum, then elapsed
    // time; with segundos_ at 30 it stops at 30000 ms.
    if (maxCiclos_ > 0 && ciclos_ >= maxCiclos_) return true;
    return segundos_ > 0 && static_cast<double>(reloj_.elapsed()) >= segundos_ * 1000.0;
}

ObservadorOptimizacion::ObservadorOptimizacion(double segundos, LineaProgreso* progreso,
                                               Idioma idioma)
    : segundos_(segundos),
      progreso_(progreso),
      texto_(En(idioma).translate(
          "ObservadoresCalc",
          "optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s")) {}

void ObservadorOptimizacion::Optimizando(int32_t apuestas, int32_t sinCubrir, double segundos) {
    if (!progreso_) return;
    const QString mejor = mejor_ ? QString::number(*mejor_) : u"-"_s;
    // Time left is clamped at 0 and shown with no decimals; the best shows "-" until
    // MejorEncontrado reports one.
    const double quedan = std::max(0.0, segundos_ - segundos);
    progreso_->Mostrar(texto_.arg(mejor).arg(apuestas).arg(sinCubrir).arg(quedan, 0, 'f', 0));
}

void ObservadorOptimizacion::MejorEncontrado(int32_t apuestas, double) {
    // Only stored here; it appears on the next Optimizando line.
    mejor_ = apuestas;
}

}  // namespace zorvandia::cli
