#include "engine/OptimizadorCadena.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace zorvandia {

namespace {

// Temperature of the annealing, relative to the mean size of the changes the
// moves propose (a few candidates for "4 (n-1)", hundreds for "2 (n-3)" with
// many numbers): it falls from kTemperaturaInicial by kEnfriamiento every
// block of kMovimientosPorApuesta moves per bet and starts again once it
// reaches kTemperaturaFria.
constexpr double kTemperaturaInicial = 0.07;
constexpr double kTemperaturaFria = 0.03;
constexpr double kEnfriamiento = 0.99;
constexpr int64_t kMovimientosPorApuesta = 4;
// A working size whose fewest uncovered candidates have not fallen for
// kMovimientosEstancadosPorApuesta moves per bet is abandoned: the search
// starts again from the best system with a bet taken at random.
constexpr int64_t kMovimientosEstancadosPorApuesta = 2500;
// Every kMovimientosPorRefuerzo moves per bet the uncovered candidates gain
// weight.
constexpr int64_t kMovimientosPorRefuerzo = 50;
// One move in kUnaDeSustitucion puts the uncovered candidate itself in place
// of one of the bets closest to it.
constexpr int32_t kUnaDeSustitucion = 64;
// Weight of the last change in the running mean of the changes.
constexpr double kPesoMedia = 0.001;
// The clock is read and the state published every kMovimientosEntreRelojes
// moves.
constexpr int kMovimientosEntreRelojes = 32;

// The bets sharing the most numbers with `objetivo` into `cercanas`. The scan
// over every bet is the cost of a move with large systems: on x86-64 a copy
// with the popcount instruction is chosen at load time where the processor
// has it.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("popcnt", "default")))
#endif
void MasCercanas(const std::vector<uint64_t>& mascaras, uint64_t objetivo,
                 std::vector<int32_t>& cercanas) {
    int mejor = -1;
    cercanas.clear();
    const auto n = static_cast<int32_t>(mascaras.size());
    for (int32_t i = 0; i < n; ++i) {
        const int comunes = __builtin_popcountll(mascaras[static_cast<std::size_t>(i)] & objetivo);
        if (comunes > mejor) {
            mejor = comunes;
            cercanas.clear();
        }
        if (comunes == mejor) cercanas.push_back(i);
    }
}

}  // namespace

double SegundosCPUHilo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

CadenaOptimizador::CadenaOptimizador(const IndiceCandidatas& indice, int comunes, uint32_t semilla,
                                     const LimitesCadena& limites, EstadoCadena& estado)
    : indice_(indice),
      cobertura_(indice, comunes),
      generador_(semilla),
      limites_(limites),
      estado_(estado),
      inicio_(std::chrono::steady_clock::now()),
      cpuInicio_(SegundosCPUHilo()) {}

double CadenaOptimizador::Segundos() const {
    if (limites_.segundosDeCPU) return SegundosCPUHilo() - cpuInicio_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
}

uint64_t CadenaOptimizador::BitAlAzar(uint64_t mascara) {
    for (int salto = Azar(__builtin_popcountll(mascara)); salto > 0; --salto)
        mascara &= mascara - 1;
    return mascara & -mascara;
}

// Takes an uncovered candidate, picks one of the bets that share the most
// numbers with it and swaps one of its other numbers for one of the
// candidate's (or, now and then, puts the candidate in its place); the new
// bet must be a candidate not yet in the system. The change is kept when it
// leaves no more weight uncovered, or by the temperature's chance.
void CadenaOptimizador::Mover() {
    const int32_t u = cobertura_.SinCubrirEn(Azar(cobertura_.SinCubrir()));
    const uint64_t objetivo = indice_.Mascara(u);
    MasCercanas(cobertura_.Mascaras(), objetivo, cercanas_);
    const int32_t i = cercanas_[Azar(static_cast<int32_t>(cercanas_.size()))];
    int64_t cambio = 0;
    if (Azar(kUnaDeSustitucion) == 0) {
        if (cobertura_.EnSistema(u)) return;
        cambio = cobertura_.EvaluarSustitucion(i, u);
    } else {
        const uint64_t b = cobertura_.Mascara(i);
        const uint64_t sale = BitAlAzar(b & ~objetivo);
        const uint64_t entra = BitAlAzar(objetivo & ~b);
        const int32_t nueva = indice_.Buscar((b & ~sale) | entra);
        if (nueva < 0 || cobertura_.EnSistema(nueva)) return;
        cambio = cobertura_.Evaluar(i, nueva);
    }
    const auto magnitud = static_cast<double>(cambio);
    mediaCambios_ += kPesoMedia * (std::abs(magnitud) - mediaCambios_);
    if (cambio <= 0 ||
        generador_.Siguiente() < std::exp(-magnitud / (temperatura_ * mediaCambios_)))
        cobertura_.Aplicar();
}

