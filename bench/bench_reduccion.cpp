// Speed of the reduction: the engine against the literal transcription on the
// same input (24 numbers, "4 (n-1)"), and the engine alone on the largest
// selections. One cycle, 100 %, full system in every case; every case with
// one worker thread (hilos:1) and with every core (hilos:0). Each case can run
// alone (--benchmark_filter) to measure its peak memory with /usr/bin/time -v.
// After the runs it prints the rows of the goals: the ratio at 24 numbers
// (goal >= 150) and the time at 50 numbers "4 (n-1)" (goal < 0.5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/Combinatoria.h"
#include "core/Hilos.h"
#include "engine/Reduccion.h"
#include "tests/apoyo/SistemasCompletos.h"
#include "tests/reference/ReferenciaReduccion.h"

namespace zorvandia {
namespace {

using prueba::SinParada;
using prueba::SistemaCompleto;

// The rows of the goals, printed after the runs.
struct FilaResumen {
    const char* medida;
    int64_t hilos;
    double reloj, cpu;  // a ratio or seconds, on wall and on processor time
    const char* unidad;
};
std::vector<FilaResumen> g_filas;

AjustesReduccion UnCiclo(int16_t tipo) {
    AjustesReduccion a;
    a.TipoReduccion = tipo;
    a.Porcentaje = 100;
    a.CiclosActivados = false;
    return a;
}

// Wall and processor time of one call: the machine is shared, so the ratio
// is given on both.
struct Tiempos {
    double reloj = 0, cpu = 0;
};
template <typename F>
Tiempos Medir(F&& f) {
    const auto r0 = std::chrono::steady_clock::now();
    const std::clock_t c0 = std::clock();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count(),
            double(std::clock() - c0) / CLOCKS_PER_SEC};
}

// Both implementations on 24 numbers, "4 (n-1)", each from a fresh copy of
// the input: the counters give the best of 3 runs of the literal
// transcription and of 9 runs of the engine (the machine is shared, so the
// best run is the one least disturbed) and their ratios; the run fails if
// their systems differ.
void BM_LiteralFrenteAMotor24(benchmark::State& state) {
    FijarHilosProceso(static_cast<int32_t>(state.range(0)));
    const AjustesReduccion ajustes = UnCiclo(kGarantia4);
    auto mejor = [](Tiempos a, Tiempos b) {
        return Tiempos{std::min(a.reloj, b.reloj), std::min(a.cpu, b.cpu)};
    };
    for (auto _ : state) {
        state.PauseTiming();
        const Estado entrada = SistemaCompleto(24);
        std::vector<uint8_t> finalesLiteral, finalesMotor;
        Tiempos tLiteral{1e9, 1e9}, tMotor{1e9, 1e9};
        state.ResumeTiming();
        for (int i = 0; i < 3; ++i) {
            Estado e = entrada;
            SinParada o;
            tLiteral = mejor(tLiteral, Medir([&] {
                                 auto t = referencia::PrepararReduccion(e, ajustes.TipoReduccion);
                                 referencia::Reducir(e, t, ajustes, o);
                             }));
            finalesLiteral = std::move(e.ApuestasFinales);
        }
        for (int i = 0; i < 9; ++i) {
            Estado e = entrada;
            SinParada o;
            tMotor = mejor(tMotor, Medir([&] { Reducir(e, ajustes, o); }));
            finalesMotor = std::move(e.ApuestasFinales);
        }
        if (finalesLiteral != finalesMotor)
            state.SkipWithError("the engine and the literal transcription differ");
        state.counters["apuestas"] = static_cast<double>(finalesMotor.size() / kAnchoApuestaFinal);
        state.counters["literal_s"] = tLiteral.reloj;
        state.counters["motor_s"] = tMotor.reloj;
        state.counters["ratio"] = tLiteral.reloj / tMotor.reloj;
        state.counters["literal_cpu_s"] = tLiteral.cpu;
        state.counters["motor_cpu_s"] = tMotor.cpu;
        state.counters["ratio_cpu"] = tLiteral.cpu / tMotor.cpu;
        g_filas.push_back(FilaResumen{"24 numbers 4 (n-1), literal / engine", state.range(0),
                                      tLiteral.reloj / tMotor.reloj, tLiteral.cpu / tMotor.cpu,
                                      "x (goal >= 150x)"});
    }
}
BENCHMARK(BM_LiteralFrenteAMotor24)
    ->ArgName("hilos")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The engine alone: args are the numbers and the guarantee (1 "4 (n-1)",
// 2 "3 (n-2)", 3 "2 (n-3)").
void BM_Motor(benchmark::State& state) {
    FijarHilosProceso(static_cast<int32_t>(state.range(2)));
    const AjustesReduccion ajustes = UnCiclo(static_cast<int16_t>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        Estado estado = SistemaCompleto(static_cast<int>(state.range(0)));
        SinParada observador;
        state.ResumeTiming();
        int32_t r = 0;
        const Tiempos t = Medir([&] { r = Reducir(estado, ajustes, observador); });
        state.counters["apuestas"] = r;
        state.counters["candidatas"] = estado.NumApuestasCondicionadas();
        state.counters["cpu_s"] = t.cpu;
        if (state.range(0) == 50 && state.range(1) == kGarantia4)
            g_filas.push_back(FilaResumen{"50 numbers 4 (n-1), one cycle", state.range(2), t.reloj,
                                          t.cpu, " s (goal < 0.5 s)"});
    }
}
BENCHMARK(BM_Motor)
    ->ArgNames({"n", "tipo", "hilos"})
    ->ArgsProduct({{30}, {kGarantia4}, {1, 0}})
    ->ArgsProduct({{24}, {kGarantia3}, {1, 0}})
    ->ArgsProduct({{50}, {kGarantia4, kGarantia3, kGarantia2}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zorvandia

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& f : zorvandia::g_filas)
        std::printf("%s, threads %s (%d): wall %.3f%s, cpu %.3f\n", f.medida,
                    f.hilos == 0 ? "all" : "1", zorvandia::HilosEfectivos(int32_t(f.hilos)),
                    f.reloj, f.unidad, f.cpu);
    benchmark::Shutdown();
    return 0;
}
