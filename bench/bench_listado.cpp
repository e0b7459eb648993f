// Speed of writing the bet listing (the window's "save the bets" and
// `zorvandia-cli calc --out`) for the largest imported system: every 5-number
// combination of 50 with stars 01 02, 2,118,760 lines "01 02 03 04 05 01 02",
// replaced safely into a temporary file.
//
// Baseline in the same run: importing the same file back (the ASCII import
// the listing is read by). After the runs it prints the time of each and the
// ratio listing / import (goal: at most about 1).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>

#include "bench/RecogedorTiempos.h"
#include "core/Combinatoria.h"
#include "core/Estado.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "files/ListadoApuestas.h"

using namespace zorvandia;

namespace {

QTemporaryDir& Carpeta() {
    static QTemporaryDir carpeta;
    return carpeta;
}

const QString& RutaListado() {
    static const QString ruta = Carpeta().filePath(QStringLiteral("listado.txt"));
    return ruta;
}

// The final bets: every combination of 50 in order, stars 1 and 2.
const std::vector<uint8_t>& Apuestas() {
    static const std::vector<uint8_t> apuestas = [] {
        std::vector<uint8_t> numeros;
        GenerarCombinaciones(50, 5, 5, numeros);
        std::vector<uint8_t> v;
        v.reserve(numeros.size() / 5 * kAnchoApuestaFinal);
        for (size_t i = 0; i < numeros.size(); i += 5) {
            v.insert(v.end(), numeros.begin() + static_cast<ptrdiff_t>(i),
                     numeros.begin() + static_cast<ptrdiff_t>(i + 5));
            v.insert(v.end(), {1, 2});
        }
        return v;
    }();
    return apuestas;
}

void BM_EscribirListado(benchmark::State& state) {
    QString error;
    for (auto _ : state) {
        if (!GuardarListadoApuestas(RutaListado(), Apuestas(), true, error, FinLinea::LF))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["lineas"] = static_cast<double>(Apuestas().size() / kAnchoApuestaFinal);
}

void BM_ImportarListado(benchmark::State& state) {
    int32_t leidas = 0;
    for (auto _ : state) {
        std::vector<uint8_t> destino;
        ContadoresASCII contadores;
        PlataformaGrabadora plataforma;
        leidas = ImportarASCII(RutaListado(), destino, true, contadores, kEspanol, plataforma);
        benchmark::DoNotOptimize(destino.data());
    }
    state.counters["apuestas"] = leidas;
}

BENCHMARK(BM_EscribirListado)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportarListado)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Apuestas();
    QString error;
    GuardarListadoApuestas(RutaListado(), Apuestas(), true, error, FinLinea::LF);
    RecogedorTiempos recogedor;
    benchmark::RunSpecifiedBenchmarks(&recogedor);
    const double escribir = recogedor.Segundos("BM_EscribirListado/iterations:5");
    const double importar = recogedor.Segundos("BM_ImportarListado/iterations:5");
    if (escribir > 0 && importar > 0)
        std::printf(
            "listing of 2,118,760 bets: %.3f s; import of it: %.3f s; ratio %.2f (goal <= ~1)\n",
            escribir, importar, escribir / importar);
    benchmark::Shutdown();
    return 0;
}
