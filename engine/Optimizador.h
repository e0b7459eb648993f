// The optimizer: takes a system that reaches some coverage of the candidates
// (the reduction's result) and searches for a smaller system, chosen among
// the candidates only, that covers at least as many candidates under the same
// guarantee (so a system at 100 % stays at 100 %).
//
// The search runs independent annealing chains (engine/OptimizadorCadena),
// one per worker thread, with seeds derived from the given one; on the full
// set of numbers each chain may start from a system built from coverings of
// groups of the numbers (engine/OptimizadorInicio) when that is smaller than
// the given start. The smallest system of any chain is the result. It stops
// at the time limit, after a number of moves per chain, or on the observer's
// stop request, and always returns the best valid system found. The same
// input, seed and thread count give the same system when the moves bound
// the search.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/Estrellas.h"
#include "engine/ObservadorReduccion.h"

namespace zorvandia {

struct AjustesOptimizador {
    int16_t TipoReduccion = kGarantia4;  // the guarantee, 0..3
    double segundos = 60;                // time limit; 0 = none
    int64_t maxMovimientos = 0;          // move limit; 0 = none
    uint32_t semilla = 1234;
    // Chains searching at once, each on its own thread with its own seed
    // (the first with `semilla`); 0 = the worker-thread setting.
    int32_t hilos = 0;
    // The time limit counts each chain's CPU time instead of the clock's.
    bool segundosDeCPU = false;
};

struct ResultadoOptimizacion {
    // The best system found (candidates, 0-based); the starting system, without
    // repeats, when nothing smaller was found.
    std::vector<int32_t> apuestas;
    int32_t inicial = 0;    // bets of the starting system
    int32_t cubiertas = 0;  // candidates the starting system covers: the coverage kept
    int64_t movimientos = 0;
    double segundos = 0;
    bool Mejorado() const { return static_cast<int32_t>(apuestas.size()) < inicial; }
};

// The candidates of the final system (ApuestasFinales read back through
// NumerosBase), in its order. False when some final bet is not a candidate.
bool CandidatasDeFinales(const Estado& estado, std::vector<int32_t>& candidatas);

// Runs the search from `inicial` on the candidates of `estado`. The observer
// is called from the calling thread only: Optimizando(size, uncovered,
// seconds) and Progreso (percent of the time, the first chain's CPU time when the
// limit counts CPU time, or of the first chain's moves) a
// few times a second, MejorEncontrado(size, seconds) when a smaller valid
// system was found since the last report (always for the result), and
// Detenido at those points.
ResultadoOptimizacion Optimizar(const Estado& estado, const std::vector<int32_t>& inicial,
                                const AjustesOptimizador& ajustes, ObservadorReduccion& observador);

// What the "Optimizar" button and `calc --optimize` run: the search from the
// bets of the final system of the state (each once, whatever its star pairs:
// the result's `inicial` counts bets, not lines); when it finds a smaller system, that system
// replaces ApuestasFinales and gets its stars again by the star mode. nullopt
// when the final system is not made of candidates (nothing is run or changed).
std::optional<ResultadoOptimizacion> OptimizarFinales(Estado& estado,
                                                      const AjustesOptimizador& ajustes,
                                                      ObservadorReduccion& observador,
                                                      const MarcasEstrellas& estrellas,
                                                      int16_t modoEstrellas, Aleatorio& aleatorio);

// True when a reduced system can be optimized: a guarantee other than
// "5 (n)", the origin from zero, and a reduced system on view.
bool PuedeOptimizar(int16_t tipo, bool desdeFichero, int64_t reducidas);

// The seconds the optimizer may run, from the window's text box, correcting
// the text in place: empty, not a whole number or below 1 -> "60" (the
// default); above a day -> "86400".
int32_t LeerSegundosOptimizar(QString& texto);

}  // namespace zorvandia