// Drops the bet whose removal uncovers the fewest candidates (the first of
// them on a tie).
void CadenaOptimizador::QuitarUna() {
    int32_t elegida = 0, menos = -1;
    for (int32_t i = 0; i < cobertura_.NumApuestas(); ++i) {
        const int32_t perdidas = cobertura_.Exclusivas(i);
        if (menos < 0 || perdidas < menos) {
            menos = perdidas;
            elegida = i;
        }
    }
    cobertura_.Quitar(elegida);
    NuevoTamano();
}

void CadenaOptimizador::NuevoTamano() {
    temperatura_ = kTemperaturaInicial;
    movimientosPorTemperatura_ =
        std::max<int64_t>(64, kMovimientosPorApuesta * cobertura_.NumApuestas());
    menosSinCubrir_ = cobertura_.SinCubrir();
    sinMejora_ = 0;
}

// A different bet left out of the best system leads the search to other
// regions than the one where the working size got stuck.
void CadenaOptimizador::VigilarEstancamiento(const std::vector<int32_t>& mejor) {
    if (cobertura_.SinCubrir() < menosSinCubrir_) {
        menosSinCubrir_ = cobertura_.SinCubrir();
        sinMejora_ = 0;
        return;
    }
    if (++sinMejora_ < kMovimientosEstancadosPorApuesta * cobertura_.NumApuestas()) return;
    cobertura_.Cargar(mejor);
    cobertura_.Quitar(Azar(cobertura_.NumApuestas()));
    NuevoTamano();
}

void CadenaOptimizador::Publicar() {
    estado_.tamano.store(cobertura_.NumApuestas(), std::memory_order_relaxed);
    estado_.sinCubrir.store(cobertura_.SinCubrir(), std::memory_order_relaxed);
    estado_.movimientos.store(movimientos_, std::memory_order_relaxed);
    estado_.segundos.store(Segundos(), std::memory_order_relaxed);
}

bool CadenaOptimizador::Terminar() {
    if (limites_.maxMovimientos > 0 && movimientos_ >= limites_.maxMovimientos) return true;
    if (movimientos_ % kMovimientosEntreRelojes != 0) return false;
    Publicar();
    if (limites_.parar && limites_.parar->load(std::memory_order_relaxed)) return true;
    return limites_.segundos > 0 && Segundos() >= limites_.segundos;
}

std::vector<int32_t> CadenaOptimizador::Ejecutar(const std::vector<int32_t>& inicial,
                                                 int32_t permitidas) {
    std::vector<int32_t> mejor = inicial;
    cobertura_.Cargar(inicial);
    estado_.mejor.store(static_cast<int32_t>(mejor.size()));
    QuitarUna();
    bool terminar = false;
    while (!terminar) {
        if (cobertura_.SinCubrir() <= permitidas) {
            mejor = cobertura_.Apuestas();
            estado_.mejor.store(static_cast<int32_t>(mejor.size()));
            if (cobertura_.NumApuestas() <= 1) break;
            QuitarUna();
            continue;
        }
        Mover();
        ++movimientos_;
        VigilarEstancamiento(mejor);
        if (movimientos_ % movimientosPorTemperatura_ == 0) {
            temperatura_ *= kEnfriamiento;
            if (temperatura_ < kTemperaturaFria) temperatura_ = kTemperaturaInicial;
        }
        if (movimientos_ % (kMovimientosPorRefuerzo * cobertura_.NumApuestas()) == 0)
            cobertura_.Reforzar();
        terminar = Terminar();
    }
    Publicar();
    return mejor;
}

}  // namespace zorvandia
