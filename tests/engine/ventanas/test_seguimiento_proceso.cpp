// The process windows' logic: elapsed time on an injected clock, cycles since
// the last smaller system, and the optimizer's notice in both languages.
#include <gtest/gtest.h>

#include "core/Mensajes.h"
#include "engine/SeguimientoProceso.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(SeguimientoReduccion, TiempoDesdeElInicioYCiclosSinMejora) {
    double ahora = 50;
    SeguimientoReduccion s([&ahora] { return ahora; });
    ahora = 80;
    s.Empezar();
    ahora = 92.9;
    EXPECT_DOUBLE_EQ(s.Segundos(), 12.9);
    EXPECT_EQ(TextoSegundos(s.Segundos()), u"12 s"_s);
    EXPECT_EQ(s.CiclosSinMejora(), 0);
    s.CicloTerminado(3);  // no smaller system yet: every cycle counts
    EXPECT_EQ(s.CiclosSinMejora(), 3);
    s.MejorEncontrado(4);  // found in cycle 4, still running
    EXPECT_EQ(s.CiclosSinMejora(), 0);
    s.CicloTerminado(4);
    EXPECT_EQ(s.CiclosSinMejora(), 0);
    s.CicloTerminado(9);
    EXPECT_EQ(s.CiclosSinMejora(), 5);
    s.Empezar();  // a new run starts from nothing
    EXPECT_EQ(s.CiclosSinMejora(), 0);
    EXPECT_DOUBLE_EQ(s.Segundos(), 0);
}

TEST(SeguimientoReduccion, AvisoDelOptimizador) {
    EXPECT_EQ(AvisoOptimizacion(42, 35, 3.7, Idioma::Espanol), u"de 42 a 35 apuestas en 3 s"_s);
    EXPECT_EQ(AvisoOptimizacion(42, 42, 0.2, Idioma::Ingles), u"from 42 to 42 bets in 0 s"_s);
    EXPECT_EQ(TextoSegundos(-1), u"0 s"_s);
}
