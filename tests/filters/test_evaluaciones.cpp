// The test of each filter: tables of bets and their verdicts, run through the
// pass with only that filter on, in the fast pass and in the reference alike.
#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>

#include "ApuestasDePrueba.h"
#include "filters/PasarFiltros.h"
#include "tests/reference/ReferenciaFiltros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;

namespace {

// One bet and the verdict expected from the filter under test; Comprobar requires the bet's
// ApuestaEliminada flag to be 1 exactly when rechazada is true.
struct Caso {
    Numeros apuesta;
    bool rechazada;
};

// A flag table with the given indices set to 1.
template <class Tabla>
Tabla Marcar(std::initializer_list<int> indices) {
    // The braces zero-fill the table, so only the listed indices end up 1; a repeated index just
    // sets the same entry again.
    Tabla t{};
    for (int i : indices) t[i] = 1;
    return t;
}

// Runs the same cases through the fast pass and then the reference, with only filter `filtro`
// switched on. The expected refusal count must match three things: the returned total, that
// filter's own count, and the sum of the per-bet flags.
void Comprobar(int filtro, const ConfiguracionFiltros& c, const std::vector<Caso>& casos) {
    std::vector<Numeros> apuestas;
    int32_t esperadas = 0;
    for (const Caso& caso : casos) {
        apuestas.push_back(caso.apuesta);
        // A bool adds as 0 or 1, so this counts the cases marked rechazada.
        esperadas += caso.rechazada;
    }
    for (bool referencia : {false, true}) {
        SCOPED_TRACE(referencia ? "reference" : "fast pass");
        // A fresh state for each pass, because the pass writes flags into it; third-file tests
        // show that already-flagged bets are neither tested nor counted, so reusing it would skew
        // the second pass.
        Estado e = EstadoConApuestas(apuestas);
        e.Filtros = c;
        e.Activados[filtro] = 1;
        PlataformaGrabadora p;
        const int32_t total = referencia ? referencia::PasarFiltros(e, p) : PasarFiltros(e, p);
        for (size_t i = 0; i < casos.size(); ++i) {
            const Numeros& a = casos[i].apuesta;
            // The message prints the bet's five numbers, so a failing row names itself.
            EXPECT_EQ(e.ApuestaEliminada[i], casos[i].rechazada ? 1 : 0)
                << a[0] << " " << a[1] << " " << a[2] << " " << a[3] << " " << a[4];
        }
        EXPECT_EQ(total, esperadas);
        EXPECT_EQ(e.EliminadasPorFiltro[filtro], esperadas);
    }
}

}  // namespace

TEST(Evaluaciones, BajosYAltosConAmbasTablas) {
    ConfiguracionFiltros c;
    c.Altos = Marcar<Flags6>({1, 2, 3, 4});  // 1..4 high
    c.Bajos = Marcar<Flags6>({3, 4, 5});     // 3..5 low, so 0..2 high
    // The last bet is all high, outside Altos' 1..4. The first, 0 high, fails Altos. The fourth, 2
    // low, fails Bajos, which allows only 3..5 low.
    Comprobar(0, c,
              {{{1, 2, 3, 4, 5}, true},  // 0 high: refused by Altos
               {{21, 22, 23, 24, 25}, false},
               {{22, 23, 24, 25, 26}, false},
               {{23, 24, 25, 26, 27}, true},  // 3 high: refused by Bajos
               {{30, 35, 40, 45, 50}, true}});
}

TEST(Evaluaciones, DecenasFigurasYTablasSeSumanSinExcluirse) {
    ConfiguracionFiltros c;
    // Index 2 of the figure table is the "4-1" shape. It compares the multiset of per-ten counts,
    // so 4,0,0,0,1 qualifies whichever ten holds the single number.
    c.FigurasDecenas = Marcar<Figuras>({2});  // only "4-1"
    Comprobar(1, c,
              {{{1, 2, 3, 4, 40}, false},  // counts 4,0,0,0,1
               {{1, 2, 3, 4, 50}, false},  // 50 is in the ten 40-50
               {{1, 2, 3, 4, 39}, false},
               {{1, 2, 3, 10, 40}, true},    // 3-1-1
               {{9, 10, 19, 20, 29}, true},  // 2-2-1
               {{40, 41, 45, 49, 50}, true}});
    // Adds a second table: exactly one number in 40-50. A bet must now satisfy both this and the
    // figure table, so 1 41 42 43 44 passes the figure yet still fails.
    c.Decena4050 = Marcar<Flags6>({1});
    Comprobar(1, c,
              {{{1, 2, 3, 4, 40}, false},
               {{1, 2, 3, 40, 41}, true},      // figure 3-2
               {{1, 41, 42, 43, 44}, true}});  // figure 4-1 but four in 40-50
}

