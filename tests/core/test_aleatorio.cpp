// The program's random generator: known first draws for the fixed seed (so a
// change of engine or of the [0, 1) mapping shows), and uniform picks of k
// different values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "core/Aleatorio.h"

using namespace zorvandia;

namespace {

// First outputs of MT19937 seeded 1234, computed independently of this
// library from the generator's published recurrence.
TEST(Aleatorio, PrimerasSalidasDeLaSemilla1234) {
    Aleatorio a(1234);
    for (uint32_t esperado : {822569775u, 2137449171u, 2671936806u, 3512589365u, 1880026316u})
        EXPECT_EQ(a.Siguiente(), esperado / 4294967296.0);
    Aleatorio b(1234);
    std::vector<int32_t> posiciones;
    for (int i = 0; i < 5; ++i) posiciones.push_back(b.Posicion(50));
    EXPECT_EQ(posiciones, (std::vector<int32_t>{10, 25, 32, 41, 22}));
}

// Each value of 1..n lands among the k picked about k/n of the time: no value
// is favoured (the old exchange with any position of the whole list gave the
// k-th value 1.75 times its share).
TEST(Aleatorio, MezclaParcialEsUniforme) {
    struct Caso {
        size_t n, k;
    };
    for (const Caso c : {Caso{50, 5}, Caso{11, 2}, Caso{50, 1}}) {
        Aleatorio a(4321);
        std::vector<int> veces(c.n, 0);
        constexpr int kRondas = 200000;
        std::vector<int> lista(c.n);
        for (int r = 0; r < kRondas; ++r) {
            std::iota(lista.begin(), lista.end(), 0);
            a.MezclaParcial(std::span<int>(lista), c.k);
            for (size_t p = 0; p < c.k; ++p) ++veces[static_cast<size_t>(lista[p])];
        }
        const double esperado =
            static_cast<double>(kRondas) * static_cast<double>(c.k) / static_cast<double>(c.n);
        for (size_t v = 0; v < c.n; ++v)
            EXPECT_NEAR(veces[v] / esperado, 1.0, 0.05) << "value " << v << " of " << c.n;
    }
}

TEST(Aleatorio, MezclaParcialTomaValoresDistintosYTodosConKIgualAN) {
    Aleatorio a(9);
    std::vector<int> lista(11);
    std::iota(lista.begin(), lista.end(), 1);
    a.MezclaParcial(std::span<int>(lista), 11);
    std::vector<int> ordenada = lista;
    std::sort(ordenada.begin(), ordenada.end());
    std::vector<int> todos(11);
    std::iota(todos.begin(), todos.end(), 1);
    EXPECT_EQ(ordenada, todos);
}

}  // namespace
