// Finding candidates: the engine's lookup by rank, with the 5-sets it
// enumerates around a bet.
#include <cmath>
#include <set>

#include "engine/ReduccionIndice.h"
#include "tests/engine/test_reduccion_apoyo.h"

namespace zorvandia::prueba {
namespace {

// Key of a bet of indices: 1 + sum of 2^(n - i).
double ClaveDe(const uint8_t* indices, int n) {
    double clave = 1;
    for (int p = 0; p < 5; ++p) clave += std::ldexp(1.0, n - indices[p]);
    return clave;
}

TEST(ReduccionBusqueda, ElMotorEncuentraCadaCandidataPorSuRango) {
    std::mt19937 rng(4);
    const Estado estados[] = {EstadoCompleto(10), EstadoCon(10, Filtradas(10, 0.4, rng), false),
                              EstadoCon(50, AlAzar(50, 300, rng), false)};
    for (const Estado& e : estados) {
        SCOPED_TRACE(e.NumNumeros);
        const IndiceCandidatas indice(e);
        const int n = e.NumNumeros;
        std::set<uint64_t> mascaras;
        for (int32_t c = 0; c < indice.Total(); ++c) {
            const uint64_t m = indice.Mascara(c);
            EXPECT_EQ(static_cast<double>(m) + 1, ClaveDe(indice.Indices(c), n));
            EXPECT_EQ(indice.Buscar(m), c);
            mascaras.insert(m);
        }
        // Every other 5-bit mask below bit n is absent; masks with a bit at or
        // above n, or without exactly five bits, are refused before any look-up.
        int32_t ausentes = 0;
        for (int32_t k = 0; k < 2000; ++k) {
            std::vector<uint8_t> b = AlAzar(n, 1, rng);
            const uint64_t m = MascaraIndices(b.data(), n);
            if (mascaras.count(m)) continue;
            EXPECT_EQ(indice.Buscar(m), -1);
            ++ausentes;
        }
        EXPECT_EQ(ausentes == 0, e.SistemaCompleto);
        EXPECT_EQ(indice.Buscar(uint64_t{0xF} | uint64_t{1} << n), -1);
        EXPECT_EQ(indice.Buscar(0x3F), -1);
        EXPECT_EQ(indice.Buscar(0xF), -1);
    }
}

// The 5-sets at distance 2, 4 and 6 of a bet, against every 5-subset of
// 1..n sorted by the number of shared indices.
TEST(ReduccionBusqueda, LasVecinasSonLasQueCompartenCuatroTresYDos) {
    std::mt19937 rng(12);
    for (int n : {8, 13, 24, 50}) {
        std::vector<uint64_t> todas;
        if (n <= 24) {
            const std::vector<uint8_t> t = TodasLasCombinaciones(n);
            for (size_t k = 0; k < t.size(); k += 5) todas.push_back(MascaraIndices(&t[k], n));
        }
        for (int prueba = 0; prueba < 5; ++prueba) {
            const std::vector<uint8_t> b = AlAzar(n, 1, rng);
            const uint64_t m = MascaraIndices(b.data(), n);
            std::multiset<uint32_t> d2, d4, d6;
            ParaCadaDistancia2(m, n, [&](uint32_t r) { d2.insert(r); });
            ParaCadaDistancia4(m, n, [&](uint32_t r) { d4.insert(r); });
            ParaCadaDistancia6(m, n, [&](uint32_t r) { d6.insert(r); });
            EXPECT_EQ(d2.size(), 5u * (n - 5));
            EXPECT_EQ(d4.size(), 10u * Binomio(n - 5, 2));
            EXPECT_EQ(d6.size(), 10u * Binomio(n - 5, 3));
            for (const auto* d : {&d2, &d4, &d6}) {
                EXPECT_EQ(std::set<uint32_t>(d->begin(), d->end()).size(), d->size());
                EXPECT_LT(*d->rbegin(), Binomio(n, 5));
            }
            if (todas.empty()) continue;
            std::multiset<uint32_t> e2, e4, e6;
            for (uint64_t x : todas) {
                const int comunes = __builtin_popcountll(x & m);
                if (comunes == 4) e2.insert(RangoMascara(x));
                if (comunes == 3) e4.insert(RangoMascara(x));
                if (comunes == 2) e6.insert(RangoMascara(x));
            }
            EXPECT_EQ(d2, e2);
            EXPECT_EQ(d4, e4);
            EXPECT_EQ(d6, e6);
        }
    }
}

}  // namespace
}  // namespace zorvandia::prueba
