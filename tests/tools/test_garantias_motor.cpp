// The counting engine against the plain comparison of every case with every
// final bet, and its stop and holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "AyudaGarantias.h"
#include "core/Combinatoria.h"
#include "core/Hilos.h"
#include "tests/reference/ReferenciaGarantias.h"
#include "tools/GarantiasAcciones.h"
#include "tools/GarantiasMotor.h"

using namespace zorvandia;
using namespace zorvandia::prueba;

namespace {

// Adds nothing to the base observer. The tests below expect it to let the calculation finish with
// detenido false.
class SinParar : public ObservadorGarantias {};

// Stops at the first yield point.
class ParaEnseguida : public ObservadorGarantias {
  public:
    int pedidas = 0;
    // Pre-increment makes the very first request answer true while still counting it.
    bool Detenido() override { return ++pedidas > 0; }
};

// Shuffles a copy of the urn and keeps its first five numbers, sorted. The result has five
// distinct numbers when the urn has no repeats and at least five entries.
std::array<uint8_t, 5> CincoDe(std::mt19937& g, const std::vector<uint8_t>& urna) {
    std::vector<uint8_t> u = urna;
    std::shuffle(u.begin(), u.end(), g);
    std::array<uint8_t, 5> a{};
    std::copy_n(u.begin(), 5, a.begin());
    std::sort(a.begin(), a.end());
    return a;
}

// A random selection of n numbers of 1..50 with every reference set filled:
// imported bets of 1..50, the conditioned system a random part of the total
// system, and final bets mostly on the selection, some outside it, some repeated.
Estado EstadoAleatorio(std::mt19937& g, int n, int finales) {
    std::vector<uint8_t> bombo(50);
    for (int i = 0; i < 50; ++i) bombo[i] = static_cast<uint8_t>(i + 1);
    Estado e;
    std::shuffle(bombo.begin(), bombo.end(), g);
    // The first n numbers of the shuffled 1..50 become the selection, sorted ascending.
    e.NumerosBase.assign(bombo.begin(), bombo.begin() + n);
    std::sort(e.NumerosBase.begin(), e.NumerosBase.end());
    std::sort(bombo.begin(), bombo.end());
    e.NumNumeros = static_cast<int16_t>(n);

    std::vector<uint8_t> total;
    // t is the number of five-number combinations, stored five values each in total. About one in
    // three is kept for the conditioned set.
    const int32_t t = GenerarCombinaciones(static_cast<int16_t>(n), 5, 5, total);
    for (int32_t i = 0; i < t; ++i)
        if (g() % 3 == 0)
            e.ApuestasCondicionadas.insert(e.ApuestasCondicionadas.end(), &total[i * 5],
                                           &total[i * 5 + 5]);
    // Thirty imported bets drawn from all of 1..50, so they may fall outside the selection.
    for (int i = 0; i < 30; ++i) {
        const auto a = CincoDe(g, bombo);
        e.ApuestasImportadas.insert(e.ApuestasImportadas.end(), a.begin(), a.end());
    }
    e.NumApuestasImportadas = 30;
    for (int i = 0; i < finales; ++i) {
        // About one final bet in four comes from 1..50 rather than from the selection; every final
        // bet gets stars 1 and 2.
        const auto a = CincoDe(g, g() % 4 == 0 ? bombo : e.NumerosBase);
        e.ApuestasFinales.insert(e.ApuestasFinales.end(), a.begin(), a.end());
        e.ApuestasFinales.push_back(1);
        e.ApuestasFinales.push_back(2);
        if (g() % 8 == 0)
            e.ApuestasFinales.insert(e.ApuestasFinales.end(), e.ApuestasFinales.end() - 7,
                                     e.ApuestasFinales.end());
    }
    return e;
}

}  // namespace

