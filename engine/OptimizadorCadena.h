// One chain of the optimizer's search: simulated annealing on a fixed number
// of bets, minimising the weight of the candidates left uncovered. A move
// takes an uncovered candidate and moves one of the bets closest to it one
// number nearer, so that it covers it; now and then it puts the uncovered
// candidate itself in place of a bet. Candidates that stay uncovered long
// gain weight. Whenever the working size reaches the coverage, that system is
// kept as the chain's best and the bet that alone covers the fewest
// candidates is dropped; when a size makes no progress for long, the chain
// starts again from its best system without one of its bets, chosen at
// random. The same start and seed give the same sequence of moves.
//
// Several chains run at once on their own threads; they share the index (read
// only) and a control block through which they publish their state and hear
// the stop.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/Aleatorio.h"
#include "engine/OptimizadorCobertura.h"
#include "engine/ReduccionIndice.h"

namespace zorvandia {

// What a chain publishes while it runs and the stop it obeys.
struct EstadoCadena {
    std::atomic<int32_t> tamano{0};     // working size
    std::atomic<int32_t> sinCubrir{0};  // uncovered at the working size
    std::atomic<int32_t> mejor{0};      // size of the chain's best system
    std::atomic<int64_t> movimientos{0};
    std::atomic<double> segundos{0};  // by the chain's own measure (clock or CPU)
};

struct LimitesCadena {
    double segundos = 0;         // 0 = none
    bool segundosDeCPU = false;  // measure them in the thread's CPU time
    int64_t maxMovimientos = 0;  // 0 = none
    const std::atomic<bool>* parar = nullptr;
};

class CadenaOptimizador {
  public:
    CadenaOptimizador(const IndiceCandidatas& indice, int comunes, uint32_t semilla,
                      const LimitesCadena& limites, EstadoCadena& estado);

    // Searches from `inicial` (candidates without repeats) for smaller
    // systems leaving at most `permitidas` candidates uncovered; returns the
    // smallest found (`inicial` when none).
    std::vector<int32_t> Ejecutar(const std::vector<int32_t>& inicial, int32_t permitidas);

  private:
    double Segundos() const;
    int32_t Azar(int32_t n) { return generador_.Posicion(n) - 1; }
    uint64_t BitAlAzar(uint64_t mascara);
    void Mover();
    void QuitarUna();
    void VigilarEstancamiento(const std::vector<int32_t>& mejor);
    void NuevoTamano();
    bool Terminar();
    void Publicar();

    const IndiceCandidatas& indice_;
    CoberturaSistema cobertura_;
    Aleatorio generador_;
    const LimitesCadena limites_;
    EstadoCadena& estado_;
    const std::chrono::steady_clock::time_point inicio_;
    double cpuInicio_ = 0;
    double temperatura_ = 0;
    double mediaCambios_ = 1;  // running mean of |change|
    int64_t movimientos_ = 0;
    int64_t movimientosPorTemperatura_ = 1;
    std::vector<int32_t> cercanas_;
    int32_t menosSinCubrir_ = 0;  // fewest uncovered at the working size
    int64_t sinMejora_ = 0;       // moves since then
};

// Seconds of CPU time the calling thread has used.
double SegundosCPUHilo();

}  // namespace zorvandia
