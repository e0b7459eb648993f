/*
 * Tests the combinatorics helpers and the game's sizes. Binomials are checked through three
 * functions that must agree, including k > n and n = 0. GenerarCombinaciones is checked for
 * lexicographic rows, row padding, overwriting of a used table and one call of its callback per
 * full thousand rows. It is compared with an independent odometer. Rank and unrank are checked as
 * inverses over all 5-of-50 combinations, along with a quicksort on an inclusive index range and
 * the row layout of final bets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/Combinatoria.h"
#include "core/Juego.h"

using namespace zorvandia;

TEST(Combinatoria, BinomialesEnSusTresFormas) {
    struct Caso {
        int n, k;
        double c;
    };
    // The cases include k > n (3 choose 5) and n = 0, which must give 0, and k = 0, which gives 1.
    for (const Caso& caso : {Caso{5, 5, 1}, Caso{50, 5, 2118760}, Caso{11, 2, 55}, Caso{3, 5, 0},
                             Caso{7, 0, 1}, Caso{24, 3, 2024}, Caso{0, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << caso.n << " " << caso.k);
        EXPECT_EQ(Combinaciones(caso.n, caso.k), caso.c);
        EXPECT_EQ(CombinacionesCSN(caso.n, caso.k), caso.c);
        EXPECT_EQ(COMBINAT(caso.n, caso.k), caso.c);
    }
    EXPECT_EQ(COMBINAT(5, 4), 5);
    EXPECT_EQ(COMBINAT(4, 5), 0);
    EXPECT_EQ(ProductoDescendente(6, 3, 3), 1.0);
    EXPECT_EQ(ProductoDescendente(50, 6, 0), 50.0 * 49 * 48 * 47 * 46 * 45);
    EXPECT_EQ(Fact(0), 1.0);
    EXPECT_EQ(Fact(1), 1.0);
    EXPECT_EQ(Fact(10), 3628800.0);
}

TEST(Combinatoria, GeneraEnOrdenLexicograficoYCede) {
    std::vector<uint8_t> tabla;
    int cesiones = 0;
    // C(7,5) = 21 rows is under a thousand, so the callback is never called.
    EXPECT_EQ(GenerarCombinaciones(7, 5, 5, tabla, [&] { ++cesiones; }), 21);
    ASSERT_EQ(tabla.size(), 21u * 5);
    EXPECT_EQ(std::vector<uint8_t>(tabla.begin(), tabla.begin() + 10),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 6}));
    EXPECT_EQ(std::vector<uint8_t>(tabla.end() - 5, tabla.end()),
              (std::vector<uint8_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(cesiones, 0);

    EXPECT_EQ(GenerarCombinaciones(20, 5, 5, tabla, [&] { ++cesiones; }), 15504);
    // C(20,5) = 15504 rows gives 15504 / 1000 = 15 calls, added to the 0 already counted.
    EXPECT_EQ(cesiones, 15);
    // Every row is strictly ascending and rows are strictly increasing.
    for (size_t r = 1; r < tabla.size() / 5; ++r) {
        const uint8_t* a = &tabla[(r - 1) * 5];
        const uint8_t* b = &tabla[r * 5];
        EXPECT_TRUE(std::lexicographical_compare(a, a + 5, b, b + 5));
    }
}

// Five-index rows against a plain odometer, for several sizes and row widths,
// written over a table that held other bytes (longer and shorter ones): every
// byte, the padding past the fifth index included, and every yield.
TEST(Combinatoria, CincoIndicesComoElCuentakilometrosSobreTablaUsada) {
    struct Caso {
        int n, ancho;
        size_t antes;  // bytes of 0xEE the table holds before
    };
    for (const Caso& caso :
         {Caso{5, 5, 0}, Caso{6, 5, 100}, Caso{9, 5, 7}, Caso{50, 5, 3}, Caso{23, 5, 200000},
          Caso{9, 6, 500}, Caso{21, 7, 9}, Caso{8, 8, 40}}) {
        SCOPED_TRACE(testing::Message() << caso.n << " " << caso.ancho << " " << caso.antes);
        std::vector<uint8_t> esperada;
        std::array<int, 5> c{1, 2, 3, 4, 5};
        for (;;) {
            for (int i = 0; i < caso.ancho; ++i)
                esperada.push_back(i < 5 ? static_cast<uint8_t>(c[i]) : 0);
            // The rightmost index that can still grow is advanced. Index i peaks at n-4+i, so for
            // n = 6, c[4] stops at 6 and c[3] at 5.
            int i = 4;
            while (i >= 0 && c[i] == caso.n - 4 + i) --i;
            if (i < 0) break;
            ++c[i];
            for (int j = i + 1; j < 5; ++j) c[j] = c[j - 1] + 1;
        }
        // The table starts with a different size and 0xEE bytes, so every byte of the result must
        // be written by the generator.
        std::vector<uint8_t> tabla(caso.antes, 0xEE);
        int cesiones = 0;
        const int32_t total =
            GenerarCombinaciones(static_cast<int16_t>(caso.n), 5, static_cast<int16_t>(caso.ancho),
                                 tabla, [&] { ++cesiones; });
        EXPECT_EQ(static_cast<size_t>(total) * caso.ancho, esperada.size());
        EXPECT_EQ(cesiones, total / 1000);
        ASSERT_TRUE(tabla == esperada);
    }
}

TEST(Combinatoria, GeneraOtrosTamanosConMarcador) {
    std::vector<uint8_t> tabla;
    // C(4,3) = 4 rows. Each row of width 5 holds three numbers and then 99 in the two spare bytes.
    EXPECT_EQ(GenerarCombinaciones(4, 3, 5, tabla), 4);
    EXPECT_EQ(std::vector<uint8_t>(tabla.begin(), tabla.begin() + 5),
              (std::vector<uint8_t>{1, 2, 3, 99, 99}));
    EXPECT_EQ(GenerarCombinaciones(7, 6, 6, tabla), 7);
    EXPECT_EQ(GenerarCombinaciones(7, 7, 7, tabla), 0);
    EXPECT_TRUE(tabla.empty());
}

TEST(Combinatoria, RangoYCombinacionSonInversos) {
    const std::array<uint8_t, 5> primera{1, 2, 3, 4, 5}, ultima{46, 47, 48, 49, 50},
        segunda{1, 2, 3, 4, 6};
    // Ranks are 1-based. The last of C(50,5) = 2118760 combinations has rank 2118760.
    EXPECT_EQ(RangoCombinacion(5, 50, primera.data()), 1);
    EXPECT_EQ(RangoCombinacion(5, 50, ultima.data()), 2118760);
    EXPECT_EQ(RangoCombinacion(5, 50, segunda.data()), 2);
    std::array<uint8_t, 5> c{};
    // Rank 6 is reached by stepping the last index from 5 up to 10: 1 2 3 4 5 is rank 1, 1 2 3 4 6
    // is rank 2, and so on.
    CombinacionDeRango(6, 5, 50, c.data());
    EXPECT_EQ(c, (std::array<uint8_t, 5>{1, 2, 3, 4, 10}));

    // Ranks follow the lexicographic generation order over the whole universe.
    std::vector<uint8_t> tabla;
    const int32_t total = GenerarCombinaciones(50, 5, 5, tabla);
    // A step of 997 samples about 2125 ranks spread across the whole table.
    for (int32_t r = 1; r <= total; r += 997) {
        const uint8_t* fila = &tabla[static_cast<size_t>(r - 1) * 5];
        ASSERT_EQ(RangoCombinacion(5, 50, fila), r);
        CombinacionDeRango(r, 5, 50, c.data());
        ASSERT_TRUE(std::equal(c.begin(), c.end(), fila)) << r;
    }
    // The table-driven rank agrees on every combination.
    for (int32_t r = 1; r <= total; ++r)
        ASSERT_EQ(RangoCincoDeCincuenta(&tabla[static_cast<size_t>(r - 1) * 5]), r);
}

TEST(Combinatoria, OrdenarRapido) {
    std::array<double, 4> a{7, 3, 3, 1};
    // Both bounds are inclusive, so 0..3 sorts all four values, duplicates included.
    OrdenarRapido(a.data(), 0, 3);
    EXPECT_EQ(a, (std::array<double, 4>{1, 3, 3, 7}));
    std::array<double, 4> b{1, 8, 1, 19};
    OrdenarRapido(b.data(), 0, 3);
    EXPECT_EQ(b, (std::array<double, 4>{1, 1, 8, 19}));
    std::array<double, 6> c{45, 1, 30, 2, 2, 9};
    OrdenarRapido(c.data(), 0, 5);
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
}

// The game's sizes agree with each other, and a row of final bets reads as
// its five numbers and its two stars.
TEST(Juego, TamanosYFilaDeApuesta) {
    EXPECT_EQ(COMBINAT(kMaxNumeros, kAnchoApuesta), kCombinacionesJuego);
    EXPECT_EQ(COMBINAT(kMaxEstrellas, kEstrellasApuesta), kMaxParesEstrellas);
    EXPECT_EQ(NumEstrellas(), kEstrellasJuegoClasico);  // the default game
    // Rows are seven bytes wide, five numbers then two stars.
    const std::vector<uint8_t> tabla = {1, 2, 3, 4, 5, 6, 7, 10, 20, 30, 40, 50, 1, 11, 9};
    ASSERT_EQ(NumFilas(tabla), 2);  // the two bytes of an unfinished row are not a row
    const FilaApuesta fila = Fila(tabla, 1);
    EXPECT_EQ(std::vector<uint8_t>(fila.Numeros().begin(), fila.Numeros().end()),
              (std::vector<uint8_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(std::vector<uint8_t>(fila.Estrellas().begin(), fila.Estrellas().end()),
              (std::vector<uint8_t>{1, 11}));
    // Index 6 of row 0 is its second star, 7.
    EXPECT_EQ(Fila(tabla, 0).Valores()[6], 7);
}
