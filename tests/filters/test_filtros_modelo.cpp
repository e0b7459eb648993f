// The fast pass against the literal reference on random settings: random
// activation flags, tables in use or not, bounds degenerate or not, a few
// groups and related-group blocks, over random marked numbers (the total
// system) and over random subsets of its rows (as an imported system gives).
// Flags, per-filter counts, totals and the sequence of texts and yields must
// be identical. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include "ApuestasDePrueba.h"
#include "core/Aleatorio.h"
#include "core/Combinatoria.h"
#include "filters/PasarFiltros.h"
#include "tests/reference/ReferenciaFiltros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;

namespace {

class Azar {
  public:
    explicit Azar(uint32_t semilla) : a_(semilla) {}
    bool Moneda(double p) { return a_.Siguiente() < p; }
    int Entre(int desde, int hasta) { return desde + a_.Posicion(hasta - desde + 1) - 1; }

    // With probability pUso, random flags (each 1 with probability pFlag) from `desde` on.
    template <size_t N>
    void Flags(std::array<uint8_t, N>& t, double pUso, double pFlag, size_t desde = 0) {
        if (!Moneda(pUso)) return;
        for (size_t i = desde; i < N; ++i) t[i] = Moneda(pFlag);
    }

  private:
    Aleatorio a_;
};

Estado SistemaAlAzar(Azar& z, bool importado) {
    Estado e;
    const int n = z.Entre(5, 20);
    std::vector<uint8_t> todos(50);
    for (int v = 1; v <= 50; ++v) todos[v - 1] = static_cast<uint8_t>(v);
    for (int i = 0; i < n; ++i) std::swap(todos[i], todos[i + z.Entre(0, 49 - i)]);
    e.NumerosBase.assign(todos.begin(), todos.begin() + n);
    std::sort(e.NumerosBase.begin(), e.NumerosBase.end());
    e.NumNumeros = static_cast<int16_t>(n);
    e.NumApuestasTotales = GenerarCombinaciones(e.NumNumeros, 5, 5, e.ApuestasTotales);
    if (importado) {
        // Some of the rows, in their order.
        const double p = 0.2 + 0.7 * z.Entre(0, 10) / 10.0;
        std::vector<uint8_t> filas;
        for (int32_t i = 0; i < e.NumApuestasTotales; ++i)
            if (z.Moneda(p))
                filas.insert(filas.end(), e.ApuestasTotales.begin() + 5 * i,
                             e.ApuestasTotales.begin() + 5 * i + 5);
        e.ApuestasTotales = filas;
        e.NumApuestasTotales = static_cast<int32_t>(filas.size() / 5);
    }
    e.ApuestaEliminada.assign(e.NumApuestasTotales, 0);
    return e;
}

int16_t Cota(Azar& z) {
    return z.Moneda(0.3) ? 0 : static_cast<int16_t>(z.Entre(-3, 52));
}

ConfiguracionFiltros AjustesAlAzar(Azar& z) {
    ConfiguracionFiltros c;
    z.Flags(c.Bajos, 0.5, 0.7);
    z.Flags(c.Altos, 0.5, 0.7);
    for (Flags6* t : {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039, &c.Decena4050})
        z.Flags(*t, 0.3, 0.7);
    z.Flags(c.FigurasDecenas, 0.4, 0.7, 1);
    if (z.Moneda(0.6)) {
        for (auto* cota : {&c.Distancia12Minima, &c.Distancia12Maxima, &c.Distancia23Minima,
                           &c.Distancia23Maxima, &c.Distancia34Minima, &c.Distancia34Maxima,
                           &c.Distancia45Minima, &c.Distancia45Maxima})
            *cota = z.Moneda(0.5) ? 0 : static_cast<int16_t>(z.Entre(-1, 14));
        c.Distancia15Minima = Cota(z), c.Distancia15Maxima = Cota(z);
    }
    c.DistanciasOrdenadas = static_cast<int16_t>(z.Entre(0, 2));
    for (int i = z.Entre(0, 4); i > 0; --i) {
        const int g = z.Entre(1, kNumGrupos);
        if (z.Moneda(0.85))
            for (int v = 1; v <= 50; ++v) c.GruposNumeros[g][v] = z.Moneda(0.25);
        z.Flags(c.GruposAciertos[g], 1, 0.6);
    }
    z.Flags(c.ParesActivos, 0.5, 0.7);
    z.Flags(c.NumerosSeguidos, 0.4, 0.7);
    z.Flags(c.FigurasSeguidos, 0.4, 0.7, 1);
    for (int i = 1; i <= 6; ++i) {
        if (!z.Moneda(0.35)) continue;
        c.SumaMinima[i] = z.Moneda(0.2) ? 0 : static_cast<int16_t>(z.Entre(10, 160));
        c.SumaMaxima[i] =
            z.Moneda(0.2) ? 0 : static_cast<int16_t>(z.Entre(c.SumaMinima[i] - 20, 250));
    }
    for (auto& t : c.TerminadosEn) z.Flags(t, 0.2, 0.7);
    if (z.Moneda(0.3)) c.SumaTerminacionesMinimo = static_cast<uint8_t>(z.Entre(0, 25));
    if (z.Moneda(0.3)) c.SumaTerminacionesMaximo = static_cast<uint8_t>(z.Entre(5, 45));
    z.Flags(c.FigurasTerminaciones, 0.4, 0.7, 1);
    for (int i = z.Entre(0, 3); i > 0; --i) {
        const int base = (z.Entre(1, kNumBloques) - 1) * 4;
        for (int s = 1; s <= 4; ++s)
            if (z.Moneda(0.5))
                for (int v = 1; v <= 50; ++v) c.SubgruposNumeros[base + s][v] = z.Moneda(0.25);
        for (int s = 1; s <= 4; ++s) z.Flags(c.CondicionesAciertos[base + s], 0.5, 0.5);
    }
    for (int bola = 1; bola <= 5; ++bola) z.Flags(c.Posiciones[bola], 0.3, 0.8, 1);
    return c;
}

struct Resultado {
    int32_t total;
    std::vector<uint8_t> eliminadas;
    std::array<int32_t, 10> cuentas;
    QStringList secuencia;
};

Resultado Pasar(Estado e, bool referencia) {
    PlataformaSecuencia p;
    const int32_t total = referencia ? referencia::PasarFiltros(e, p) : PasarFiltros(e, p);
    return {total, e.ApuestaEliminada, e.EliminadasPorFiltro, p.secuencia};
}

}  // namespace