TEST(GarantiasMotor, IgualQueLaComparacionLiteralEnCasosAleatorios) {
    // A fixed seed keeps every trial reproducible. n runs over 5..13 and the number of final bets
    // over 0..24, so the case with no final bets is covered.
    std::mt19937 g(20261213);
    SinParar observador;
    for (int prueba = 0; prueba < 40; ++prueba) {
        const int n = 5 + static_cast<int>(g() % 9);
        const Estado e = EstadoAleatorio(g, n, static_cast<int>(g() % 25));
        for (int nivel = 0; nivel <= 5; ++nivel) {
            SCOPED_TRACE(testing::Message()
                         << "prueba " << prueba << " n " << n << " nivel " << nivel);
            EsperarIguales(CalcularGarantias(e, SistemaReferencia::Total, nivel, e.ApuestasFinales,
                                             observador),
                           referencia::GarantiasLiteral(e, SistemaReferencia::Total, nivel,
                                                        e.ApuestasFinales));
        }
        // The imported and conditioned sets are checked at level 5 only.
        for (auto s : {SistemaReferencia::Importado, SistemaReferencia::Condicionado}) {
            SCOPED_TRACE(testing::Message() << "prueba " << prueba << " sistema " << int(s));
            EsperarIguales(CalcularGarantias(e, s, 5, e.ApuestasFinales, observador),
                           referencia::GarantiasLiteral(e, s, 5, e.ApuestasFinales));
        }
    }
}

// Level 0 ("all") must produce the same result as level 5. C(8,5) = 56 cases.
TEST(GarantiasMotor, TodasTomaLosCasosDelNivel5) {
    const Estado e = EstadoConNumeros(8);
    const auto finales = Finales({{1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}});
    SinParar o;
    const ResultadoGarantias todas = CalcularGarantias(e, SistemaReferencia::Total, 0, finales, o);
    EsperarIguales(todas, CalcularGarantias(e, SistemaReferencia::Total, 5, finales, o));
    EXPECT_EQ(todas.casos, 56);
}

// C(20,5) = 15,504 cases, so stopping at the first yield must leave the count strictly between 0
// and that total.
TEST(GarantiasMotor, LaPeticionDeParadaAcortaElRecorrido) {
    const Estado e = EstadoConNumeros(20);  // 15,504 cases
    ParaEnseguida o;
    const ResultadoGarantias r =
        CalcularGarantias(e, SistemaReferencia::Total, 5, Finales({{1, 2, 3, 4, 5}}), o);
    EXPECT_TRUE(r.detenido);
    // The request is made exactly once, so the engine stops at the first true answer.
    EXPECT_EQ(o.pedidas, 1);
    EXPECT_GT(r.casos, 0);
    EXPECT_LT(r.casos, 15504);
    EXPECT_DOUBLE_EQ(r.porcentajes[0], 100.0);  // of the cases examined
}

// Seven numbers, one final bet 1..5: the cases holding 6 and 7 share only
// three numbers with it, the others four or five.
TEST(GarantiasMotor, AgujerosDeUnSistemaConocido) {
    const Estado e = EstadoConNumeros(7);
    const auto finales = Finales({{1, 2, 3, 4, 5}});
    SinParar o;
    // Starts true so the later expectation shows the call really writes false.
    bool detenido = true;
    struct Caso {
        int debajoDe;
        size_t agujeros;
    };
    // Each case is {threshold, expected holes}: all 21 cases, 20 below 5 (everything but 1..5),
    // the 10 holding 6 and 7 below 4, and none below 3.
    for (const Caso c : {Caso{kTodosLosCasos, 21}, Caso{5, 20}, Caso{4, 10}, Caso{3, 0}}) {
        SCOPED_TRACE(c.debajoDe);
        const auto filas =
            AgujerosGarantias(e, SistemaReferencia::Total, 5, finales, c.debajoDe, o, detenido);
        EXPECT_FALSE(detenido);
        // Each hole is seven values: five numbers, then stars 1 and 2.
        ASSERT_EQ(filas.size(), c.agujeros * 7);
        std::vector<uint8_t> numeros;
        for (size_t f = 0; f < filas.size(); f += 7) {
            numeros.insert(numeros.end(), &filas[f], &filas[f + 5]);
            EXPECT_EQ(filas[f + 5], 1);
            EXPECT_EQ(filas[f + 6], 2);
        }
        EXPECT_EQ(numeros,
                  referencia::AgujerosLiteral(e, SistemaReferencia::Total, 5, finales, c.debajoDe));
        if (c.debajoDe == 4)
            for (size_t f = 0; f < numeros.size(); f += 5) {
                // Sorted holes below 4 always end in 6 7, because those are the cases sharing only
                // three numbers with 1..5.
                EXPECT_EQ(numeros[f + 3], 6);
                EXPECT_EQ(numeros[f + 4], 7);
            }
    }
    ParaEnseguida parar;
    const Estado grande = EstadoConNumeros(20);
    // Below 6 every case would be a hole, so the empty result shows that a stop discards the
    // partial list.
    EXPECT_TRUE(AgujerosGarantias(grande, SistemaReferencia::Total, 5, finales, 6, parar, detenido)
                    .empty());
    EXPECT_TRUE(detenido);
}

