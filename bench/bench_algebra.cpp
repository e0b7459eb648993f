// Speed of the algebra on the largest systems: two systems of 2,118,760 bets
// (every 5-number combination of 50 once; system 1 in lexicographic order,
// system 2 shuffled), intersected and subtracted.
//
// Baseline in the same run: importing the shuffled system from its bet file
// (what the window does before any operation). After the runs it prints the
// absolute time of each operation (goal: under 0.5 s) and its ratio to the
// import.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "bench/RecogedorTiempos.h"
#include "core/Combinatoria.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "files/ListadoApuestas.h"
#include "tools/Algebra.h"

using namespace zorvandia;

namespace {

struct Sistemas {
    std::vector<uint8_t> ordenado, barajado;  // 7-byte rows
    QTemporaryDir carpeta;
    QString fichero;  // the shuffled system as a bet file
};

const Sistemas& Todas() {
    static const Sistemas* s = [] {
        auto* r = new Sistemas;
        std::vector<uint8_t> cinco;
        GenerarCombinaciones(50, 5, 5, cinco);
        const size_t n = cinco.size() / 5;
        r->ordenado.resize(n * 7);
        for (size_t i = 0; i < n; ++i) {
            std::copy_n(&cinco[i * 5], 5, &r->ordenado[i * 7]);
            r->ordenado[i * 7 + 5] = 1;
            r->ordenado[i * 7 + 6] = 2;
        }
        std::vector<size_t> orden(n);
        for (size_t i = 0; i < n; ++i) orden[i] = i;
        std::shuffle(orden.begin(), orden.end(), std::mt19937(2026));
        r->barajado.resize(n * 7);
        for (size_t i = 0; i < n; ++i)
            std::copy_n(&r->ordenado[orden[i] * 7], 7, &r->barajado[i * 7]);
        r->fichero = r->carpeta.filePath(QStringLiteral("barajado.txt"));
        QString error;
        GuardarListadoApuestas(r->fichero, r->barajado, true, error);
        return r;
    }();
    return *s;
}

void BM_Importar(benchmark::State& state) {
    int32_t importadas = 0;
    for (auto _ : state) {
        std::vector<uint8_t> apuestas;
        ContadoresASCII contadores;
        PlataformaGrabadora plataforma;
        importadas =
            ImportarASCII(Todas().fichero, apuestas, true, contadores, Idioma::Espanol, plataforma);
        benchmark::DoNotOptimize(apuestas.data());
    }
    state.counters["apuestas"] = importadas;
}

void Operar(benchmark::State& state, OperacionAlgebra operacion) {
    size_t resultado = 0;
    for (auto _ : state) {
        const auto r = OperarSistemas(operacion, false, Todas().ordenado, Todas().barajado);
        resultado = r.size() / 7;
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["resultado"] = static_cast<double>(resultado);
}

void BM_Interseccion(benchmark::State& state) {
    Operar(state, OperacionAlgebra::Interseccion);
}
void BM_Resta(benchmark::State& state) {
    Operar(state, OperacionAlgebra::Restar);
}

BENCHMARK(BM_Importar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Interseccion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Resta)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Todas();
    RecogedorTiempos recogedor;
    benchmark::RunSpecifiedBenchmarks(&recogedor);
    const double importar = recogedor.Segundos("BM_Importar/iterations:3");
    for (const char* nombre : {"BM_Interseccion/iterations:5", "BM_Resta/iterations:5"}) {
        const double t = recogedor.Segundos(nombre);
        if (importar > 0 && t > 0)
            std::printf("%s on 2 x 2,118,760 bets: %.3f s (goal < 0.5 s), %.2f x the import\n",
                        nombre, t, t / importar);
    }
    benchmark::Shutdown();
    return 0;
}
