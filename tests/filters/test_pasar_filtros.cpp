// The pass as a whole: which filter counts a bet, the pass with nothing to do,
// the progress texts and the yields every 2500 bets.
#include <gtest/gtest.h>

#include "ApuestasDePrueba.h"
#include "core/Combinatoria.h"
#include "core/Idioma.h"
#include "filters/PasarFiltros.h"
#include "tests/reference/ReferenciaFiltros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The total system of the numbers 1..n, as the driver builds it from zero.
Estado SistemaTotal(int16_t n) {
    Estado e;
    e.NumNumeros = n;
    for (int v = 1; v <= n; ++v) e.NumerosBase.push_back(static_cast<uint8_t>(v));
    e.NumApuestasTotales = GenerarCombinaciones(n, 5, 5, e.ApuestasTotales);
    e.ApuestaEliminada.assign(e.NumApuestasTotales, 0);
    return e;
}

const QString kCesion = QStringLiteral("·");

}  // namespace

TEST(PasarFiltros, CadaApuestaCuentaEnElPrimerFiltroQueLaRechaza) {
    Estado e = EstadoConApuestas({{1, 2, 3, 4, 5}, {10, 11, 12, 13, 14}, {40, 41, 42, 43, 44}});
    e.Filtros.Decena0109[0] = 1;  // no number 1..9
    e.Filtros.SumaMaxima[1] = 100;
    e.Activados[1] = e.Activados[6] = 1;
    PlataformaGrabadora p;
    EXPECT_EQ(PasarFiltros(e, p), 2);
    // 01..05 fails both the tens and the sums: it counts under the tens only.
    EXPECT_EQ(e.EliminadasPorFiltro, (std::array<int32_t, 10>{0, 1, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(e.ApuestaEliminada, (std::vector<uint8_t>{1, 0, 1}));
}

TEST(PasarFiltros, UnaApuestaRepetidaCuentaCadaVez) {
    // Not a table the driver builds, but nothing in the pass relies on that.
    const std::vector<Numeros> apuestas = {
        {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 9}};
    for (bool referencia : {false, true}) {
        Estado e = EstadoConApuestas(apuestas);
        e.Filtros.ParesActivos[2] = 1;
        e.Filtros.SumaMinima[1] = 16, e.Filtros.SumaMaxima[1] = 30;
        e.Activados[4] = e.Activados[6] = 1;
        e.ApuestaEliminada[3] = 1;  // flagged before the pass: neither tested nor counted
        PlataformaGrabadora p;
        EXPECT_EQ(referencia ? referencia::PasarFiltros(e, p) : PasarFiltros(e, p), 3);
        EXPECT_EQ(e.ApuestaEliminada, (std::vector<uint8_t>{1, 1, 1, 1, 0}));
        EXPECT_EQ(e.EliminadasPorFiltro[4], 1);  // 01 02 03 04 06: three even numbers
        EXPECT_EQ(e.EliminadasPorFiltro[6], 2);  // 01..05 twice: sum 15
    }
}

TEST(PasarFiltros, SinFiltrosActivosNoHaceNada) {
    Estado e = SistemaTotal(20);
    e.Filtros.ParesActivos[5] = 1;  // settings of a filter that is off
    e.EliminadasPorFiltro.fill(7);  // left over from an earlier pass
    PlataformaSecuencia p;
    EXPECT_EQ(PasarFiltros(e, p), 0);
    EXPECT_EQ(e.EliminadasPorFiltro, (std::array<int32_t, 10>{}));
    EXPECT_EQ(std::count(e.ApuestaEliminada.begin(), e.ApuestaEliminada.end(), 1), 0);
    EXPECT_TRUE(p.secuencia.isEmpty());
}

TEST(PasarFiltros, ConLosValoresInicialesNingunFiltroEliminaNada) {
    Estado e = SistemaTotal(50);
    InicializarFiltros(e.Filtros);
    e.Activados.fill(1);
    PlataformaGrabadora p;
    EXPECT_EQ(PasarFiltros(e, p), 0);
    EXPECT_EQ(e.EliminadasPorFiltro, (std::array<int32_t, 10>{}));
    EXPECT_EQ(std::count(e.ApuestaEliminada.begin(), e.ApuestaEliminada.end(), 1), 0);
}

TEST(PasarFiltros, TextosDeProgresoEnOrdenYEnCadaIdioma) {
    const QStringList espanol = {u"Filtrando ... Bajos y Altos"_s,
                                 u"Filtrando ... Decenas"_s,
                                 u"Filtrando ... Distancias"_s,
                                 u"Filtrando ... Grupos de Números"_s,
                                 u"Filtrando ... Pares e Impares"_s,
                                 u"Filtrando ... Seguidos"_s,
                                 u"Filtrando ... Sumas"_s,
                                 u"Filtrando ... Terminaciones"_s,
                                 u"Filtrando ... Grupos Relacionados"_s,
                                 u"Filtrando ... Posiciones"_s};
    const QStringList ingles = {u"Filtering ... Low & High numbers"_s,
                                u"Filtering ... Tens"_s,
                                u"Filtering ... Distances"_s,
                                u"Filtering ... Groups of numbers"_s,
                                u"Filtering ... Odd & Even numbers"_s,
                                u"Filtering ... Followed numbers"_s,
                                u"Filtering ... Sums"_s,
                                u"Filtering ... Completions"_s,
                                u"Filtering ... Related Groups"_s,
                                u"Filtering ... Positions"_s};
    // A language the program does not have (0) reads as the Spanish source.
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles, static_cast<Idioma>(0)}) {
        Estado e = EstadoConApuestas({{1, 2, 3, 4, 5}});
        e.Idioma = idioma;
        e.Activados.fill(1);
        PlataformaGrabadora p;
        PasarFiltros(e, p);
        EXPECT_EQ(p.progresos, idioma == Idioma::Ingles ? ingles : espanol) << int(idioma);
    }
    // Only the active filters are named.
    Estado e = EstadoConApuestas({{1, 2, 3, 4, 5}});
    e.Activados[3] = e.Activados[8] = 1;
    PlataformaGrabadora p;
    PasarFiltros(e, p);
    EXPECT_EQ(p.progresos, (QStringList{espanol[3], espanol[8]}));
}

TEST(PasarFiltros, CedeCada2500ApuestasEnCadaRecorrido) {
    // 15,504 bets: 6 yields per loop. Loops: low/high 1, groups 2 (two groups
    // in use), odd/even none (nothing in use), related groups 1.
    Estado e = SistemaTotal(20);
    e.Filtros.GruposNumeros[4][1] = e.Filtros.GruposNumeros[9][2] = 1;
    e.Filtros.GruposAciertos[4] = e.Filtros.GruposAciertos[9] = {1, 1, 0, 0, 0, 0};
    e.Filtros.SubgruposNumeros[6][3] = 1;
    e.Filtros.CondicionesAciertos[5][0] = 1;
    e.Activados[0] = e.Activados[3] = e.Activados[4] = e.Activados[8] = 1;
    e.Idioma = Idioma::Ingles;
    PlataformaSecuencia p;
    PasarFiltros(e, p);

    auto cesiones = [](int n) { return QStringList(n, kCesion); };
    const QStringList esperada =
        QStringList{u"Filtering ... Low & High numbers"_s} + cesiones(6) +
        QStringList{u"Filtering ... Groups of numbers"_s} + cesiones(12) +
        QStringList{u"Filtering ... Odd & Even numbers"_s, u"Filtering ... Related Groups"_s} +
        cesiones(6);
    EXPECT_EQ(p.secuencia, esperada);

    // Yields fall on bet numbers 2500, 5000, ...: none below 2500 bets.
    for (auto [apuestas, porRecorrido] : {std::pair{2499, 0}, {2500, 1}, {4999, 1}, {5000, 2}}) {
        Estado parte = SistemaTotal(20);
        parte.NumApuestasTotales = apuestas;
        parte.ApuestasTotales.resize(apuestas * 5);
        parte.ApuestaEliminada.assign(apuestas, 0);
        parte.Filtros.SumaMaxima[3] = 60;
        parte.Activados[6] = 1;
        PlataformaGrabadora q;
        PasarFiltros(parte, q);
        EXPECT_EQ(q.cesiones, porRecorrido) << apuestas;
    }
}
