// Speed of writing the bet listing (the window's "save the bets" and
// `zorvandia-cli calc --out`) for the largest imported system: every 5-number
// combination of 50 with stars 01 02, 2,118,760 lines "01 02 03 04 05 01 02",
// replaced safely into a temporary file.
//
// Baseline in the same run: importing the same file back (the ASCII import
// the listing is read by). After the runs it prints the time of each and the
// ratio listing / import (goal: at most about 1).
//
// The same bets as one JSON object (`zorvandia-cli generate --json`): streamed
// by EscribirJsonConApuestas against building the whole QJsonDocument first,
// the command line's former way; the growth of the peak resident memory of
// each is printed (the streamed case runs first, so its peak is its own).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/RecogedorTiempos.h"
#include "core/Combinatoria.h"
#include "core/Estado.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/EscrituraSegura.h"
#include "files/ImportarASCII.h"
#include "files/JsonApuestas.h"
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
        leidas =
            ImportarASCII(RutaListado(), destino, true, contadores, Idioma::Espanol, plataforma);
        benchmark::DoNotOptimize(destino.data());
    }
    state.counters["apuestas"] = leidas;
}

// Peak resident memory of the process so far, in MB.
double PicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

double g_picoAntes = 0, g_picoFlujo = 0, g_picoDocumento = 0;

QJsonObject Cabecera() {
    const auto n = static_cast<qint64>(Apuestas().size() / kAnchoApuestaFinal);
    return {{QStringLiteral("count"), n}, {QStringLiteral("total"), n}};
}

void BM_JsonEnFlujo(benchmark::State& state) {
    const QString ruta = Carpeta().filePath(QStringLiteral("flujo.json"));
    for (auto _ : state) {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) ||
            !EscribirJsonConApuestas(f, Cabecera(), QStringLiteral("bets"), Apuestas()))
            state.SkipWithError("write failed");
    }
    g_picoFlujo = PicoMB();
}

void BM_JsonDocumento(benchmark::State& state) {
    const QString ruta = Carpeta().filePath(QStringLiteral("documento.json"));
    for (auto _ : state) {
        QJsonObject j = Cabecera();
        QJsonArray a;
        const std::vector<uint8_t>& v = Apuestas();
        for (size_t i = 0; i + kAnchoApuestaFinal <= v.size(); i += kAnchoApuestaFinal) {
            QJsonArray b;
            for (int k = 0; k < kAnchoApuestaFinal; ++k) b.append(v[i + static_cast<size_t>(k)]);
            a.append(b);
        }
        j[QStringLiteral("bets")] = a;
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) ||
            !EscribirTodo(f, QJsonDocument(j).toJson(QJsonDocument::Compact)))
            state.SkipWithError("write failed");
    }
    g_picoDocumento = PicoMB();
}

BENCHMARK(BM_EscribirListado)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportarListado)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_JsonEnFlujo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JsonDocumento)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Apuestas();
    QString error;
    GuardarListadoApuestas(RutaListado(), Apuestas(), true, error, FinLinea::LF);
    RecogedorTiempos recogedor;
    g_picoAntes = PicoMB();
    benchmark::RunSpecifiedBenchmarks(&recogedor);
    const double escribir = recogedor.Segundos("BM_EscribirListado/iterations:5");
    const double importar = recogedor.Segundos("BM_ImportarListado/iterations:5");
    if (escribir > 0 && importar > 0)
        std::printf(
            "listing of 2,118,760 bets: %.3f s; import of it: %.3f s; ratio %.2f (goal <= ~1)\n",
            escribir, importar, escribir / importar);
    const double flujo = recogedor.Segundos("BM_JsonEnFlujo/iterations:3");
    const double documento = recogedor.Segundos("BM_JsonDocumento/iterations:1");
    if (flujo > 0 && documento > 0)
        std::printf(
            "JSON of 2,118,760 bets: streamed %.3f s, +%.0f MB peak; whole document "
            "%.3f s, +%.0f MB peak; time ratio %.1fx\n",
            flujo, g_picoFlujo - g_picoAntes, documento, g_picoDocumento - g_picoAntes,
            documento / flujo);
    std::printf("single-threaded: the worker-thread setting does not apply\n");
    benchmark::Shutdown();
    return 0;
}