TEST(ModeloFiltros, IgualQueLaReferenciaEnAjustesAlAzar) {
    Azar z(20261213);
    std::array<int64_t, kNumFiltros> rechazadas{};  // shows that every filter was exercised
    for (int caso = 0; caso < 240; ++caso) {
        SCOPED_TRACE(testing::Message() << "case " << caso);
        Estado e = SistemaAlAzar(z, caso % 3 == 2);
        e.Filtros = AjustesAlAzar(z);
        for (auto& a : e.Activados) a = z.Moneda(0.5);
        e.Idioma = static_cast<Idioma>(z.Entre(1, 2));

        const Resultado rapido = Pasar(e, false), literal = Pasar(e, true);
        ASSERT_EQ(rapido.eliminadas, literal.eliminadas);
        ASSERT_EQ(rapido.cuentas, literal.cuentas);
        ASSERT_EQ(rapido.total, literal.total);
        ASSERT_EQ(rapido.secuencia, literal.secuencia);
        for (int i = 0; i < kNumFiltros; ++i) rechazadas[i] += rapido.cuentas[i];

        // Each filter on its own, every one in turn: the pass with only it on
        // equals the reference's, yields included.
        const int filtro = caso % kNumFiltros;
        Estado solo = e;
        solo.Activados = {};
        solo.Activados[filtro] = 1;
        const Resultado esperado = Pasar(solo, true), solito = Pasar(solo, false);
        EXPECT_EQ(solito.total, esperado.total) << "filter " << filtro;
        EXPECT_EQ(solito.eliminadas, esperado.eliminadas) << "filter " << filtro;
        EXPECT_EQ(solito.secuencia, esperado.secuencia) << "filter " << filtro;
    }
    for (int i = 0; i < kNumFiltros; ++i) EXPECT_GT(rechazadas[i], 0) << "filter " << i;
}

// Bets already flagged in some blocks of 2500 and not in others (the pass
// reads the flags only where a block holds one): the same flags, counts and
// texts as the reference, which skips flagged bets.
TEST(ModeloFiltros, BloquesConYSinApuestasMarcadas) {
    Azar z(1213);
    for (int caso = 0; caso < 12; ++caso) {
        SCOPED_TRACE(testing::Message() << "case " << caso);
        Estado e = SistemaAlAzar(z, caso % 2 == 1);
        while (e.NumApuestasTotales < 3 * 2500) e = SistemaAlAzar(z, caso % 2 == 1);
        e.Filtros = AjustesAlAzar(z);
        e.Activados.fill(1);
        const int32_t bloques = (e.NumApuestasTotales + 2499) / 2500;
        for (int32_t b = caso % 2; b < bloques; b += 2)
            for (int32_t i = b * 2500; i < std::min(e.NumApuestasTotales, b * 2500 + 2500); ++i)
                e.ApuestaEliminada[i] = z.Moneda(0.3);
        const Resultado rapido = Pasar(e, false), literal = Pasar(e, true);
        ASSERT_EQ(rapido.eliminadas, literal.eliminadas);
        ASSERT_EQ(rapido.cuentas, literal.cuentas);
        ASSERT_EQ(rapido.secuencia, literal.secuencia);
    }
}
