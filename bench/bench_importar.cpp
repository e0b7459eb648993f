// Speed of the main window's import of an ASCII system ("Desde fichero") on
// the largest possible file: every 5-number combination of 50 once (2,118,760
// bets, "01 02 03 04 05 01 02" lines with CR LF), shuffled, written to a
// temporary file. The import reads and checks every line, marking its rank in
// a bitmap as it goes (repeats found on the way), and writes the system in
// lexicographic order.
//
// Baseline in the same run: reading the file's bytes once and counting its
// lines. After the runs it prints the absolute time of the import (goal: under
// 0.3 s) and its ratio to the baseline, on wall and on processor time.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

#include "bench/RecogedorTiempos.h"
#include "core/Combinatoria.h"
#include "core/PlataformaGrabadora.h"
#include "files/DesdeFichero.h"

using namespace zorvandia;

namespace {

// Writes the shuffled file once per process; returns its path.
const QString& FicheroTodas() {
    static QTemporaryDir carpeta;
    static const QString ruta = [] {
        std::vector<uint8_t> todas;
        GenerarCombinaciones(50, 5, 5, todas);
        std::vector<int32_t> orden(todas.size() / 5);
        for (size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int32_t>(i);
        std::shuffle(orden.begin(), orden.end(), std::mt19937(2026));
        QByteArray texto;
        texto.reserve(static_cast<qsizetype>(orden.size()) * 22);
        for (const int32_t i : orden) {
            for (int j = 0; j < 5; ++j) {
                const uint8_t v = todas[static_cast<size_t>(i) * 5 + j];
                texto += char('0' + v / 10);
                texto += char('0' + v % 10);
                texto += ' ';
            }
            texto += "01 02\r\n";
        }
        const QString r = carpeta.filePath(QStringLiteral("todas.txt"));
        QFile f(r);
        if (f.open(QIODevice::WriteOnly)) f.write(texto);
        return r;
    }();
    return ruta;
}

void BM_LeerFichero(benchmark::State& state) {
    const QString ruta = FicheroTodas();
    int64_t lineas = 0;
    for (auto _ : state) {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        lineas = std::count(bytes.begin(), bytes.end(), '\n');
        benchmark::DoNotOptimize(lineas);
    }
    state.counters["lineas"] = static_cast<double>(lineas);
}

void BM_DesdeFichero(benchmark::State& state) {
    const QString ruta = FicheroTodas();
    int32_t importadas = 0;
    for (auto _ : state) {
        Estado estado;
        VistaBase vista;
        ContadoresASCII contadores;
        PlataformaGrabadora plataforma;
        ObservadorImportacion observador;
        importadas =
            ImportarSistemaPrincipal(ruta, estado, vista, contadores, plataforma, observador)
                .importadas;
        benchmark::DoNotOptimize(estado.ApuestasImportadas.data());
    }
    state.counters["apuestas"] = importadas;
}

BENCHMARK(BM_LeerFichero)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DesdeFichero)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FicheroTodas();
    RecogedorTiempos recogedor;
    benchmark::RunSpecifiedBenchmarks(&recogedor);
    const double base = recogedor.Segundos("BM_LeerFichero/iterations:5");
    const double importar = recogedor.Segundos("BM_DesdeFichero/iterations:5");
    const double baseCPU = recogedor.SegundosCPU("BM_LeerFichero/iterations:5");
    const double importarCPU = recogedor.SegundosCPU("BM_DesdeFichero/iterations:5");
    if (base > 0 && importar > 0 && baseCPU > 0)
        std::printf(
            "import of 2,118,760 bets: wall %.3f s (goal < 0.3 s), %.1f x reading the file; "
            "cpu %.3f s, %.1f x\n"
            "single-threaded: the worker-thread setting does not apply\n",
            importar, importar / base, importarCPU, importarCPU / baseCPU);
    benchmark::Shutdown();
    return 0;
}
