// Speed of the filter pass on the largest total system (50 marked numbers,
// 2,118,760 bets), against a baseline that only reads every byte of the
// generated table once. After the runs it prints the ratio of generation +
// filter pass to that baseline (goal: at most 2) and the share of the pass.
//
// Settings, all ten filters on, chosen as a user would:
//   low and high      2 or 3 low numbers
//   tens              figures 3-1-1, 2-2-1, 2-1-1-1, 1-1-1-1-1
//   distances         1-2 between 1 and 15, general distance 20..48
//   groups            1..10 with 0-2 hits, 11..25 with 1-3 hits, the primes with 0-2 hits
//   odd and even      1 to 4 even numbers
//   runs              longest run at most 3
//   sums              75..180
//   last digits       no 5-0 or 4-1 figure, digit sum 10..35, at most 2 numbers ending in 0
//   related groups    the four quarters 1-12, 13-25, 26-38, 39-50: two of them with
//                     1-2 hits and a third with 0-2
//   positions         first number at most 20, last at least 30
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <utility>

#include "core/Combinatoria.h"
#include "core/PlataformaGrabadora.h"
#include "filters/PasarFiltros.h"

using namespace zorvandia;

namespace {

void AjustesRealistas(Estado& e) {
    ConfiguracionFiltros& c = e.Filtros;
    InicializarFiltros(c);
    c.Bajos[2] = c.Bajos[3] = 1;
    for (int f : {4, 5, 6, 7}) c.FigurasDecenas[f] = 1;
    c.Distancia12Minima = 1, c.Distancia12Maxima = 15;
    c.Distancia15Minima = 20, c.Distancia15Maxima = 48;
    for (int v = 1; v <= 10; ++v) c.GruposNumeros[1][v] = 1;
    c.GruposAciertos[1] = {1, 1, 1, 0, 0, 0};
    for (int v = 11; v <= 25; ++v) c.GruposNumeros[2][v] = 1;
    c.GruposAciertos[2] = {0, 1, 1, 1, 0, 0};
    for (int v : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47})
        c.GruposNumeros[3][v] = 1;
    c.GruposAciertos[3] = {1, 1, 1, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) c.ParesActivos[k] = 1;
    c.NumerosSeguidos[1] = c.NumerosSeguidos[2] = c.NumerosSeguidos[3] = 1;
    c.SumaMinima[1] = 75, c.SumaMaxima[1] = 180;
    for (int f : {3, 4, 5, 6, 7}) c.FigurasTerminaciones[f] = 1;
    c.SumaTerminacionesMinimo = 10, c.SumaTerminacionesMaximo = 35;
    c.TerminadosEn[0] = {1, 1, 1, 0, 0, 0};
    const int cuartos[5] = {1, 13, 26, 39, 51};
    for (int s = 1; s <= 4; ++s)
        for (int v = cuartos[s - 1]; v < cuartos[s]; ++v) c.SubgruposNumeros[s][v] = 1;
    c.CondicionesAciertos[1] = {0, 1, 1, 0, 0, 0};
    c.CondicionesAciertos[2] = {0, 1, 1, 0, 0, 0};
    c.CondicionesAciertos[3] = {1, 1, 1, 0, 0, 0};
    for (int v = 1; v <= 20; ++v) c.Posiciones[1][v] = 1;
    for (int v = 30; v <= 50; ++v) c.Posiciones[5][v] = 1;
    e.Activados.fill(1);
}

Estado EstadoDe50() {
    Estado e;
    e.NumNumeros = 50;
    for (int v = 1; v <= 50; ++v) e.NumerosBase.push_back(static_cast<uint8_t>(v));
    AjustesRealistas(e);
    return e;
}

void Generar(Estado& e) {
    e.NumApuestasTotales = GenerarCombinaciones(e.NumNumeros, 5, 5, e.ApuestasTotales);
    e.ApuestaEliminada.assign(e.NumApuestasTotales, 0);
}