TEST(Evaluaciones, DistanciasEnSuSitioYOrdenadas) {
    ConfiguracionFiltros c;
    // With no maximum this filter still rejects every bet, so a maximum of 0 here is not read as
    // "no upper bound".
    c.Distancia12Minima = 3;  // minimum 3, maximum 0: on, and nothing fits
    Comprobar(2, c, {{{1, 5, 10, 20, 30}, true}, {{1, 2, 3, 4, 5}, true}});

    c = {};
    // The comma operator puts both bounds of one distance in a single statement.
    c.Distancia23Minima = 2, c.Distancia23Maxima = 5;
    c.Distancia15Minima = 10, c.Distancia15Maxima = 30;
    Comprobar(2, c,
              {{{1, 2, 4, 10, 20}, false},
               {{1, 2, 7, 10, 20}, false},  // 2-3 distance 5, bound included
               {{1, 2, 8, 10, 20}, true},
               {{1, 2, 4, 5, 6}, true},  // general distance 5
               {{1, 3, 5, 7, 31}, false},
               {{1, 3, 5, 7, 40}, true}});

    // 01 02 10 11 30 has distances 1, 8, 1, 19: sorted they are 1, 1, 8, 19.
    c = {};
    // Chained assignment makes minimum equal maximum, pinning each of the four distances to one
    // value.
    c.Distancia12Minima = c.Distancia12Maxima = 1;
    c.Distancia23Minima = c.Distancia23Maxima = 1;
    c.Distancia34Minima = c.Distancia34Maxima = 8;
    c.Distancia45Minima = c.Distancia45Maxima = 19;
    // Bet 1 2 10 11 30 passes only with value 1, where its sorted distances 1, 1, 8, 19 match the
    // bounds; 1 2 3 12 30 sorts to 1, 1, 9, 18 and fails every mode.
    for (int ordenadas : {0, 1, 2}) {
        SCOPED_TRACE(ordenadas);
        c.DistanciasOrdenadas = static_cast<int16_t>(ordenadas);
        Comprobar(2, c, {{{1, 2, 10, 11, 30}, ordenadas != 1}, {{1, 2, 3, 12, 30}, true}});
    }
}

TEST(Evaluaciones, GruposCadaUnoConSusAciertos) {
    ConfiguracionFiltros c;
    // Group 2 holds 1..5 and allows 0 or 1 hits; group 5 below holds 10..12 and needs exactly 1.
    for (int v = 1; v <= 5; ++v) c.GruposNumeros[2][v] = 1;
    c.GruposAciertos[2] = Marcar<Flags6>({0, 1});
    for (int v = 10; v <= 12; ++v) c.GruposNumeros[5][v] = 1;
    c.GruposAciertos[5] = Marcar<Flags6>({1});
    c.GruposAciertos[9] = Marcar<Flags6>({3});  // a group without numbers imposes nothing
    // The bet refused by both group 2 and group 5 counts once.
    Comprobar(3, c,
              {{{1, 11, 20, 30, 40}, false},
               {{1, 2, 10, 20, 30}, true},    // 2 hits in group 2
               {{20, 21, 22, 23, 24}, true},  // 0 hits in group 5
               {{1, 2, 20, 30, 40}, true},    // refused by both
               {{5, 12, 30, 31, 32}, false}});

    c = {};
    // Group 7 holds only 50 and has an all-zero hits table, so even 1 2 3 4 5, with 0 hits, is
    // refused.
    c.GruposNumeros[7][50] = 1;  // numbers but no allowed count: refuses everything
    Comprobar(3, c, {{{1, 2, 3, 4, 50}, true}, {{1, 2, 3, 4, 5}, true}});
}

TEST(Evaluaciones, ParesEImpares) {
    ConfiguracionFiltros c;
    // Indexed by how many even numbers the bet has: 2 or 3 pass, while 5 even (2 4 6 8 10) and 0
    // even (1 3 5 7 9) fail.
    c.ParesActivos = Marcar<Flags6>({2, 3});
    Comprobar(4, c,
              {{{1, 2, 3, 4, 5}, false},
               {{2, 4, 6, 7, 9}, false},
               {{2, 4, 6, 8, 10}, true},
               {{1, 3, 5, 7, 9}, true}});
}

