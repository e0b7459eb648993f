// The checker, back-test, analysis, generator, own systems and algebra in the
// 12-star game, against hand-worked answers; the same inputs in the 11-star
// game show where star 12 stops counting.
#include <gtest/gtest.h>

#include "tests/apoyo/AyudaPruebas.h"
#include "tools/Algebra.h"
#include "tools/Analisis.h"
#include "tools/EscrutarCombinacion.h"
#include "tools/Generador.h"
#include "tools/Historial.h"
#include "tools/SistemasPropios.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Sets bit v-1 for each value v, so {11, 12} sets bits 10 and 11; a value outside 1..N makes
// std::bitset::set throw std::out_of_range.
template <size_t N>
std::bitset<N> Marcas(std::initializer_list<int> valores) {
    std::bitset<N> m;
    for (const int v : valores) m.set(static_cast<size_t>(v - 1));
    return m;
}

// Two bets holding star 12: 11+12 and 1+12.
const std::vector<uint8_t> kConDoce = {1, 2, 3, 4, 5, 11, 12,  //
                                       1, 2, 3, 4, 6, 1,  12};

}  // namespace

// The inner block runs before juego(12) is built, so the same two bets count as 11 stars. That
// gives 11*10/2 = 55 star pairs; with 12 stars it gives 12*11/2 = 66.
TEST(JuegoDoceEstrellas, AnalisisCuentaLaEstrellaDoceYSesentaYSeisParejas) {
    {
        const Frecuencias f = ContarFrecuencias(kConDoce, 2);  // 11 stars: star 12 nowhere
        // Star 1 is only in the second bet and star 11 only in the first, so indices 0 and 10 add
        // up to 2.
        EXPECT_EQ(f.estrellas[0] + f.estrellas[10], 2);
        EXPECT_EQ(f.estrellas.size(), 11u);  // no entry for star 12
        EXPECT_EQ(TextoParejas(f).split(u"\r\n"_s).size(), 55);
    }
    const JuegoDeEstrellas juego(12);
    const Frecuencias f = ContarFrecuencias(kConDoce, 2);
    ASSERT_EQ(f.estrellas.size(), 12u);
    // Star 12 is in both bets, and stars 11 and 1 are in one bet each.
    EXPECT_EQ(f.estrellas[11], 2);
    EXPECT_EQ(f.estrellas[10], 1);
    EXPECT_EQ(f.estrellas[0], 1);
    const QStringList lineas = TextoParejas(f).split(u"\r\n"_s);
    ASSERT_EQ(lineas.size(), 66);
    EXPECT_EQ(lineas[10], u"11. 01 - 12: 1"_s);
    EXPECT_EQ(lineas[11], u"12. 02 - 03: 0"_s);
    EXPECT_EQ(lineas[65], u"66. 11 - 12: 1"_s);
    // Star 12 appears in 2 of the 2 bets, which prints as 100 %.
    EXPECT_TRUE(
        TextoAnalisis(f, Idioma::Ingles, QLocale::c()).contains(u"  12 :         2   100 %"_s));
}

TEST(JuegoDoceEstrellas, ElEscrutadorLeeYPuntuaLaEstrellaDoce) {
    std::array<uint8_t, kAnchoApuestaFinal> ganadora{};
    // In the 11-star game star 12 is refused; in the 12-star game the range moves, so 12 is read
    // and 13 is refused.
    EXPECT_EQ(LeerGanadoraEscrita(u"1,2,3,4,5+11,12"_s, Idioma::Ingles, ganadora),
              u"star out of 1..11: 12"_s);
    const JuegoDeEstrellas juego(12);
    ASSERT_EQ(LeerGanadoraEscrita(u"1,2,3,4,5+11,12"_s, Idioma::Ingles, ganadora), QString());
    EXPECT_EQ(ganadora, (std::array<uint8_t, kAnchoApuestaFinal>{1, 2, 3, 4, 5, 11, 12}));
    EXPECT_EQ(LeerGanadoraEscrita(u"1,2,3,4,5+12,13"_s, Idioma::Ingles, ganadora),
              u"star out of 1..12: 13"_s);

    // The first bet matches 5 numbers and stars 11 and 12, giving 5+2. The second matches 1, 2, 3,
    // 4 and only star 12, giving 4+1, so the star hits per bet are {2, 1}.
    const Escrutinio e = Escrutar(kConDoce, {1, 2, 3, 4, 5, 11, 12});
    EXPECT_EQ(e.AciertosEstrellas, (std::vector<uint8_t>{2, 1}));
    EXPECT_EQ(e.contadores[static_cast<size_t>(IndiceCategoria(5, 2))], 1);
    EXPECT_EQ(e.contadores[static_cast<size_t>(IndiceCategoria(4, 1))], 1);

    MarcasNumeros numeros;
    MarcasEstrellas estrellas;
    MarcasDeCombinacion(ganadora, numeros, estrellas);
    EXPECT_EQ(estrellas, (Marcas<kMaxEstrellas>({11, 12})));
}