// Baseline: read every byte of the generated table once.
void BM_LecturaTabla(benchmark::State& state) {
    Estado e = EstadoDe50();
    Generar(e);
    for (auto _ : state) {
        uint64_t suma = 0;
        for (uint8_t b : e.ApuestasTotales) suma += b;
        benchmark::DoNotOptimize(suma);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(e.ApuestasTotales.size()));
}

void BM_Generacion(benchmark::State& state) {
    Estado e = EstadoDe50();
    for (auto _ : state) {
        Generar(e);
        benchmark::DoNotOptimize(e.ApuestasTotales.data());
    }
}

void BM_GeneracionYFiltros(benchmark::State& state) {
    Estado e = EstadoDe50();
    PlataformaGrabadora p;
    int32_t total = 0;
    for (auto _ : state) {
        Generar(e);
        total = PasarFiltros(e, p);
        benchmark::DoNotOptimize(total);
    }
    state.counters["kept"] = double(e.NumApuestasTotales - total);
    for (int i = 0; i < kNumFiltros; ++i)
        state.counters["f" + std::to_string(i)] = e.EliminadasPorFiltro[i];
}

// The pass alone over the generated table, every flag cleared before each run.
void PasarSobreTabla(benchmark::State& state, Estado e) {
    Generar(e);
    PlataformaGrabadora p;
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(e.ApuestaEliminada.begin(), e.ApuestaEliminada.end(), 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PasarFiltros(e, p));
    }
}

void BM_SoloFiltros(benchmark::State& state) {
    PasarSobreTabla(state, EstadoDe50());
}

// One filter alone (the argument, 0..9) on the same settings: its share of
// the pass.
void BM_UnFiltro(benchmark::State& state) {
    Estado e = EstadoDe50();
    e.Activados.fill(0);
    e.Activados[static_cast<size_t>(state.range(0))] = 1;
    PasarSobreTabla(state, std::move(e));
}

BENCHMARK(BM_LecturaTabla)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Generacion)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GeneracionYFiltros)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SoloFiltros)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_UnFiltro)
    ->DenseRange(0, kNumFiltros - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

// Keeps the smallest CPU time per iteration over the repetitions of every
// benchmark so main() can print the ratios. CPU time and the best repetition,
// because the machine is shared: the rest is other programs' noise.
class ReporteConRazones : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> tiempos;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const std::string nombre = r.run_name.function_name +
                                           (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
                const double t = r.GetAdjustedCPUTime();
                if (!tiempos.count(nombre) || t < tiempos[nombre]) tiempos[nombre] = t;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ReporteConRazones reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    const auto& t = reporte.tiempos;
    auto tiempo = [&](const char* nombre) {
        const auto i = t.find(nombre);
        return i == t.end() ? 0.0 : i->second;
    };
    const double base = tiempo("BM_LecturaTabla"), todo = tiempo("BM_GeneracionYFiltros"),
                 filtros = tiempo("BM_SoloFiltros"), generacion = tiempo("BM_Generacion");
    std::printf("CPU ms: read %.2f, generation %.2f, filters %.2f, generation + filters %.2f\n",
                base, generacion, filtros, todo);
    if (base > 0 && todo > 0)
        std::printf("generation + filters / read baseline = %.2fx (goal <= 2x)\n", todo / base);
    if (base > 0 && generacion > 0)
        std::printf("generation alone / read baseline     = %.2fx\n", generacion / base);
    if (base > 0 && todo > 0 && filtros > 0)
        std::printf("filter pass alone = %.2fx baseline, %.0f%% of generation + filters\n",
                    filtros / base, 100.0 * filtros / todo);
    for (int i = 0; i < kNumFiltros; ++i) {
        const double uno = tiempo(("BM_UnFiltro/" + std::to_string(i)).c_str());
        if (base > 0 && uno > 0)
            std::printf("filter %d alone: %.2fx baseline (the walk included)\n", i, uno / base);
    }
    std::printf("single-threaded: the worker-thread setting does not apply\n");
    benchmark::Shutdown();
}
