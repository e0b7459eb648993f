// Documented behaviours of the reduction checked on both the engine and the
// literal transcription: the first k candidates under "5 (n)" below 100 %, one
// bet for 6 numbers under "4 (n-1)", cycles that cannot improve, stops while
// weighing and between cycles, the number-of-bets limit.
#include "tests/engine/test_reduccion_apoyo.h"

namespace zorvandia::prueba {
namespace {

// Names the run in traces: "literal" for the transcription, "motor" for the engine.
const char* Nombre(bool referencia) {
    return referencia ? "literal" : "motor";
}

// Only the guarantee, percentage and cycle switch are set; every other field keeps its
// AjustesReduccion default.
AjustesReduccion Ajustes(int16_t tipo, int16_t porcentaje, bool ciclos) {
    AjustesReduccion a;
    a.TipoReduccion = tipo;
    a.Porcentaje = porcentaje;
    a.CiclosActivados = ciclos;
    return a;
}

// ApuestasFinales stores 7 bytes per bet; keeping the first 5 of each row makes it comparable with
// the 5-byte candidate rows, e.g. {1,2,3,4,5,0,0} gives {1,2,3,4,5}.
std::vector<uint8_t> Filas(const std::vector<uint8_t>& finales) {
    std::vector<uint8_t> numeros;
    for (size_t f = 0; f < finales.size(); f += 7)
        numeros.insert(numeros.end(), finales.begin() + f, finales.begin() + f + 5);
    return numeros;
}

TEST(ReduccionCasos, CincoBajoCienTomaLasPrimerasCandidatas) {
    std::mt19937 rng(5);
    const struct {
        Estado estado;
        int16_t porcentaje;
    } casos[] = {{EstadoCompleto(8), 30},
                 {EstadoCompleto(9), 1},
                 {EstadoCompleto(7), 99},
                 {EstadoCon(10, Filtradas(10, 0.3, rng), false), 57}};
    for (const auto& caso : casos) {
        const int32_t C = caso.estado.NumApuestasCondicionadas();
        int32_t k = 1;
        while (static_cast<int32_t>(double(k) / C * 100) < caso.porcentaje) ++k;
        for (bool referencia : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << Nombre(referencia) << " C=" << C << " P=" << caso.porcentaje);
            const Resultado r =
                Ejecutar(referencia, caso.estado, Ajustes(kGarantia5, caso.porcentaje, false), {});
            EXPECT_EQ(r.devuelto, k);
            // The numbers are 1..n here, so candidate indices and written numbers coincide and the
            // system must be the first k candidates in their lexicographic order.
            EXPECT_EQ(Filas(r.estado.ApuestasFinales),
                      std::vector<uint8_t>(caso.estado.ApuestasCondicionadas.begin(),
                                           caso.estado.ApuestasCondicionadas.begin() + 5 * k));
        }
    }
}

TEST(ReduccionCasos, SeisNumerosConCuatroDanUnaApuestaYTerminan) {
    for (bool referencia : {false, true}) {
        SCOPED_TRACE(Nombre(referencia));
        // Cycles on and no stop request: the run ends by itself.
        const Resultado r =
            Ejecutar(referencia, EstadoCompleto(6), Ajustes(kGarantia4, 100, true), {});
        // Every 5-subset of 1..6 misses one number, so it shares at least four with 1..5 and that
        // single bet covers all six candidates; the last two bytes of the row stay 0.
        EXPECT_EQ(r.devuelto, 1);
        EXPECT_EQ(r.estado.ApuestasFinales, (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0}));
        // The whole report sequence is fixed: no Analizando, one stop request answered false, and
        // the 1-bet best reported after cycle 1 before the closing P(0).
        EXPECT_EQ(
            r.observador.eventos,
            (std::vector<Evento>{
                {'P', 0}, {'T', 0, 0}, {'P', 100}, {'D', 1}, {'T', 0, 1}, {'M', 1, 1}, {'P', 0}}));
    }
}

