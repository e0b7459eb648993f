// The optimizer: every system it returns is checked by an independent count
// of each candidate's best hit count (full and filtered candidates, the three
// guarantees, 100 % and below); it shrinks systems the one-pass reduction
// leaves too large; it repeats itself for a seed; a stop keeps a valid system;
// and the reading of the final system back into candidates.
#include <set>

#include "engine/Optimizador.h"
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

TEST(Optimizador, DetenidoDevuelveUnSistemaValido) {
    Estado e = EstadoCompleto(20);
    const std::vector<int32_t> inicial = Reducido(e, {"", 20, kGarantia4, 1, 100, 0});
    ObservadorPrueba o;
    o.llamadaParaDetener = 2;
    AjustesOptimizador a;
    a.TipoReduccion = kGarantia4;
    a.segundos = 600;  // only the stop request ends it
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
