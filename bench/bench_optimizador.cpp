// The optimizer on full systems: the one-pass reduction's size, the size the
// optimizer reaches in a fixed time from it (120 s by default,
// ZORVANDIA_OPT_SEGUNDOS to change it; ZORVANDIA_OPT_CPU=1 counts each
// chain's CPU time instead, for a fair measure on a loaded machine) with one
// thread and with every core, and the size aimed at, with an independent
// check that the result still covers every candidate. The last case reports the peak memory
// of the process for 30 numbers "4 (n-1)" (run it alone with
// --benchmark_filter=Memoria to see its own peak) against its 128 MiB budget.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "core/Hilos.h"
#include "engine/Optimizador.h"
#include "engine/OptimizadorBiblioteca.h"
#include "engine/Reduccion.h"
#include "tests/apoyo/SistemasCompletos.h"
#include "tests/engine/CoberturaIndependiente.h"

namespace zorvandia {
namespace {

using prueba::SinParada;
using prueba::SistemaCompleto;

double SegundosPorCaso() {
    const char* texto = std::getenv("ZORVANDIA_OPT_SEGUNDOS");
    const double s = texto ? std::atof(texto) : 0;
    return s > 0 ? s : 120;
}

bool SegundosDeCPU() {
    const char* texto = std::getenv("ZORVANDIA_OPT_CPU");
    return texto && std::atoi(texto) == 1;
}

double PicoMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// The reduction (one pass, 100 %) then the optimizer on its result.
struct Caso {
    int32_t reducida = 0;
    ResultadoOptimizacion optimizado;
    bool valido = false;
};

Caso Ejecutar(int n, int16_t tipo, double segundos, int32_t hilos) {
    Estado estado = EstadoSistemaCompleto(n);
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = tipo;
    ajustes.segundos = segundos;
    ajustes.segundosDeCPU = SegundosDeCPU();
    ajustes.hilos = hilos;
    SinParada observador;
    Caso caso;
    caso.optimizado = ReducirYOptimizar(estado, ajustes, observador, caso.reducida);
    caso.valido = prueba::CubiertasIndependiente(estado, caso.optimizado.apuestas, 5 - tipo) ==
                  estado.NumApuestasCondicionadas();
    return caso;
}

// Args: numbers, guarantee (1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"), target
// size, threads (0 = every core).
void BM_Optimizador(benchmark::State& state) {
    for (auto _ : state) {
        const auto hilos = static_cast<int32_t>(state.range(3));
        const Caso caso = Ejecutar(static_cast<int>(state.range(0)),
                                   static_cast<int16_t>(state.range(1)), SegundosPorCaso(), hilos);
        if (!caso.valido) state.SkipWithError("the optimized system lost the guarantee");
        const auto tamano = static_cast<double>(caso.optimizado.apuestas.size());
        state.counters["reducida"] = caso.reducida;
        state.counters["optimizada"] = tamano;
        state.counters["objetivo"] = static_cast<double>(state.range(2));
        state.counters["alcanzado"] = tamano <= static_cast<double>(state.range(2));
        state.counters["movimientos"] = static_cast<double>(caso.optimizado.movimientos);
        state.counters["hilos"] = HilosEfectivos(hilos);
    }
}
void Casos(benchmark::internal::Benchmark* b) {
    const int64_t casos[][3] = {
        {20, kGarantia3, 32},  {25, kGarantia3, 63},   {29, kGarantia3, 97}, {30, kGarantia3, 102},
        {24, kGarantia2, 8},   {24, kGarantia4, 1063}, {12, kGarantia4, 35}, {15, kGarantia4, 109},
        {20, kGarantia4, 450}, {15, kGarantia3, 13},   {16, kGarantia2, 3},  {20, kGarantia2, 4},
        {30, kGarantia2, 14}};
    for (const auto& c : casos)
        for (int64_t hilos : {1, 0}) b->Args({c[0], c[1], c[2], hilos});
}
BENCHMARK(BM_Optimizador)
    ->ArgNames({"n", "tipo", "objetivo", "hilos"})
    ->Apply(Casos)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Peak memory with 30 numbers "4 (n-1)": the process peak after the
// reduction alone (the baseline) and after the optimizer, against 128 MiB.
void BM_Memoria30(benchmark::State& state) {
    for (auto _ : state) {
        Estado estado = SistemaCompleto(30);
        AjustesReduccion a;
        a.TipoReduccion = kGarantia4;
        a.CiclosActivados = false;
        SinParada observador;
        Reducir(estado, a, observador);
        const double base = PicoMiB();
        std::vector<int32_t> inicial;
        CandidatasDeFinales(estado, inicial);
        AjustesOptimizador ajustes;
        ajustes.TipoReduccion = kGarantia4;
        ajustes.segundos = 10;
        const ResultadoOptimizacion r = Optimizar(estado, inicial, ajustes, observador);
        const double pico = PicoMiB();
        state.counters["reducida"] = static_cast<double>(r.inicial);
        state.counters["optimizada"] = static_cast<double>(r.apuestas.size());
        state.counters["pico_reduccion_MiB"] = base;
        state.counters["pico_MiB"] = pico;
        state.counters["pico_sobre_reduccion"] = pico / base;
        state.counters["pico_sobre_128MiB"] = pico / 128.0;
    }
}
BENCHMARK(BM_Memoria30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace zorvandia

BENCHMARK_MAIN();