// In the weighted reduction a cycle that reaches the best size stops
// choosing: it asked for the stop request once per bet chosen before that
// (best - 1 times), reports no better system and leaves the best result.
TEST(ReduccionCasos, UnCicloQueAlcanzaElMejorTamanoNoSigueEligiendo) {
    const struct {
        int n;
        int16_t tipo;
    } casos[] = {{7, kGarantia5}, {9, kGarantia4}, {11, kGarantia3}, {13, kGarantia4}};
    for (const auto& caso : casos) {
        for (bool referencia : {false, true}) {
            SCOPED_TRACE(testing::Message() << Nombre(referencia) << " n=" << caso.n);
            ObservadorPrueba detener;
            // The run ends at the first stop request after four completed cycles.
            detener.ciclosParaDetener = 4;
            const Resultado r = Ejecutar(referencia, EstadoCompleto(caso.n),
                                         Ajustes(caso.tipo, 100, true), detener);
            const std::vector<Evento>& ev = r.observador.eventos;
            // mejor is the smallest size reported so far; preguntas counts stop requests since the
            // last cycle report.
            int32_t mejor = 0, preguntas = 0, sinMejora = 0;
            for (size_t i = 0; i < ev.size(); ++i) {
                if (ev[i].tipo == 'D') ++preguntas;
                if (ev[i].tipo == 'M') {
                    EXPECT_TRUE(mejor == 0 || ev[i].a < mejor);
                    mejor = static_cast<int32_t>(ev[i].a);
                }
                if (ev[i].tipo != 'T') continue;
                const bool mejora = i + 1 < ev.size() && ev[i + 1].tipo == 'M';
                // Reports with a cycle value below 2 are left out; a later cycle not followed at
                // once by MejorEncontrado is one that reached the best size.
                if (ev[i].b >= 2 && !mejora) {
                    ++sinMejora;
                    EXPECT_EQ(preguntas, mejor - 1);
                }
                preguntas = 0;
            }
            // At least one such cycle must occur, or the check above never ran.
            EXPECT_GT(sinMejora, 0);
            EXPECT_EQ(r.devuelto, mejor);
            EXPECT_EQ(r.estado.NumApuestasFinales(), mejor);
            // The result kept is the last best reported, and it still gives every candidate 5 -
            // tipo shared numbers with some bet.
            EXPECT_TRUE(TodasCubiertas(r.estado, 5 - caso.tipo));
        }
    }
}

TEST(ReduccionCasos, DetenerMientrasSePesaDejaLasApuestasFinales) {
    std::mt19937 rng(3);
    // Keeping 90 % of the 1287 combinations of 13 numbers leaves about 1158 candidates; the
    // assertion below secures the 800 that the expected progress report is computed from.
    Estado entrada = EstadoCon(13, Filtradas(13, 0.9, rng), false);
    // A final row present before the run, which a stop while weighing must leave as it was.
    entrada.ApuestasFinales = {1, 2, 3, 4, 5, 6, 7};
    const int32_t C = entrada.NumApuestasCondicionadas();
    ASSERT_GE(C, 800);
    for (int16_t tipo : {kGarantia5, kGarantia4, kGarantia3}) {
        for (bool referencia : {false, true}) {
            SCOPED_TRACE(testing::Message() << Nombre(referencia) << " tipo=" << tipo);
            ObservadorPrueba detener;
            // The very first stop request is answered true.
            detener.llamadaParaDetener = 1;
            const Resultado r = Ejecutar(referencia, entrada, Ajustes(tipo, 100, true), detener);
            EXPECT_EQ(r.devuelto, 0);
            EXPECT_EQ(r.estado.ApuestasFinales, entrada.ApuestasFinales);
            // Analizando, one progress report at 800 of C in whole percent, the stop, a cycle-0
            // report and the closing P(0): e.g. C = 1000 gives P(80).
            EXPECT_EQ(r.observador.eventos,
                      (std::vector<Evento>{{'A'},
                                           {'P', static_cast<int32_t>(800.0 / C * 100)},
                                           {'D', 1},
                                           {'T', 0, 0},
                                           {'P', 0}}));
        }
    }
}