// Records the progress reports and stops at the third yield point.
class ParaALaTercera : public ObservadorGarantias {
  public:
    std::vector<int32_t> informes;
    int pedidas = 0;
    void Progreso(int32_t p) override { informes.push_back(p); }
    // Answers false on the first two requests and true on the third.
    bool Detenido() override { return ++pedidas == 3; }
};

// The cases are counted a slice per worker thread: results, holes in their
// order, reports and stop point are the same whatever the thread count.
class GarantiasHilos : public ::testing::TestWithParam<int32_t> {
  protected:
    // Sets the worker thread count for the whole test; TearDown passes 0 so later tests are not
    // left with this count.
    void SetUp() override { FijarHilosProceso(GetParam()); }
    void TearDown() override { FijarHilosProceso(0); }
};

TEST_P(GarantiasHilos, MismoResultadoQueLaComparacionLiteral) {
    std::mt19937 g(25);
    // Twenty-four numbers give C(24,5) = 42,504 cases, enough to be split among up to eight
    // threads.
    const Estado e = EstadoAleatorio(g, 24, 60);  // 42,504 cases of five numbers
    SinParar o;
    for (int nivel : {3, 5}) {
        SCOPED_TRACE(nivel);
        EsperarIguales(
            CalcularGarantias(e, SistemaReferencia::Total, nivel, e.ApuestasFinales, o),
            referencia::GarantiasLiteral(e, SistemaReferencia::Total, nivel, e.ApuestasFinales));
    }
    bool detenido = true;
    const auto agujeros =
        AgujerosGarantias(e, SistemaReferencia::Total, 5, e.ApuestasFinales, 3, o, detenido);
    std::vector<uint8_t> numeros;
    for (size_t f = 0; f < agujeros.size(); f += 7)
        numeros.insert(numeros.end(), &agujeros[f], &agujeros[f + 5]);
    EXPECT_FALSE(detenido);
    EXPECT_FALSE(numeros.empty());
    EXPECT_EQ(numeros,
              referencia::AgujerosLiteral(e, SistemaReferencia::Total, 5, e.ApuestasFinales, 3));

    ParaALaTercera parar;
    const ResultadoGarantias r =
        CalcularGarantias(e, SistemaReferencia::Total, 5, e.ApuestasFinales, parar);
    EXPECT_TRUE(r.detenido);
    // Stopping on the third request after 3 × 4096 cases shows a request is made every 4096 cases,
    // whatever the thread count.
    EXPECT_EQ(r.casos, 3 * 4096);
    // The reports are truncated percentages of 42,504: 4096 gives 9.6 → 9, 8192 gives 19.3 → 19,
    // 12288 gives 28.9 → 28. One report comes before each request, the third included.
    EXPECT_EQ(parar.informes, (std::vector<int32_t>{9, 19, 28}));
}

// Runs each test with 1, 2 and 8 worker threads.
INSTANTIATE_TEST_SUITE_P(Hilos, GarantiasHilos, ::testing::Values(1, 2, 8));
