// The engine against the literal transcription on randomized inputs: the same
// final bets in the same order, the same visiting order left behind, the same
// sequence of reports and stop requests, with 1, 2 and 8 worker threads, and
// with the bulk lowering of bounds at wrap-around on every system or only on
// large ones (as shipped).
#include <sstream>
#include <tuple>

#include "core/Hilos.h"
#include "engine/ReduccionPonderada.h"

#include "tests/engine/test_reduccion_apoyo.h"

namespace zorvandia::prueba {
namespace {

struct Caso {
    int n = 5;
    Estado estado;
    AjustesReduccion ajustes;
    ObservadorPrueba observador;
};

// Settings as a user could choose them, Aleatorio off; every run with cycles
// has a stop rule (after 1 to 4 cycles, or at an early stop request).
void AjustesAlAzar(Caso& caso, int32_t C, std::mt19937& rng) {
    auto dado = [&](int caras) { return static_cast<int>(rng() % caras); };
    AjustesReduccion& a = caso.ajustes;
    a.TipoReduccion = static_cast<int16_t>(dado(4));
    a.Porcentaje = static_cast<int16_t>(dado(2) ? 100 : (dado(5) ? 30 + dado(70) : dado(30)));
    a.ModoNumApuestas = dado(4) == 0;
    a.NumApuestasObjetivo = 1 + dado(std::max(1, C / 3));
    a.CiclosActivados = dado(5) < 3;
    a.Aleatorio = false;
    if (a.CiclosActivados) caso.observador.ciclosParaDetener = 1 + dado(4);
    if (dado(6) == 0) caso.observador.llamadaParaDetener = 1 + dado(40);
}

// Marked numbers: n distinct numbers of 1..50, ascending.
std::vector<uint8_t> NumerosAlAzar(int n, std::mt19937& rng) {
    std::vector<uint8_t> todos(50);
    for (int i = 0; i < 50; ++i) todos[i] = static_cast<uint8_t>(i + 1);
    std::shuffle(todos.begin(), todos.end(), rng);
    std::vector<uint8_t> numeros(todos.begin(), todos.begin() + n);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

std::string Describir(const Caso& caso) {
    const AjustesReduccion& a = caso.ajustes;
    std::ostringstream d;
    d << "n=" << caso.n << " C=" << caso.estado.NumApuestasCondicionadas()
      << " completo=" << caso.estado.SistemaCompleto << " tipo=" << a.TipoReduccion
      << " porcentaje=" << a.Porcentaje << " modo=" << a.ModoNumApuestas
      << " objetivo=" << a.NumApuestasObjetivo << " ciclos=" << a.CiclosActivados
      << " paradaCiclos=" << caso.observador.ciclosParaDetener
      << " paradaLlamada=" << caso.observador.llamadaParaDetener;
    return d.str();
}

void Comparar(const Caso& caso) {
    SCOPED_TRACE(Describir(caso));
    const Resultado motor = Ejecutar(false, caso.estado, caso.ajustes, caso.observador);
    const Resultado oraculo = Ejecutar(true, caso.estado, caso.ajustes, caso.observador);
    EsperarIguales(motor, oraculo);
    // Independent of the oracle: a system written at 100 % covers every
    // candidate under its guarantee.
    if (motor.devuelto > 0 && caso.ajustes.Porcentaje == 100 && !caso.ajustes.ModoNumApuestas) {
        EXPECT_TRUE(TodasCubiertas(motor.estado, 5 - caso.ajustes.TipoReduccion));
    }
}

// Every case runs with the worker-thread count of the parameter, and with the
// bulk lowering from one candidate on or from the default size.
class ReduccionModelo : public ::testing::TestWithParam<std::tuple<int32_t, bool>> {
  protected:
    void SetUp() override {
        FijarHilosProceso(std::get<0>(GetParam()));
        FijarRefrescoDesde(std::get<1>(GetParam()) ? 1 : 0);
    }
    void TearDown() override {
        FijarHilosProceso(0);
        FijarRefrescoDesde(0);
    }
};

INSTANTIATE_TEST_SUITE_P(Hilos, ReduccionModelo,
                         ::testing::Combine(::testing::Values(1, 2, 8), ::testing::Bool()));

TEST_P(ReduccionModelo, CoincideConLaTranscripcionHasta14Numeros) {
    std::mt19937 rng(20240611);
    for (int i = 0; i < 400; ++i) {
        Caso caso;
        caso.n = i % 4 ? 5 + static_cast<int>(rng() % 8) : 13 + static_cast<int>(rng() % 2);
        const std::vector<uint8_t> numeros = NumerosAlAzar(caso.n, rng);
        switch (rng() % 3) {
            case 0:  // the full system from zero
                caso.estado = EstadoCon(caso.n, TodasLasCombinaciones(caso.n), true, numeros);
                break;
            case 1:  // what a filter pass leaves
                caso.estado = EstadoCon(caso.n, Filtradas(caso.n, 0.1 + (rng() % 9) / 10.0, rng),
                                        false, numeros);
                break;
            default:  // every combination, imported: not known to be complete
                caso.estado = EstadoCon(caso.n, TodasLasCombinaciones(caso.n), false, numeros);
        }
        AjustesAlAzar(caso, caso.estado.NumApuestasCondicionadas(), rng);
        SCOPED_TRACE(i);
        Comparar(caso);
        if (HasFailure()) break;
    }
}

// From 25 numbers the weighted reduction finds candidates in the sorted key
// list and "3 (n-2)" turns sequential.
TEST_P(ReduccionModelo, CoincideConLaTranscripcionDesde25Numeros) {
    std::mt19937 rng(7);
    for (int i = 0; i < 60; ++i) {
        Caso caso;
        caso.n = 25 + static_cast<int>(rng() % 26);
        const int grupo = i % 2 ? 0 : 7 + static_cast<int>(rng() % 4);
        caso.estado =
            EstadoCon(caso.n, AlAzar(caso.n, 1 + static_cast<int>(rng() % 150), rng, grupo), false,
                      NumerosAlAzar(caso.n, rng));
        AjustesAlAzar(caso, caso.estado.NumApuestasCondicionadas(), rng);
        SCOPED_TRACE(i);
        Comparar(caso);
        if (HasFailure()) break;
    }
}

// The sequential reductions with a thousand candidates or more, where the
// stop request is looked at every 1000 positions.
TEST_P(ReduccionModelo, CoincideConLaTranscripcionEnLasSecuencialesGrandes) {
    std::mt19937 rng(99);
    for (int i = 0; i < 40; ++i) {
        Caso caso;
        const bool desde25 = i % 2;
        caso.n = desde25 ? 25 + static_cast<int>(rng() % 20) : 13 + static_cast<int>(rng() % 3);
        const std::vector<uint8_t> candidatas =
            desde25 ? AlAzar(caso.n, 1000 + static_cast<int>(rng() % 1500), rng)
                    : Filtradas(caso.n, caso.n == 13 ? 1.0 : 0.6, rng);
        caso.estado = EstadoCon(caso.n, candidatas, false, NumerosAlAzar(caso.n, rng));
        AjustesAlAzar(caso, caso.estado.NumApuestasCondicionadas(), rng);
        caso.ajustes.TipoReduccion = desde25 && i % 4 == 1 ? kGarantia3 : kGarantia2;
        SCOPED_TRACE(i);
        Comparar(caso);
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace zorvandia::prueba