TEST(Evaluaciones, SeguidosPorRachaMasLargaYPorFigura) {
    ConfiguracionFiltros c;
    c.NumerosSeguidos = Marcar<Flags6>({3});
    Comprobar(5, c,
              {{{1, 3, 5, 7, 9}, true},   // longest run 1
               {{1, 2, 5, 7, 9}, true},   // 2
               {{1, 2, 3, 7, 9}, false},  // 3
               {{1, 2, 3, 4, 9}, true},   // 4
               {{1, 2, 3, 4, 5}, true},   // 5
               {{1, 2, 3, 10, 11}, false}});

    c = {};
    // The figure of runs: 1 2 3 10 11 and 1 2 10 11 12 both split into runs of 3 and 2.
    c.FigurasSeguidos = Marcar<Figuras>({3});  // "3-2"
    Comprobar(5, c,
              {{{1, 2, 3, 10, 11}, false},
               {{1, 2, 10, 11, 12}, false},
               {{1, 3, 5, 7, 9}, true},
               {{1, 2, 3, 4, 5}, true}});
    // Assigning a new table replaces the old one, so "3-2" is no longer accepted.
    c.FigurasSeguidos = Marcar<Figuras>({7});  // "1-1-1-1-1"
    Comprobar(5, c, {{{1, 3, 5, 7, 9}, false}, {{1, 2, 5, 7, 9}, true}});

    c = {};
    c.NumerosSeguidos = Marcar<Flags6>({0});  // no bet has a longest run of 0
    Comprobar(5, c, {{{1, 3, 5, 7, 9}, true}, {{1, 2, 3, 4, 5}, true}});
}

TEST(Evaluaciones, SumasEnCualquieraDeLosIntervalos) {
    ConfiguracionFiltros c;
    // 10+20+21+24+25 = 100 sits on the bound and passes; the next bet sums to 101.
    c.SumaMaxima[1] = 100;  // (0, 100) is on
    Comprobar(6, c, {{{10, 20, 21, 24, 25}, false}, {{10, 20, 21, 24, 26}, true}});

    c = {};
    c.SumaMinima[1] = 100;  // (100, 0): on, and no sum fits
    Comprobar(6, c, {{{10, 20, 21, 24, 25}, true}, {{46, 47, 48, 49, 50}, true}});

    c = {};
    // Accepted if inside any active interval. The sums are 20 (in 20..30), 240 (in 200..240), and
    // 150 and 15 (in neither).
    c.SumaMinima[2] = 20, c.SumaMaxima[2] = 30;
    c.SumaMinima[5] = 200, c.SumaMaxima[5] = 240;
    Comprobar(6, c,
              {{{1, 2, 3, 4, 10}, false},
               {{46, 47, 48, 49, 50}, false},
               {{10, 20, 30, 40, 50}, true},
               {{1, 2, 3, 4, 5}, true}});
}

TEST(Evaluaciones, TerminacionesFiguraSumaYDigitos) {
    // 10 20 31 41 50: three end in 0, two in 1, figure "3-2", digit sum 2.
    ConfiguracionFiltros c;
    c.FigurasTerminaciones = Marcar<Figuras>({3});
    Comprobar(7, c, {{{10, 20, 31, 41, 50}, false}, {{1, 11, 21, 31, 41}, true}});

    c = {};
    // The endings of 10 20 30 40 50 sum to 0, below the required 2.
    c.SumaTerminacionesMinimo = 2, c.SumaTerminacionesMaximo = 2;
    Comprobar(7, c, {{{10, 20, 31, 41, 50}, false}, {{10, 20, 30, 40, 50}, true}});

    c = {};
    // Entry [0] indexed by 3: exactly three numbers ending in 0. 10 20 30 41 50 has four.
    c.TerminadosEn[0] = Marcar<Flags6>({3});
    Comprobar(
        7, c,
        {{{10, 20, 31, 41, 50}, false}, {{10, 20, 30, 41, 50}, true}, {{1, 2, 3, 4, 5}, true}});

    // The digit-sum bounds apply on top of an accepted figure.
    c = {};
    c.FigurasTerminaciones = Marcar<Figuras>({3});
    // 10 20 32 42 50 (figure 3-2, ending sum 4) passes with only a minimum set, so here a maximum
    // of 0 imposes no upper limit.
    c.SumaTerminacionesMinimo = 3;
    Comprobar(7, c, {{{10, 20, 31, 41, 50}, true}, {{10, 20, 32, 42, 50}, false}});
}

