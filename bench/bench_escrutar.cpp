// Speed of the checker, the generator and the back-test on their largest
// inputs:
//  - scoring a check set of every 5-number combination of 50 (2,118,760 bets
//    with stars), against the baseline of reading that table once (summing
//    its bytes) in the same run; goal: within 3x the baseline;
//  - generating 2,118,760 bets from 50 marked numbers (enumeration, drawing
//    order and the bets);
//  - a back-test of 2,000 draws against 26,592 and 2,118,760 bets, with one
//    worker thread and with every core, against the checker's scoring of
//    every bet for every draw (26,592 bets) and 2,000 scorings of the table.
// After the runs it prints the times and the ratios, on wall and processor
// time (the machine may be shared).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <numeric>
#include <string>

#include "bench/RecogedorTiempos.h"
#include "core/Aleatorio.h"
#include "core/Combinatoria.h"
#include "core/Hilos.h"
#include "tools/Escrutar.h"
#include "tools/Generador.h"
#include "tools/Historial.h"

using namespace zorvandia;

namespace {

// Every combination of 50 with stars 1 and 2: 7 bytes a bet.
const std::vector<uint8_t>& TodasLasApuestas() {
    static const std::vector<uint8_t> apuestas = [] {
        std::vector<uint8_t> cinco, siete;
        GenerarCombinaciones(50, 5, 5, cinco);
        siete.reserve(cinco.size() / 5 * 7);
        for (size_t i = 0; i < cinco.size(); i += 5) {
            siete.insert(siete.end(), cinco.begin() + static_cast<long>(i),
                         cinco.begin() + static_cast<long>(i + 5));
            siete.push_back(1);
            siete.push_back(2);
        }
        return siete;
    }();
    return apuestas;
}

void BM_LeerTabla(benchmark::State& state) {
    const auto& apuestas = TodasLasApuestas();
    for (auto _ : state) {
        uint64_t suma = std::accumulate(apuestas.begin(), apuestas.end(), uint64_t{0});
        benchmark::DoNotOptimize(suma);
    }
}

void BM_Escrutar(benchmark::State& state) {
    const auto& apuestas = TodasLasApuestas();
    const std::array<uint8_t, 7> ganadora{3, 14, 25, 36, 47, 2, 9};
    int cesiones = 0;
    for (auto _ : state) {
        const Escrutinio r = Escrutar(apuestas, ganadora, [&] { ++cesiones; });
        benchmark::DoNotOptimize(r.contadores.data());
    }
    state.counters["apuestas"] = static_cast<double>(apuestas.size() / 7);
}

void BM_Generar(benchmark::State& state) {
    PeticionGenerador p;
    p.numeros.set();
    p.estrellas.set(0);
    p.estrellas.set(10);
    p.cantidad = QStringLiteral("2118760");
    Aleatorio aleatorio(2026);
    size_t generadas = 0;
    for (auto _ : state) {
        const ResultadoGenerador r = GenerarApuestas(p, Idioma::Espanol, aleatorio, [] {});
        generadas = r.apuestas.size() / 7;
        benchmark::DoNotOptimize(r.apuestas.data());
    }
    state.counters["apuestas"] = static_cast<double>(generadas);
}

// 2,000 random draws.
const std::vector<Sorteo>& Sorteos() {
    static const std::vector<Sorteo> sorteos = [] {
        Aleatorio aleatorio(7);
        std::vector<Sorteo> v(2000);
        for (Sorteo& s : v) {
            const auto n = [&](int32_t max, int32_t k) {
                std::vector<int32_t> l(static_cast<size_t>(max));
                std::iota(l.begin(), l.end(), 1);
                aleatorio.MezclaParcial(std::span<int32_t>(l), static_cast<size_t>(k));
                return l;
            };
            const auto numeros = n(50, 5), estrellas = n(12, 2);
            for (size_t i = 0; i < 5; ++i) s.numeros[i] = static_cast<uint8_t>(numeros[i]);
            for (size_t i = 0; i < 2; ++i) s.estrellas[i] = static_cast<uint8_t>(estrellas[i]);
        }
        return v;
    }();
    return sorteos;
}

// The first `n` bets of the full table.
std::vector<uint8_t> Primeras(size_t n) {
    const auto& todas = TodasLasApuestas();
    return {todas.begin(), todas.begin() + static_cast<long>(n * 7)};
}

// Baseline of the back-test: the checker's scoring of every bet for every
// draw (what the back-test cost before), on 26,592 bets.
void BM_HistorialPorApuesta(benchmark::State& state) {
    const std::vector<uint8_t> apuestas = Primeras(26592);
    for (auto _ : state) {
        int64_t premiadas = 0;
        for (const Sorteo& s : Sorteos()) {
            const Escrutinio r =
                Escrutar(apuestas, {s.numeros[0], s.numeros[1], s.numeros[2], s.numeros[3],
                                    s.numeros[4], s.estrellas[0], s.estrellas[1]});
            premiadas += r.contadores[0];
        }
        benchmark::DoNotOptimize(premiadas);
    }
}

// Args: the number of bets and the worker threads (0 = every core).
void BM_Historial(benchmark::State& state) {
    FijarHilosProceso(static_cast<int32_t>(state.range(1)));
    const std::vector<uint8_t> apuestas = Primeras(static_cast<size_t>(state.range(0)));
    const TablaSorteos tabla(Sorteos());
    for (auto _ : state) {
        const ResultadoHistorial r = Historial(apuestas, tabla);
        benchmark::DoNotOptimize(r.totales.data());
    }
    FijarHilosProceso(0);
}

BENCHMARK(BM_LeerTabla)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Escrutar)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Generar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HistorialPorApuesta)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Historial)
    ->ArgNames({"apuestas", "hilos"})
    ->ArgsProduct({{26592, 2118760}, {1, 0}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TodasLasApuestas();
    RecogedorTiempos recogedor;
    benchmark::RunSpecifiedBenchmarks(&recogedor);
    const double base = recogedor.Segundos("BM_LeerTabla/iterations:10");
    const double escrutar = recogedor.Segundos("BM_Escrutar/iterations:10");
    if (base > 0 && escrutar > 0)
        std::printf("scoring 2,118,760 bets: %.3f s, %.2f x reading the table once (goal <= 3 x)\n",
                    escrutar, escrutar / base);
    std::printf("generating 2,118,760 bets from 50 numbers: %.3f s\n",
                recogedor.Segundos("BM_Generar/iterations:3"));
    const double porApuesta = recogedor.Segundos("BM_HistorialPorApuesta/iterations:1");
    const double porApuestaCPU = recogedor.SegundosCPU("BM_HistorialPorApuesta/iterations:1");
    const double escrutarCPU = recogedor.SegundosCPU("BM_Escrutar/iterations:10");
    for (const char* hilos : {"1", "0"}) {
        const std::string fila = std::string("/hilos:") + hilos + "/iterations:1/process_time";
        const std::string pequena = "BM_Historial/apuestas:26592" + fila;
        const std::string grande = "BM_Historial/apuestas:2118760" + fila;
        std::printf("threads %s (%d):\n", hilos[0] == '0' ? "all" : "1",
                    HilosEfectivos(hilos[0] - '0'));
        std::printf(
            "  back-test 2,000 draws x 26,592 bets: wall %.4f s (goal < 0.03 s), cpu %.4f s; "
            "scoring every bet per draw: %.3f s, cpu %.3f s: %.1fx\n",
            recogedor.Segundos(pequena), recogedor.SegundosCPU(pequena), porApuesta, porApuestaCPU,
            porApuesta / recogedor.Segundos(pequena));
        std::printf(
            "  back-test 2,000 draws x 2,118,760 bets: wall %.3f s (goal < 3 s), cpu %.3f s; "
            "2,000 x scoring the table once: cpu %.1f s: %.1fx\n",
            recogedor.Segundos(grande), recogedor.SegundosCPU(grande), 2000 * escrutarCPU,
            2000 * escrutarCPU / recogedor.SegundosCPU(grande));
    }
    benchmark::Shutdown();
    return 0;
}
