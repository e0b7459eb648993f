// Speed and memory of the guarantees calculation. The final systems come
// from the reduction of the whole system of n numbers (one cycle, 100 %):
// 50 numbers at "4 (n-1)" and at "3 (n-2)", to show how little the cost
// grows with the number of final bets, and 24 numbers, where the engine runs
// against the plain comparison of every case with every final bet.
#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "bench/RecogedorTiempos.h"
#include "cli/ComandoCalc.h"
#include "core/Hilos.h"
#include "core/Idioma.h"
#include "engine/AjustesReduccion.h"
#include "tests/reference/ReferenciaGarantias.h"
#include "tools/GarantiasMotor.h"

namespace zorvandia {
namespace {

Estado Seleccion(int n) {
    Estado e;
    e.NumNumeros = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) e.NumerosBase.push_back(static_cast<uint8_t>(i));
    return e;
}

// The final system of numbers 1..n and stars 1-2 under a guarantee, one
// cycle at 100 %, calculated once per run as the command line calculates it.
const std::vector<uint8_t>& SistemaReducido(int n, int tipo) {
    static std::map<std::pair<int, int>, std::vector<uint8_t>> cache;
    auto& finales = cache[{n, tipo}];
    if (!finales.empty()) return finales;
    cli::SesionCalc sesion;
    cli::FicherosCli ficheros;
    const QString error = cli::LeerOpciones(
        {QStringLiteral("--numbers"), QStringLiteral("1-%1").arg(n), QStringLiteral("--stars"),
         QStringLiteral("1-2"), QStringLiteral("--type"), QString::number(tipo),
         QStringLiteral("--no-cycles")},
        cli::TablaCalc(sesion, ficheros), Idioma::Ingles);
    double segundos = 0, ciclos = 0;
    if (error.isEmpty()) cli::CalcularSesion(sesion, segundos, ciclos);
    finales = std::move(sesion.estado.ApuestasFinales);
    return finales;
}

// Peak resident memory since the last reset, in MiB (Linux).
double PicoMiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    return -1;
}
// Sets the peak to the present resident size, so that the next reading
// covers only what follows.
void ReiniciarPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double Segundos(const std::chrono::steady_clock::time_point& desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// 50 numbers, level 5 (2,118,760 cases) against the reduced system of the
// guarantee in arg 0 (1 "4 (n-1)", 2 "3 (n-2)"), with one worker thread
// (hilos:1) and with every core (hilos:0).
void BM_Garantias50(benchmark::State& state) {
    const std::vector<uint8_t>& finales = SistemaReducido(50, static_cast<int>(state.range(0)));
    const Estado e = Seleccion(50);
    ObservadorGarantias o;
    FijarHilosProceso(static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        ReiniciarPico();
        const ResultadoGarantias r = CalcularGarantias(e, SistemaReferencia::Total, 5, finales, o);
        state.counters["pico_MiB"] = PicoMiB();
        state.counters["casos"] = r.casos;
        benchmark::DoNotOptimize(r);
    }
    state.counters["finales"] = static_cast<double>(finales.size() / kAnchoApuestaFinal);
}
BENCHMARK(BM_Garantias50)
    ->ArgNames({"tipo", "hilos"})
    ->ArgsProduct({{kGarantia4, kGarantia3}, {1, 0}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 24 numbers at level 5 against the reduced system of "4 (n-1)": the plain
// comparison and the engine in one run, the best of three of each, their
// ratio; the run fails if their results differ.
void BM_LiteralFrenteAMotor24(benchmark::State& state) {
    const std::vector<uint8_t>& finales = SistemaReducido(24, kGarantia4);
    const Estado e = Seleccion(24);
    ObservadorGarantias o;
    for (auto _ : state) {
        double literal = 1e9, motor = 1e9;
        ResultadoGarantias rl, rm;
        for (int i = 0; i < 3; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            rl = referencia::GarantiasLiteral(e, SistemaReferencia::Total, 5, finales);
            literal = std::min(literal, Segundos(t0));
            t0 = std::chrono::steady_clock::now();
            rm = CalcularGarantias(e, SistemaReferencia::Total, 5, finales, o);
            motor = std::min(motor, Segundos(t0));
        }
        if (rl.contadores != rm.contadores || rl.minimos != rm.minimos ||
            rl.maximos != rm.maximos || rl.porcentajes != rm.porcentajes)
            state.SkipWithError("the engine and the plain comparison differ");
        state.counters["literal_s"] = literal;
        state.counters["motor_s"] = motor;
        state.counters["ratio"] = literal / motor;
    }
    state.counters["finales"] = static_cast<double>(finales.size() / kAnchoApuestaFinal);
}
BENCHMARK(BM_LiteralFrenteAMotor24)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorvandia

// After the runs: every core against one thread at 50 numbers, on wall and on
// processor time (the machine may be shared).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    zorvandia::RecogedorTiempos tiempos;
    benchmark::RunSpecifiedBenchmarks(&tiempos);
    for (const char* tipo : {"1", "2"}) {
        const std::string base = std::string("BM_Garantias50/tipo:") + tipo + "/hilos:";
        const std::string sufijo = "/iterations:3/real_time";
        const double uno = tiempos.Segundos(base + "1" + sufijo),
                     todos = tiempos.Segundos(base + "0" + sufijo);
        if (uno > 0 && todos > 0)
            std::printf(
                "guarantees at 50 numbers, type %s: 1 thread %.3f s (cpu %.3f), all "
                "threads (%d) %.3f s (cpu %.3f), wall ratio %.2fx\n",
                tipo, uno, tiempos.SegundosCPU(base + "1" + sufijo), zorvandia::HilosEfectivos(0),
                todos, tiempos.SegundosCPU(base + "0" + sufijo), uno / todos);
    }
    benchmark::Shutdown();
    return 0;
}