TEST(ReduccionCasos, NumeroDeApuestasSinCiclosNoPasaDelObjetivo) {
    std::mt19937 rng(11);
    const Estado estados[] = {EstadoCompleto(11), EstadoCon(12, Filtradas(12, 0.5, rng), false),
                              EstadoCon(30, AlAzar(30, 400, rng, 12), false)};
    for (const Estado& estado : estados) {
        for (int16_t tipo : {kGarantia5, kGarantia4, kGarantia3, kGarantia2}) {
            for (int32_t objetivo : {1, 3, 10}) {
                for (bool referencia : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << Nombre(referencia) << " n=" << estado.NumNumeros
                                 << " tipo=" << tipo << " objetivo=" << objetivo);
                    AjustesReduccion a = Ajustes(tipo, 100, false);
                    a.ModoNumApuestas = true;
                    a.NumApuestasObjetivo = objetivo;
                    const Resultado r = Ejecutar(referencia, estado, a, {});
                    EXPECT_GE(r.devuelto, 1);
                    // Without cycles the target is a ceiling: at least one bet, never more than
                    // asked, and the return value matches the rows written.
                    EXPECT_LE(r.devuelto, objetivo);
                    EXPECT_EQ(r.estado.NumApuestasFinales(), r.devuelto);
                }
            }
        }
    }
}

// With cycles on, the sequential reduction yields and looks at the stop
// request at the end of every cycle: a cycle abandoned before its 1000th
// position would otherwise run on without ever seeing it.
TEST(ReduccionCasos, LaSecuencialAtiendeLaParadaAlFinalDeCadaCiclo) {
    for (int16_t porcentaje : {100, 90}) {
        for (bool referencia : {false, true}) {
            SCOPED_TRACE(testing::Message() << Nombre(referencia) << " P=" << porcentaje);
            ObservadorPrueba detener;
            // Stop requests turn true once six cycles have completed.
            detener.ciclosParaDetener = 6;
            const Resultado r = Ejecutar(referencia, EstadoCompleto(13),
                                         Ajustes(kGarantia2, porcentaje, true), detener);
            // Exactly six cycle reports means the request was seen at the end of the sixth cycle
            // and not one later.
            EXPECT_EQ(r.observador.Contar('T'), 6);
            const auto& ev = r.observador.eventos;
            ASSERT_GE(ev.size(), 4u);
            const auto ultimoCiclo =
                std::find_if(ev.rbegin(), ev.rend(), [](const Evento& e) { return e.tipo == 'T'; });
            EXPECT_EQ(ultimoCiclo->b, 6);
            EXPECT_EQ(std::distance(ev.rbegin(), ultimoCiclo), 3);  // P(0), D, final P(0)
        }
    }
}

TEST(ReduccionCasos, ConOrdenesAlAzarCubreTodasLasCandidatas) {
    for (int16_t tipo : {kGarantia4, kGarantia3, kGarantia2}) {
        SCOPED_TRACE(tipo);
        AjustesReduccion a = Ajustes(tipo, 100, true);
        a.Aleatorio = true;
        ObservadorPrueba detener;
        detener.ciclosParaDetener = 3;
        // Only the engine runs here: with Aleatorio set, the check is more than one bet and full
        // coverage, not equality with the transcription.
        const Resultado r = Ejecutar(false, EstadoCompleto(12), a, detener);
        EXPECT_GT(r.devuelto, 1);
        EXPECT_TRUE(TodasCubiertas(r.estado, 5 - tipo));
    }
}

}  // namespace
}  // namespace zorvandia::prueba
