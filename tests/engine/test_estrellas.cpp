/*
 * Tests the star side of a bet in the default game: listing star pairs by mode, the number of
 * lines each mode makes, and writing pairs into a final system of seven-byte rows (five numbers,
 * then two star slots). It also tests the count texts built from those multipliers. Helpers turn
 * 1-based star lists into marks, flatten pairs for comparison, and build star-less final systems.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "engine/Estrellas.h"
#include "engine/Recuentos.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Stars are given 1-based and stored at bit e-1, so star 1 is bit 0.
MarcasEstrellas Estrellas(std::initializer_list<int> s) {
    MarcasEstrellas m;
    for (int e : s) m.set(e - 1);
    return m;
}

// Flattens pairs into std::pair so EXPECT_EQ can compare and print whole lists.
std::vector<std::pair<int, int>> Pares(const std::vector<ParEstrellas>& p) {
    std::vector<std::pair<int, int>> r;
    for (const auto& x : p) r.emplace_back(x.primera, x.segunda);
    return r;
}

// A final system of `n` bets with distinct numbers and no stars.
Estado ConFinales(int n) {
    // Bet j holds numbers j+1..j+5, so every row differs; slots 5 and 6 stay zero until stars are
    // assigned.
    Estado e;
    for (int j = 0; j < n; ++j)
        for (int p = 0; p < 7; ++p)
            e.ApuestasFinales.push_back(p < 5 ? static_cast<uint8_t>(j + p + 1) : 0);
    return e;
}

}  // namespace

TEST(Estrellas, ParesYMultiplicadoresDeLosCuatroModos) {
    const auto tres = Estrellas({2, 5, 9});
    using P = std::vector<std::pair<int, int>>;
    // Mode 0 lists every pair in ascending order.
    EXPECT_EQ(Pares(ListarParesEstrellas(tres, 0)), (P{{2, 5}, {2, 9}, {5, 9}}));
    // Mode 1 pairs the marked stars two by two; with an odd count the first star closes the last
    // pair, giving {9, 2}.
    EXPECT_EQ(Pares(ListarParesEstrellas(tres, 1)), (P{{2, 5}, {9, 2}}));
    EXPECT_EQ(Pares(ListarParesEstrellas(tres, 2)), Pares(ListarParesEstrellas(tres, 0)));
    EXPECT_EQ(Pares(ListarParesEstrellas(tres, 3)), Pares(ListarParesEstrellas(tres, 0)));
    // A negative mode lists nothing.
    EXPECT_TRUE(ListarParesEstrellas(tres, -1).empty());

    MarcasEstrellas todas;
    todas.set();
    // With every bit set, mode 1 stops at {9, 10} with no wrapped pair, unlike the three-star case
    // above; mode 0 gives 55, that is C(11, 2).
    EXPECT_EQ(Pares(ListarParesEstrellas(todas, 1)), (P{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}));
    EXPECT_EQ(ListarParesEstrellas(todas, 0).size(), 55u);

    struct Caso {
        int estrellas;
        int16_t modo;
        bool fichero;
        std::optional<int32_t> k;
    };
    for (const Caso& c :
         {Caso{4, 0, false, 6}, Caso{3, 1, false, 2}, Caso{4, 1, false, 2}, Caso{11, 1, false, 5},
          Caso{10, 1, false, 5}, Caso{7, 2, false, 1}, Caso{7, 3, false, 1}, Caso{1, 0, false, 0},
          Caso{0, 3, false, 0}, Caso{5, 0, true, 1}, Caso{5, -1, false, std::nullopt},
          Caso{11, 0, false, 55}}) {
        // Mode 0 gives C(k, 2) (4 stars: 6), mode 1 the number of pairs listed, modes 2 and 3 one
        // line; fewer than two stars give 0, the file flag gives 1, and a negative mode gives no
        // value.
        EXPECT_EQ(MultiplicadorEstrellas(c.estrellas, c.modo, c.fichero), c.k)
            << c.estrellas << " " << c.modo;
    }
}

TEST(Estrellas, ModoConsecutivoRepiteElSistemaPorPar) {
    Estado e = ConFinales(10);
    Aleatorio a;
    // Mode 1 with three stars has two pairs, so the ten bets are copied once per pair: rows 0-9
    // take {2, 5}, rows 10-19 take {9, 2}, numbers unchanged.
    AsignarEstrellas(e, Estrellas({2, 5, 9}), 1, 10, a);
    ASSERT_EQ(e.NumApuestasFinales(), 20);
    EXPECT_EQ(e.NumParesEstrellas, 2);
    for (int j = 0; j < 20; ++j) {
        const uint8_t* fila = &e.ApuestasFinales[j * 7];
        EXPECT_EQ(fila[0], (j % 10) + 1);
        EXPECT_EQ(fila[5], j < 10 ? 2 : 9);
        EXPECT_EQ(fila[6], j < 10 ? 5 : 2);
    }
}

TEST(Estrellas, SecuencialYAlAzarUnParPorApuesta) {
    Estado e = ConFinales(7);
    Aleatorio a;
    // Mode 3 gives one pair per bet, cycling through the mode-0 list: seven bets take pairs 0, 1,
    // 2, 0, 1, 2, 0.
    AsignarEstrellas(e, Estrellas({1, 4, 6}), 3, 7, a);
    ASSERT_EQ(e.NumApuestasFinales(), 7);
    const std::pair<int, int> esperado[] = {{1, 4}, {1, 6}, {4, 6}, {1, 4}, {1, 6}, {4, 6}, {1, 4}};
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(e.ApuestasFinales[j * 7 + 5], esperado[j].first);
        EXPECT_EQ(e.ApuestasFinales[j * 7 + 6], esperado[j].second);
        EXPECT_EQ(e.ApuestasFinales[j * 7], j + 1);
    }
    Estado z = ConFinales(50);
    // Mode 2 draws a pair per bet; each has the smaller star first and uses only marked stars.
    AsignarEstrellas(z, Estrellas({1, 4, 6, 11}), 2, 50, a);
    ASSERT_EQ(z.NumApuestasFinales(), 50);
    for (int j = 0; j < 50; ++j) {
        const int s1 = z.ApuestasFinales[j * 7 + 5], s2 = z.ApuestasFinales[j * 7 + 6];
        EXPECT_LT(s1, s2);
        EXPECT_TRUE((std::set<int>{1, 4, 6, 11}.count(s1) && std::set<int>{1, 4, 6, 11}.count(s2)));
    }
}

TEST(Estrellas, SinReducidasNoTocaElSistema) {
    Estado e = ConFinales(3);
    const auto antes = e.ApuestasFinales;
    Aleatorio a;
    // Zero reduced bets, or a negative mode, leave the rows untouched.
    AsignarEstrellas(e, Estrellas({1, 2}), 0, 0, a);
    EXPECT_EQ(e.ApuestasFinales, antes);
    AsignarEstrellas(e, Estrellas({1, 2}), -1, 3, a);
    EXPECT_EQ(e.ApuestasFinales, antes);
}

TEST(Recuentos, FilasConMultiplicadorTotalYPrecio) {
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    // Seven priced bets at 2.00 each give the 14.00 tooltip; the multiplier 6 gives a total of 42
    // lines and 84.00.
    const TextosFila t = TextosDeFila({7, true}, 6, en);
    EXPECT_EQ(t.apuestas, u"7"_s);
    EXPECT_EQ(t.tooltipApuestas, u"14.00 Euros"_s);
    EXPECT_EQ(t.multiplicador, u"6"_s);
    EXPECT_EQ(t.total, u"42"_s);
    EXPECT_EQ(t.tooltipTotal, u"84.00 Euros"_s);
    // The tooltip needs the price flag, and the multiplier text needs a multiplier.
    EXPECT_TRUE(TextosDeFila({0, false}, std::nullopt, en).tooltipApuestas.isEmpty());
    EXPECT_TRUE(TextosDeFila({3, true}, std::nullopt, en).multiplicador.isEmpty());

    MarcasNumeros siete;
    for (int i = 0; i < 7; ++i) siete.set(i);
    // One star makes no pair, so no bets; with two stars, 7 numbers give C(7, 5) = 21 bets times
    // one pair.
    EXPECT_EQ(RecuentosIniciales(siete, Estrellas({3}), false, 0).iniciales.apuestas, 0);
    const Recuentos r = RecuentosIniciales(siete, Estrellas({3, 4}), false, 0);
    EXPECT_EQ(r.iniciales.apuestas, 21);
    EXPECT_EQ(r.condicionadas.apuestas, 21);
    EXPECT_EQ(r.reducidas.apuestas, 0);
    EXPECT_EQ(r.multiplicador, 1);
    EXPECT_EQ(TextoTipoCombinacion(7, 2, Idioma::Espanol), u"7 Números y 2 Estrellas"_s);
    EXPECT_EQ(TextoTipoCombinacion(12, 0, Idioma::Ingles), u"12 Numbers and 0 Stars"_s);
}

TEST(Recuentos, TrasImportarSinSistemaReducido) {
    // An imported system fills the initial and conditioned counts and leaves the reduced count at
    // zero with a price but no multiplier.
    const Recuentos r = RecuentosImportados(1234);
    EXPECT_EQ(r.iniciales.apuestas, 1234);
    EXPECT_EQ(r.condicionadas.apuestas, 1234);
    EXPECT_EQ(r.reducidas.apuestas, 0);
    EXPECT_TRUE(r.reducidas.conPrecio);
    EXPECT_FALSE(r.multiplicador.has_value());
}
