// The optimizer: takes a system that reaches some coverage of the candidates
// (the reduction's result) and searches for a smaller system, chosen among
// the candidates only, that covers at least as many candidates under the same
// guarantee (so a system at 100 % stays at 100 %).
//
// The search is simulated annealing on a fixed number of bets, minimising the
// candidates left uncovered: a move takes an uncovered candidate and moves
// one of the bets closest to it one number nearer, so that it covers it.
// Whenever the working size reaches the coverage, that system is kept as the
// best and the bet that alone covers the fewest candidates is dropped; when a
// size makes no progress for long, the search starts again from the best
// system without one of its bets, chosen at random. It stops at the time
// limit, after a number of moves, or on the observer's stop request, and
// always returns the best valid system found. The same input and seed give
// the same sequence of moves.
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
// gets Optimizando(size, uncovered, seconds) and Progreso (percent of the time
// or of the moves) a few times a second, MejorEncontrado(size, seconds) for
// every smaller valid system, and is asked Detenido at those points.
ResultadoOptimizacion Optimizar(const Estado& estado, const std::vector<int32_t>& inicial,
                                const AjustesOptimizador& ajustes, ObservadorReduccion& observador);

// What the "Optimizar" button and `calc --optimize` run: the search from the
// final system of the state; when it finds a smaller system, that system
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
