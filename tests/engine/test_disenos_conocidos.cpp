// The designs the program builds itself, checked by an independent count of
// the blocks holding each t-subset, and the grouped start that uses them.
#include <gtest/gtest.h>

#include "core/Combinatoria.h"
#include "engine/DisenosConocidos.h"
#include "engine/OptimizadorInicio.h"

namespace zorvandia::prueba {
namespace {

// How many blocks hold the subset given by its numbers.
int Bloques(const std::vector<uint64_t>& bloques, uint64_t subconjunto) {
    int n = 0;
    for (uint64_t b : bloques) n += (b & subconjunto) == subconjunto;
    return n;
}

TEST(DisenosConocidos, SteinerTresCincoDiecisieteTieneCadaTernaUnaVez) {
    const std::vector<uint64_t>& s = DisenoConocido(17, 3);
    ASSERT_EQ(s.size(), 68u);
    for (uint64_t b : s) {
        EXPECT_EQ(__builtin_popcountll(b), 5);
        EXPECT_LT(b, uint64_t{1} << 17);
    }
    for (int x = 0; x < 17; ++x)
        for (int y = x + 1; y < 17; ++y)
            for (int z = y + 1; z < 17; ++z)
                EXPECT_EQ(Bloques(s, uint64_t{1} << x | uint64_t{1} << y | uint64_t{1} << z), 1)
                    << x << " " << y << " " << z;
}

TEST(DisenosConocidos, PlanosTienenCadaParejaUnaVez) {
    const struct {
        int v;
        size_t bloques;
    } casos[] = {{21, 21}, {25, 30}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.v);
        const std::vector<uint64_t>& s = DisenoConocido(c.v, 2);
        ASSERT_EQ(s.size(), c.bloques);
        for (uint64_t b : s) EXPECT_EQ(__builtin_popcountll(b), 5);
        for (int x = 0; x < c.v; ++x)
            for (int y = x + 1; y < c.v; ++y)
                EXPECT_EQ(Bloques(s, uint64_t{1} << x | uint64_t{1} << y), 1) << x << " " << y;
    }
}

// Sizes without a construction have none; the count the builder checks with
// sees a repeated block and a missing one.
TEST(DisenosConocidos, SinDisenoYRecuento) {
    EXPECT_TRUE(DisenoConocido(17, 2).empty());
    EXPECT_TRUE(DisenoConocido(18, 3).empty());
    EXPECT_TRUE(DisenoConocido(21, 3).empty());
    EXPECT_EQ(TamanosDisenos(3), std::vector<int>{17});
    EXPECT_EQ(TamanosDisenos(2), (std::vector<int>{21, 25}));
    // 0..5 and 1..6 share the pairs inside 1..4 (rank 1 is {0, 2}).
    const std::vector<int32_t> veces = VecesCadaSubconjunto({0b011111, 0b111110}, 6, 2);
    ASSERT_EQ(veces.size(), 15u);
    EXPECT_EQ(veces[0], 1);   // {0, 1}
    EXPECT_EQ(veces[2], 2);   // {1, 2}
    EXPECT_EQ(veces[10], 0);  // {0, 5}
}

// 29 numbers "3 (n-2)": the first 17 numbers take S(3,5,17) and the other 12
// an annealed covering of their triples; the whole covers every combination.
TEST(DisenosConocidos, InicioDeVeintinueveUsaSteiner) {
    const InicioAgrupado inicio = InicioAgrupadoPorGrupos(29, 3, 2026, {}, 2);
    EXPECT_EQ(inicio.grupos, (std::vector<int>{17, 12}));
    EXPECT_LE(inicio.apuestas.size(), 97u);
    const std::vector<uint64_t>& s = DisenoConocido(17, 3);
    for (uint64_t b : s)
        EXPECT_NE(std::find(inicio.apuestas.begin(), inicio.apuestas.end(), b),
                  inicio.apuestas.end());
    std::vector<uint8_t> tabla;
    GenerarCombinaciones(29, 5, 5, tabla);
    int32_t sinCubrir = 0;
    for (std::size_t f = 0; f < tabla.size(); f += 5) {
        uint64_t y = 0;
        for (std::size_t p = 0; p < 5; ++p) y |= uint64_t{1} << (tabla[f + p] - 1);
        bool cubierta = false;
        for (uint64_t b : inicio.apuestas) cubierta |= __builtin_popcountll(b & y) >= 3;
        sinCubrir += !cubierta;
    }
    EXPECT_EQ(sinCubrir, 0);
}

}  // namespace
}  // namespace zorvandia::prueba