TEST(JuegoDoceEstrellas, HistorialPuntuaUnSorteoConEstrellaDoce) {
    // Draw 1,2,3,4,9 with stars 1 and 12. The first bet has 4 numbers and star 12 (4+1); the
    // second has 4 numbers and both stars (4+2), which is the best category.
    const TablaSorteos sorteos(std::vector<Sorteo>{{u"2024-01-05"_s, {1, 2, 3, 4, 9}, {1, 12}}});
    const JuegoDeEstrellas juego(12);
    const ResultadoHistorial r = Historial(kConDoce, sorteos);
    EXPECT_EQ(r.totales[static_cast<size_t>(IndiceCategoria(4, 1))], 1);  // first bet
    EXPECT_EQ(r.totales[static_cast<size_t>(IndiceCategoria(4, 2))], 1);  // second bet
    EXPECT_EQ(r.mejorCategoria, IndiceCategoria(4, 2));
}

TEST(JuegoDoceEstrellas, SorteoAlAzarAlcanzaLaEstrellaDoce) {
    const JuegoDeEstrellas juego(12);
    // Seed 7 makes the 200 draws repeat on every run; ORing the two stars of each draw must end
    // with all 12 bits set.
    Aleatorio aleatorio(7);
    MarcasNumeros numeros;
    MarcasEstrellas vistas;
    for (int i = 0; i < 200; ++i) {
        MarcasEstrellas estrellas;
        CombinacionAlAzar(false, true, numeros, estrellas, aleatorio);
        ASSERT_EQ(estrellas.count(), 2u);
        vistas |= estrellas;
    }
    EXPECT_TRUE(vistas.all());  // every star of 1..12 drawn
}

TEST(JuegoDoceEstrellas, GeneradorSistemasPropiosYAlgebraLlevanLaEstrellaDoce) {
    const JuegoDeEstrellas juego(12);
    PeticionGenerador p;
    // Only stars 3 and 12 are marked, so every one of the six bets carries both, with 12 as its
    // second star.
    p.numeros = Marcas<kMaxNumeros>({1, 2, 3, 4, 5, 6});
    p.estrellas = Marcas<kMaxEstrellas>({3, 12});
    p.cantidad = u"6"_s;
    Aleatorio aleatorio;
    const ResultadoGenerador g = GenerarApuestas(p, Idioma::Ingles, aleatorio);
    ASSERT_TRUE(g.hecho) << g.mensaje.toStdString();
    ASSERT_EQ(NumFilas(g.apuestas), 6);
    for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(Fila(g.apuestas, k).Estrellas()[1], 12);

    // Own systems: source stars 1, 2 become the target stars 11, 12.
    DatosTraduccion d;
    // One bet is translated. Numbers map onto themselves and stars go smallest to smallest (1→11,
    // 2→12), so the stars 2,1 come out sorted as 11,12.
    d.apuestas = 1;
    d.numerosOrigen = d.numerosDestino = Marcas<kMaxNumeros>({1, 2, 3, 4, 5});
    d.estrellasOrigen = Marcas<kMaxEstrellas>({1, 2});
    d.estrellasDestino = Marcas<kMaxEstrellas>({11, 12});
    ASSERT_EQ(ComprobarTraduccion(d), Msj::Ninguno);
    EXPECT_EQ(Traducir({1, 2, 3, 4, 5, 2, 1}, ConstruirTraduccion(d)),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 11, 12}));

    // The two zero star slots are filled from the marks. A bitset keeps no order, so {12, 5} is
    // the same as {5, 12}, and the stars come out ascending.
    std::vector<uint8_t> resultado = {1, 2, 3, 4, 5, 0, 0};
    PonerEstrellasResultado(resultado, ReglaEstrellas::DosFijas, Marcas<kMaxEstrellas>({12, 5}),
                            aleatorio);
    EXPECT_EQ(resultado, (std::vector<uint8_t>{1, 2, 3, 4, 5, 5, 12}));
}
