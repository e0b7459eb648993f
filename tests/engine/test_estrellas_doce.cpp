// Star modes and multipliers in the 12-star game, against hand-worked pairs.
#include <gtest/gtest.h>

#include "engine/Estrellas.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;

namespace {

using Pares = std::vector<std::pair<int, int>>;

MarcasEstrellas Marcadas(std::initializer_list<int> estrellas) {
    MarcasEstrellas m;
    // Star e is set at bit e-1; the cast matches the bitset's index type.
    for (const int e : estrellas) m.set(static_cast<size_t>(e - 1));
    return m;
}

Pares Lista(const MarcasEstrellas& marcas, int16_t modo) {
    Pares r;
    for (const ParEstrellas& p : ListarParesEstrellas(marcas, modo))
        r.emplace_back(p.primera, p.segunda);
    return r;
}

}  // namespace

TEST(JuegoDoceEstrellas, ModoUnoEmparejaDosADosYElPrimeroCompletaElImpar) {
    // As the test at 301 shows, while this object lives, listings count star 12.
    const JuegoDeEstrellas juego(12);
    const MarcasEstrellas once = Marcadas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const MarcasEstrellas doce = Marcadas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const struct {
        MarcasEstrellas marcas;
        Pares pares;
    } casos[] = {
        {doce, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}}},
        // All 11 of 12 is an odd count like any other: star 1 closes the last pair.
        {once, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 1}}},
        {Marcadas({2, 5, 12}), {{2, 5}, {12, 2}}},
        {Marcadas({11, 12}), {{11, 12}}},
    };
    for (const auto& c : casos) EXPECT_EQ(Lista(c.marcas, kEstrellasConsecutivas), c.pares);
    // C(12, 2) = 66 pairs, the last being the two highest stars.
    EXPECT_EQ(Lista(doce, kEstrellasTodosLosPares).size(), 66u);
    EXPECT_EQ(Lista(doce, kEstrellasTodosLosPares).back(), (std::pair<int, int>{11, 12}));
}

TEST(JuegoDoceEstrellas, MultiplicadoresSegunElJuego) {
    struct Caso {
        int juego, marcadas;
        int16_t modo;
        int32_t lineas;
    };
    const Caso casos[] = {
        {12, 12, kEstrellasTodosLosPares, 66}, {12, 12, kEstrellasConsecutivas, 6},
        {12, 11, kEstrellasConsecutivas, 6},   {12, 3, kEstrellasConsecutivas, 2},
        {12, 12, kEstrellasAlAzar, 1},         {12, 12, kEstrellasSecuencial, 1},
        {11, 11, kEstrellasConsecutivas, 5},   {11, 11, kEstrellasTodosLosPares, 55},
    };
    // The game is passed explicitly: 11 of 12 in mode 1 gives 6 lines (star 1 closes the odd
    // pair), while all 11 of an 11-star game gives 5.
    for (const Caso& c : casos)
        EXPECT_EQ(MultiplicadorEstrellas(c.marcadas, c.modo, false, c.juego), c.lineas)
            << c.juego << " " << c.marcadas << " " << c.modo;
    // The game being played is the default.
    const JuegoDeEstrellas juego(12);
    // Without a game argument, the call takes the 12-star game that is live here.
    EXPECT_EQ(MultiplicadorEstrellas(11, kEstrellasConsecutivas, false), 6);
}

TEST(JuegoDoceEstrellas, LaEstrellaDoceSoloCuentaEnSuJuego) {
    const MarcasEstrellas marcas = Marcadas({3, 12});
    // Before the 12-star game is set, star 12 does not count, so a single star gives no pair.
    EXPECT_EQ(Lista(marcas, kEstrellasTodosLosPares), Pares{});  // 11 stars: only star 3
    const JuegoDeEstrellas juego(12);
    EXPECT_EQ(Lista(marcas, kEstrellasTodosLosPares), (Pares{{3, 12}}));

    Estado e;
    e.ApuestasFinales = {1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 0, 0};
    Aleatorio a;
    // Mode 1 on stars 1, 11 and 12 gives {1, 11} and {12, 1}, so both bets are written once per
    // pair, in pair order.
    AsignarEstrellas(e, Marcadas({1, 11, 12}), kEstrellasConsecutivas, 2, a);
    EXPECT_EQ(e.ApuestasFinales,
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 1,  11, 6, 7, 8, 9, 10, 1,  11,
                                    1, 2, 3, 4, 5, 12, 1,  6, 7, 8, 9, 10, 12, 1}));
}
