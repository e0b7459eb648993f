/*
 * Checks how the worker-thread count is settled from a request and from the process-wide value,
 * and that EnParalelo runs each task index exactly once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/Hilos.h"

using namespace zorvandia;

TEST(Hilos, PeticionPositivaSeRespetaYCeroSonTodosLosNucleos) {
    const int32_t nucleos =
        std::max<int32_t>(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
    struct Caso {
        int32_t pedidos, esperados;
    };
    // Zero and negative requests mean all hardware threads (at least 1), and 100000 is capped at
    // kMaximoHilos.
    for (const Caso& c : {Caso{1, 1}, Caso{2, 2}, Caso{8, 8}, Caso{0, nucleos}, Caso{-3, nucleos},
                          Caso{100000, kMaximoHilos}})
        EXPECT_EQ(HilosEfectivos(c.pedidos), c.esperados) << c.pedidos;
}

TEST(Hilos, ElValorDelProcesoManda) {
    FijarHilosProceso(3);
    EXPECT_EQ(HilosDeTrabajo(), 3);
    FijarHilosProceso(1);
    EXPECT_EQ(HilosDeTrabajo(), 1);
    // Puts the process value back to 0, so tests that run later do not inherit 1.
    FijarHilosProceso(0);
}

TEST(Hilos, EnParaleloHaceCadaTareaUnaVez) {
    for (const int32_t hilos : {1, 2, 8}) {
        // 37 tasks split evenly among neither 2 nor 8 threads, so uneven shares are exercised too.
        std::vector<int> hechas(37, 0);
        EnParalelo(static_cast<int32_t>(hechas.size()), hilos, [&](int32_t t) { ++hechas[t]; });
        EXPECT_EQ(hechas, std::vector<int>(37, 1)) << hilos;
    }
}