TEST(Evaluaciones, GruposRelacionadosAsignanCondicionesASubgrupos) {
    ConfiguracionFiltros c;
    // Slots 1 and 2 lie in the block of slots 1..4; conditions 1 and 3 demand 2 hits and 1 hit.
    for (int v = 1; v <= 10; ++v) c.SubgruposNumeros[1][v] = 1;
    for (int v = 11; v <= 20; ++v) c.SubgruposNumeros[2][v] = 1;
    c.CondicionesAciertos[1] = Marcar<Flags6>({2});
    c.CondicionesAciertos[3] = Marcar<Flags6>({1});  // condition 2 left empty
    Comprobar(8, c,
              {{{1, 2, 11, 30, 40}, false},   // hits 2, 1
               {{1, 11, 12, 30, 40}, false},  // hits 1, 2: conditions go to any subgroup
               {{1, 2, 12, 13, 30}, true},    // 2, 2
               {{1, 2, 3, 12, 30}, true}});   // 3, 1

    // Two active conditions and one non-empty subgroup.
    c = {};
    // Slot 5 opens the second block and holds all 50 numbers. Even with both conditions accepting
    // any count, both bets are refused.
    for (int v = 1; v <= 50; ++v) c.SubgruposNumeros[5][v] = 1;
    c.CondicionesAciertos[5] = Marcar<Flags6>({0, 1, 2, 3, 4, 5});
    c.CondicionesAciertos[6] = Marcar<Flags6>({0, 1, 2, 3, 4, 5});
    Comprobar(8, c, {{{1, 2, 3, 4, 5}, true}, {{10, 20, 30, 40, 50}, true}});

    // Numbers and no active condition.
    c = {};
    // Slot 9 opens the third block; with numbers but no condition, every bet is refused.
    c.SubgruposNumeros[9][7] = 1;
    Comprobar(8, c, {{{1, 2, 3, 4, 5}, true}, {{7, 20, 30, 40, 50}, true}});

    // One non-empty subgroup, in slot 2: the block examines its first slot,
    // which is empty, so every bet has 0 hits there.
    c = {};
    for (int v = 1; v <= 50; ++v) c.SubgruposNumeros[14][v] = 1;
    c.CondicionesAciertos[13] = Marcar<Flags6>({0});
    Comprobar(8, c, {{{1, 2, 3, 4, 5}, false}});
    c.CondicionesAciertos[13] = Marcar<Flags6>({5});
    // Every bet has 5 hits in slot 14, yet only a condition allowing 0 lets it pass.
    Comprobar(8, c, {{{1, 2, 3, 4, 5}, true}});
}

TEST(Evaluaciones, PosicionesPorBola) {
    ConfiguracionFiltros c;
    // Ball 1 must be 1 or 2 and ball 5 must be 50; balls 2..4 have all-zero tables and, as the
    // first case shows, are unrestricted.
    c.Posiciones[1] = Marcar<FlagsNumeros>({1, 2});
    c.Posiciones[5] = Marcar<FlagsNumeros>({50});
    Comprobar(9, c,
              {{{1, 10, 20, 30, 50}, false},
               {{2, 3, 4, 5, 50}, false},
               {{3, 10, 20, 30, 50}, true},
               {{2, 10, 20, 30, 49}, true},
               {{1, 2, 3, 4, 5}, true}});
}

TEST(Evaluaciones, CalcularFigura) {
    struct CasoFigura {
        std::vector<int> cuentas;
        std::optional<int> figura;
    };
    // Figures 1..7 run from "5" to "1-1-1-1-1". Zeros and order are ignored ({1, 4} is "4-1"), and
    // counts not totalling 5 give no figure.
    const std::vector<CasoFigura> casos = {{{5}, 1},
                                           {{0, 5, 0, 0, 0}, 1},
                                           {{4, 0, 0, 0, 1}, 2},
                                           {{1, 4}, 2},
                                           {{2, 0, 3}, 3},
                                           {{3, 1, 1}, 4},
                                           {{1, 2, 2}, 5},
                                           {{2, 1, 1, 1}, 6},
                                           {{1, 1, 1, 1, 1}, 7},
                                           {{}, std::nullopt},
                                           {{4}, std::nullopt},
                                           {{0, 0, 0}, std::nullopt},
                                           {{1, 1, 1, 1, 1, 1}, std::nullopt}};
    for (const CasoFigura& caso : casos) {
        const int n = static_cast<int>(caso.cuentas.size());
        // Printing the counts identifies which case failed; the reference is held to the same
        // answers.
        EXPECT_EQ(CalcularFigura(caso.cuentas.data(), n), caso.figura)
            << testing::PrintToString(caso.cuentas);
        EXPECT_EQ(referencia::CalcularFigura(caso.cuentas.data(), n), caso.figura);
    }
}
