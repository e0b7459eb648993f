// The optimizer: every system it returns is checked by an independent count
// of each candidate's best hit count (full and filtered candidates, the three
// guarantees, 100 % and below); it shrinks systems the one-pass reduction
// leaves too large; it repeats itself for a seed and a thread count; a stop
// keeps a valid system; the reading of the final system back into
// candidates; the coverage's move evaluations against a recount; the grouped
// starting systems.
#include <set>

#include "core/Combinatoria.h"
#include "engine/Optimizador.h"
#include "engine/OptimizadorCobertura.h"
#include "engine/OptimizadorInicio.h"
#include "tests/engine/CoberturaIndependiente.h"
#include "tests/engine/test_reduccion_apoyo.h"

namespace zorvandia::prueba {
namespace {

struct CasoOptimizador {
    const char* nombre;
    int n;
    int16_t tipo;
    double conservar;     // share of the combinations kept as candidates; 1 = full system
    int16_t porcentaje;   // of the reduction
    int32_t numApuestas;  // > 0: the reduction aims at this many bets instead
};

void PrintTo(const CasoOptimizador& c, std::ostream* os) {
    *os << c.nombre;
}

Estado Candidatas(const CasoOptimizador& c) {
    if (c.conservar >= 1) return EstadoCompleto(c.n);
    std::mt19937 rng(static_cast<uint32_t>(c.n * 100 + c.tipo));
    return EstadoCon(c.n, Filtradas(c.n, c.conservar, rng), false);
}

// The reduction's one pass, as the starting system of the optimizer.
std::vector<int32_t> Reducido(Estado& e, const CasoOptimizador& c) {
    AjustesReduccion a;
    a.TipoReduccion = c.tipo;
    a.Porcentaje = c.porcentaje;
    a.CiclosActivados = false;
    a.ModoNumApuestas = c.numApuestas > 0;
    a.NumApuestasObjetivo = std::max(c.numApuestas, 1);
    ObservadorPrueba o;
    Reducir(e, a, o);
    std::vector<int32_t> inicial;
    EXPECT_TRUE(CandidatasDeFinales(e, inicial));
    return inicial;
}

AjustesOptimizador PorMovimientos(int16_t tipo, int64_t movimientos, uint32_t semilla = 1234) {
    AjustesOptimizador a;
    a.TipoReduccion = tipo;
    a.segundos = 0;
    a.maxMovimientos = movimientos;
    a.semilla = semilla;
    a.hilos = 1;
    return a;
}

class OptimizadorCobertura : public testing::TestWithParam<CasoOptimizador> {};

TEST_P(OptimizadorCobertura, NuncaPierdeLaGarantia) {
    const CasoOptimizador& c = GetParam();
    Estado e = Candidatas(c);
    const std::vector<int32_t> inicial = Reducido(e, c);
    const int comunes = 5 - c.tipo;
    const int32_t antes = CubiertasIndependiente(e, inicial, comunes);

    ObservadorPrueba o;
    const ResultadoOptimizacion r = Optimizar(e, inicial, PorMovimientos(c.tipo, 20000), o);

    EXPECT_EQ(r.cubiertas, antes);
    EXPECT_EQ(r.inicial, static_cast<int32_t>(inicial.size()));
    EXPECT_LE(r.apuestas.size(), inicial.size());
    EXPECT_GE(CubiertasIndependiente(e, r.apuestas, comunes), antes);
    // Bets are candidates, without repeats.
    const std::set<int32_t> distintas(r.apuestas.begin(), r.apuestas.end());
    EXPECT_EQ(distintas.size(), r.apuestas.size());
    for (int32_t a : r.apuestas) EXPECT_TRUE(a >= 0 && a < e.NumApuestasCondicionadas());
    // Every smaller system found was reported, the last one being the result.
    const auto& ev = o.eventos;
    const auto ultimo =
        std::find_if(ev.rbegin(), ev.rend(), [](const Evento& x) { return x.tipo == 'M'; });
    if (r.Mejorado()) {
        ASSERT_NE(ultimo, ev.rend());
        EXPECT_EQ(ultimo->a, static_cast<int64_t>(r.apuestas.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OptimizadorCobertura,
    testing::Values(CasoOptimizador{"completo12_cuatro", 12, kGarantia4, 1, 100, 0},
                    CasoOptimizador{"completo14_tres", 14, kGarantia3, 1, 100, 0},
                    CasoOptimizador{"completo16_dos", 16, kGarantia2, 1, 100, 0},
                    CasoOptimizador{"filtrado15_cuatro", 15, kGarantia4, 0.4, 100, 0},
                    CasoOptimizador{"filtrado16_tres", 16, kGarantia3, 0.3, 100, 0},
                    CasoOptimizador{"filtrado18_dos", 18, kGarantia2, 0.2, 100, 0},
                    CasoOptimizador{"filtrado26_tres_secuencial", 26, kGarantia3, 0.05, 100, 0},
                    CasoOptimizador{"completo13_cuatro_al_80", 13, kGarantia4, 1, 80, 0},
                    CasoOptimizador{"filtrado14_tres_al_60", 14, kGarantia3, 0.5, 60, 0},
                    CasoOptimizador{"filtrado17_dos_al_90", 17, kGarantia2, 0.3, 90, 0},
                    CasoOptimizador{"completo12_cuatro_5_apuestas", 12, kGarantia4, 1, 100, 5}),
    [](const testing::TestParamInfo<CasoOptimizador>& i) { return std::string(i.param.nombre); });

TEST(Optimizador, EncogeLoQueLaReduccionDejaGrande) {
    // One pass of the reduction gives 42 bets for 12 numbers "4 (n-1)" and 12
    // for 20 numbers "2 (n-3)"; far fewer are enough.
    const struct {
        int n;
        int16_t tipo;
        int32_t reducida, alcanzable;
    } casos[] = {{12, kGarantia4, 42, 38}, {20, kGarantia2, 12, 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " numbers, guarantee " << c.tipo);
        Estado e = EstadoCompleto(c.n);
        const std::vector<int32_t> inicial = Reducido(e, {"", c.n, c.tipo, 1, 100, 0});
        ASSERT_EQ(static_cast<int32_t>(inicial.size()), c.reducida);
        ObservadorPrueba o;
        const ResultadoOptimizacion r = Optimizar(e, inicial, PorMovimientos(c.tipo, 20000), o);
        EXPECT_TRUE(r.Mejorado());
        EXPECT_LE(static_cast<int32_t>(r.apuestas.size()), c.alcanzable);
        EXPECT_EQ(CubiertasIndependiente(e, r.apuestas, 5 - c.tipo), e.NumApuestasCondicionadas());
    }
}

TEST(Optimizador, LaMismaSemillaDaElMismoSistema) {
    Estado e = EstadoCompleto(13);
    const std::vector<int32_t> inicial = Reducido(e, {"", 13, kGarantia4, 1, 100, 0});
    ObservadorPrueba o1, o2;
    const auto a = Optimizar(e, inicial, PorMovimientos(kGarantia4, 30000, 77), o1);
    const auto b = Optimizar(e, inicial, PorMovimientos(kGarantia4, 30000, 77), o2);
    EXPECT_EQ(a.apuestas, b.apuestas);
    EXPECT_EQ(a.movimientos, 30000);
}

// The library's budgets rest on this: a chain's path does not depend on what
// stops it, so the moves a timed run made, given as a budget, give its very
// system, and a larger budget one no larger.
TEST(Optimizador, UnaCorridaConTiempoSeRepiteConSusMovimientos) {
    Estado e = EstadoCompleto(13);
    const std::vector<int32_t> inicial = Reducido(e, {"", 13, kGarantia4, 1, 100, 0});
    AjustesOptimizador tiempo = PorMovimientos(kGarantia4, 0);
    tiempo.segundos = 0.3;
    tiempo.segundosDeCPU = true;
    ObservadorPrueba o1, o2, o3;
    const auto cronometrada = Optimizar(e, inicial, tiempo, o1);
    ASSERT_GT(cronometrada.movimientos, 0);
    const auto igual =
        Optimizar(e, inicial, PorMovimientos(kGarantia4, cronometrada.movimientos), o2);
    EXPECT_EQ(igual.apuestas, cronometrada.apuestas);
    const auto doble =
        Optimizar(e, inicial, PorMovimientos(kGarantia4, 2 * cronometrada.movimientos), o3);
    EXPECT_LE(doble.apuestas.size(), cronometrada.apuestas.size());
    EXPECT_EQ(CubiertasIndependiente(e, doble.apuestas, 4), e.NumApuestasCondicionadas());
}

TEST(Optimizador, VariasCadenasRepitenElResultadoYLoValidan) {
    // 16 numbers "3 (n-2)" from a filtered start: no grouped start, so the
    // chains alone shrink it.
    const CasoOptimizador c{"", 16, kGarantia3, 0.5, 100, 0};
    Estado e = Candidatas(c);
    const std::vector<int32_t> inicial = Reducido(e, c);
    AjustesOptimizador a = PorMovimientos(kGarantia3, 20000, 91);
    a.hilos = 3;
    ObservadorPrueba o1, o2;
    const auto r1 = Optimizar(e, inicial, a, o1);
    const auto r2 = Optimizar(e, inicial, a, o2);
    EXPECT_EQ(r1.apuestas, r2.apuestas);
    EXPECT_EQ(r1.movimientos, 3 * 20000);
    EXPECT_TRUE(r1.Mejorado());
    EXPECT_EQ(CubiertasIndependiente(e, r1.apuestas, 3), r1.cubiertas);
    // Each chain is a search of its own: the first one alone is the one-thread run.
    a.hilos = 1;
    ObservadorPrueba o3;
    const auto solo = Optimizar(e, inicial, a, o3);
    EXPECT_LE(r1.apuestas.size(), solo.apuestas.size());
}

// The grouped start on full systems: 20 numbers "3 (n-2)" start from two
// groups (11 and 9 numbers) whose triples are all covered, far below what
// the reduction gives (42 bets): 20 + 12 bets when the best of the group
// annealings is kept (a single annealing of 11 numbers often ends at 21).
TEST(Optimizador, InicioPorGruposBajaDeLaReduccion) {
    Estado e = EstadoCompleto(20);
    const std::vector<int32_t> inicial = Reducido(e, {"", 20, kGarantia3, 1, 100, 0});
    ObservadorPrueba o;
    const auto r = Optimizar(e, inicial, PorMovimientos(kGarantia3, 2000), o);
    EXPECT_EQ(inicial.size(), 42u);
    EXPECT_LE(r.apuestas.size(), 32u);
    EXPECT_EQ(CubiertasIndependiente(e, r.apuestas, 3), e.NumApuestasCondicionadas());
}

// The group annealings shared out among threads give the start one thread
// gives.
TEST(Optimizador, InicioPorGruposIgualConVariosHilos) {
    const struct { int n, t; } casos[] = {{13, 3}, {12, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " numbers, " << c.t << " in common");
        const std::vector<uint64_t> uno = InicioPorGrupos(c.n, c.t, 9, {}, 1);
        ASSERT_FALSE(uno.empty());
        EXPECT_EQ(InicioPorGrupos(c.n, c.t, 9, {}, 3), uno);
    }
}

// Every grouped start covers every combination of its numbers (checked number
// by number on the masks), and a group covering covers every t-subset.
TEST(Optimizador, InicioPorGruposCubreTodo) {
    const struct { int n, t; } casos[] = {{8, 3}, {13, 3}, {21, 3}, {9, 2}, {14, 2}, {24, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " numbers, " << c.t << " in common");
        const std::vector<uint64_t> sistema = InicioPorGrupos(c.n, c.t, 5);
        ASSERT_FALSE(sistema.empty());
        std::vector<uint8_t> tabla;
        GenerarCombinaciones(static_cast<int16_t>(c.n), 5, 5, tabla);
        int32_t sinCubrir = 0;
        for (std::size_t f = 0; f < tabla.size(); f += 5) {
            int mejor = 0;
            for (uint64_t b : sistema) {
                int comunes = 0;
                for (std::size_t p = 0; p < 5; ++p) comunes += (b >> (tabla[f + p] - 1)) & 1;
                mejor = std::max(mejor, comunes);
            }
            sinCubrir += mejor < c.t;
        }
        EXPECT_EQ(sinCubrir, 0);
        for (uint64_t b : sistema) {
            EXPECT_EQ(__builtin_popcountll(b), 5);
            EXPECT_LT(b, uint64_t{1} << c.n);
        }
    }
    // The three-number covering of 10 numbers: every triple in some bet.
    const std::vector<uint64_t> diez = CubrirSubconjuntos(10, 3, 1, 300000);
    for (int x = 0; x < 10; ++x)
        for (int y = x + 1; y < 10; ++y)
            for (int z = y + 1; z < 10; ++z) {
                const uint64_t trio = uint64_t{1} << x | uint64_t{1} << y | uint64_t{1} << z;
                EXPECT_TRUE(std::any_of(diez.begin(), diez.end(),
                                        [&](uint64_t b) { return (b & trio) == trio; }))
                    << x << " " << y << " " << z;
            }
    // No covering of the 120 triples by blocks of 10 triples can beat the
    // Schönheim bound, 14.
    EXPECT_GE(diez.size(), 14u);
    EXPECT_LE(diez.size(), 17u);
}

// The coverage's predictions (one-number swaps and whole replacements, with
// weights) against a recount of the weight left uncovered.
TEST(Optimizador, CambiosPrevistosComoElRecuento) {
    for (int16_t tipo : {kGarantia4, kGarantia3, kGarantia2}) {
        SCOPED_TRACE(tipo);
        Estado e = EstadoCompleto(13);
        const IndiceCandidatas indice(e);
        const int comunes = 5 - tipo;
        CoberturaSistema cobertura(indice, comunes);
        std::mt19937 rng(17u + static_cast<uint32_t>(tipo));
        std::vector<int32_t> sistema;
        std::uniform_int_distribution<int32_t> cand(0, indice.Total() - 1);
        while (sistema.size() < 6) {
            const int32_t c = cand(rng);
            if (std::find(sistema.begin(), sistema.end(), c) == sistema.end()) sistema.push_back(c);
        }
        cobertura.Cargar(sistema);
        std::vector<int64_t> peso(static_cast<std::size_t>(indice.Total()), 1);
        // The weight left uncovered, recounted from the bets.
        auto sinCubrir = [&] {
            int64_t total = 0;
            for (int32_t c = 0; c < indice.Total(); ++c) {
                bool cubierta = false;
                for (int32_t a : cobertura.Apuestas())
                    cubierta |=
                        __builtin_popcountll(indice.Mascara(a) & indice.Mascara(c)) >= comunes;
                if (!cubierta) total += peso[static_cast<std::size_t>(c)];
            }
            return total;
        };
        for (int paso = 0; paso < 60; ++paso) {
            if (paso % 7 == 3) {
                for (int32_t k = 0; k < cobertura.SinCubrir(); ++k)
                    ++peso[cobertura.SinCubrirEn(k)];
                cobertura.Reforzar();
            }
            const int32_t i = static_cast<int32_t>(rng() % sistema.size());
            int32_t nueva = cand(rng);
            if (cobertura.EnSistema(nueva)) continue;
            const uint64_t b = cobertura.Mascara(i);
            const bool vecina = paso % 2 == 0;
            if (vecina) {
                // A candidate one number away: the lowest number of b swapped
                // for the lowest number outside it.
                const uint64_t sale = b & -b, entra = ~b & (b + 1) & ((uint64_t{1} << 13) - 1);
                nueva = indice.Buscar((b & ~sale) | (entra & -entra));
                if (nueva < 0 || cobertura.EnSistema(nueva)) continue;
            }
            const int64_t antes = sinCubrir();
            const int64_t previsto =
                vecina ? cobertura.Evaluar(i, nueva) : cobertura.EvaluarSustitucion(i, nueva);
            cobertura.Aplicar();
            EXPECT_EQ(sinCubrir() - antes, previsto) << "step " << paso;
        }
    }
}

TEST(Optimizador, DetenidoDevuelveUnSistemaValido) {
    Estado e = EstadoCompleto(20);
    const std::vector<int32_t> inicial = Reducido(e, {"", 20, kGarantia4, 1, 100, 0});
    ObservadorPrueba o;
    o.llamadaParaDetener = 2;
    AjustesOptimizador a;
    a.TipoReduccion = kGarantia4;
    a.segundos = 600;  // only the stop request ends it
    a.hilos = 2;
    const ResultadoOptimizacion r = Optimizar(e, inicial, a, o);
    EXPECT_EQ(o.llamadas, 2);
    EXPECT_LE(r.apuestas.size(), inicial.size());
    EXPECT_EQ(CubiertasIndependiente(e, r.apuestas, 4), e.NumApuestasCondicionadas());
    // The reports in between name the working size and what it leaves uncovered.
    EXPECT_GE(o.Contar('P'), 2);
}

TEST(Optimizador, NadaQueBuscarDevuelveElInicio) {
    Estado e = EstadoCompleto(8);
    ObservadorPrueba o;
    // Repeats are dropped: that alone is a smaller system with the same coverage.
    auto r = Optimizar(e, {3, 3, 10}, PorMovimientos(kGarantia4, 100), o);
    EXPECT_TRUE(r.Mejorado());
    EXPECT_EQ(CubiertasIndependiente(e, r.apuestas, 4), CubiertasIndependiente(e, {3, 10}, 4));
    // One bet, or "5 (n)" where each bet covers only itself: the start comes back.
    r = Optimizar(e, {5}, PorMovimientos(kGarantia3, 100), o);
    EXPECT_EQ(r.apuestas, std::vector<int32_t>{5});
    r = Optimizar(e, {1, 2, 3}, PorMovimientos(kGarantia5, 100), o);
    EXPECT_EQ(r.apuestas, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(r.Mejorado());
}

TEST(Optimizador, ElSistemaMenorSustituyeAlFinalConSusEstrellas) {
    Estado e = EstadoCompleto(12);
    Reducido(e, {"", 12, kGarantia4, 1, 100, 0});
    ObservadorPrueba o;
    Aleatorio aleatorio;
    const auto r = OptimizarFinales(e, PorMovimientos(kGarantia4, 20000), o, MarcasEstrellas(0b101),
                                    kEstrellasTodosLosPares, aleatorio);
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->Mejorado());
    EXPECT_EQ(e.NumApuestasFinales(), static_cast<int32_t>(r->apuestas.size()));
    EXPECT_TRUE(TodasCubiertas(e, 4));
    for (int32_t f = 0; f < e.NumApuestasFinales(); ++f) {
        EXPECT_EQ(e.ApuestasFinales[f * 7 + 5], 1);
        EXPECT_EQ(e.ApuestasFinales[f * 7 + 6], 3);
    }
    // Sizes count bets, never lines: with three star pairs a line per pair,
    // the start is the reduced count of bets; a system that cannot shrink is
    // reported as the same size and left as it was.
    Reducido(e, {"", 12, kGarantia4, 1, 100, 0});
    const int32_t reducidas = e.NumApuestasFinales();
    AsignarEstrellas(e, MarcasEstrellas(0b111), kEstrellasTodosLosPares, reducidas, aleatorio);
    ASSERT_EQ(e.NumApuestasFinales(), 3 * reducidas);
    const auto tres = OptimizarFinales(e, PorMovimientos(kGarantia4, 20000), o,
                                       MarcasEstrellas(0b111), kEstrellasTodosLosPares, aleatorio);
    ASSERT_TRUE(tres.has_value());
    EXPECT_EQ(tres->inicial, reducidas);
    EXPECT_EQ(e.NumApuestasFinales(), 3 * static_cast<int32_t>(tres->apuestas.size()));
    Estado pequeno = EstadoCompleto(5);  // one bet: nothing to shrink
    Reducido(pequeno, {"", 5, kGarantia4, 1, 100, 0});
    AsignarEstrellas(pequeno, MarcasEstrellas(0b111), kEstrellasTodosLosPares, 1, aleatorio);
    const std::vector<uint8_t> antes = pequeno.ApuestasFinales;
    const auto uno = OptimizarFinales(pequeno, PorMovimientos(kGarantia4, 100), o,
                                      MarcasEstrellas(0b111), kEstrellasTodosLosPares, aleatorio);
    ASSERT_TRUE(uno.has_value());
    EXPECT_EQ(uno->inicial, 1);
    EXPECT_FALSE(uno->Mejorado());
    EXPECT_EQ(pequeno.ApuestasFinales, antes);

    // A final system that is not made of candidates is left alone.
    e.ApuestasFinales = {1, 2, 3, 4, 13, 0, 0};
    EXPECT_FALSE(OptimizarFinales(e, PorMovimientos(kGarantia4, 10), o, MarcasEstrellas(0b11),
                                  kEstrellasTodosLosPares, aleatorio));
    EXPECT_EQ(e.ApuestasFinales, (std::vector<uint8_t>{1, 2, 3, 4, 13, 0, 0}));
}

TEST(Optimizador, FinalesLeidasComoCandidatas) {
    Estado e = EstadoCon(7, {1, 2, 3, 4, 5, 1, 2, 3, 6, 7, 3, 4, 5, 6, 7}, false,
                         {4, 9, 17, 23, 31, 40, 50});
    e.ApuestasFinales = {17, 23, 31, 40, 50, 1, 2, 4, 9, 17, 23, 31, 0, 0};
    std::vector<int32_t> c;
    ASSERT_TRUE(CandidatasDeFinales(e, c));
    EXPECT_EQ(c, (std::vector<int32_t>{2, 0}));
    // A bet that is not a candidate, or a number that is not marked.
    for (const std::vector<uint8_t>& fila : {std::vector<uint8_t>{4, 9, 17, 23, 40, 0, 0},
                                             std::vector<uint8_t>{4, 9, 17, 23, 30, 0, 0}}) {
        e.ApuestasFinales = fila;
        EXPECT_FALSE(CandidatasDeFinales(e, c));
    }
}

TEST(Optimizador, SegundosDelTextoCorregidos) {
    const struct {
        const char* texto;
        int32_t segundos;
    } casos[] = {{"90", 90},  {" 5 ", 5},  {"", 60},         {"0", 60},        {"-3", 60},
                 {"1.5", 60}, {"abc", 60}, {"86400", 86400}, {"999999", 86400}};
    for (const auto& c : casos) {
        QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(LeerSegundosOptimizar(texto), c.segundos) << c.texto;
        EXPECT_EQ(texto, QString::number(c.segundos)) << c.texto;
    }
}

TEST(Optimizador, CuandoSePuedeOptimizar) {
    const struct {
        int16_t tipo;
        bool desdeFichero;
        int64_t reducidas;
        bool puede;
    } casos[] = {{kGarantia4, false, 10, true},  {kGarantia2, false, 1, true},
                 {kGarantia5, false, 10, false}, {kGarantia3, true, 10, false},
                 {kGarantia3, false, 0, false},  {-1, false, 10, false}};
    for (const auto& c : casos)
        EXPECT_EQ(PuedeOptimizar(c.tipo, c.desdeFichero, c.reducidas), c.puede)
            << c.tipo << " " << c.desdeFichero << " " << c.reducidas;
}

}  // namespace
}  // namespace zorvandia::prueba
