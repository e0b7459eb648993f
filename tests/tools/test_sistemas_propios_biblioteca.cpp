// The library of systems: every system shipped covers every combination of
// its numbers with its guarantee (each combination's best hit count against
// the bets, counted here), it is read by the program's bet import, and
// loading one in own systems translates it onto the marked numbers with the
// guarantee intact; the list texts in both languages.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "engine/AjustesReduccion.h"
#include "tools/SistemasPropiosBiblioteca.h"
#include "tools/SistemasPropiosSesion.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// The bets' numbers as masks (bit v-1 for number v).
std::vector<uint64_t> Mascaras(const std::vector<uint8_t>& apuestas) {
    std::vector<uint64_t> m;
    for (std::size_t f = 0; f + kAnchoApuestaFinal <= apuestas.size(); f += kAnchoApuestaFinal) {
        uint64_t b = 0;
        for (std::size_t p = 0; p < 5; ++p) b |= uint64_t{1} << (apuestas[f + p] - 1);
        m.push_back(b);
    }
    return m;
}

// Combinations of five of `numeros` that share fewer than `comunes` numbers
// with every bet.
int64_t SinCubrir(const std::vector<uint8_t>& numeros, const std::vector<uint64_t>& bets,
                  int comunes) {
    std::vector<uint8_t> tabla;
    GenerarCombinaciones(static_cast<int16_t>(numeros.size()), 5, 5, tabla);
    int64_t sinCubrir = 0;
    for (std::size_t f = 0; f < tabla.size(); f += 5) {
        uint64_t y = 0;
        for (std::size_t p = 0; p < 5; ++p) y |= uint64_t{1} << (numeros[tabla[f + p] - 1u] - 1);
        int mejor = 0;
        for (uint64_t b : bets) mejor = std::max(mejor, __builtin_popcountll(b & y));
        sinCubrir += mejor < comunes;
    }
    return sinCubrir;
}

std::vector<uint8_t> UnoHasta(int n) {
    std::vector<uint8_t> v;
    for (int i = 1; i <= n; ++i) v.push_back(static_cast<uint8_t>(i));
    return v;
}

TEST(Biblioteca, CadaSistemaCubreTodasLasCombinaciones) {
    const std::vector<SistemaBiblioteca> lista = SistemasBiblioteca();
    ASSERT_FALSE(lista.empty());
    for (const SistemaBiblioteca& s : lista) {
        SCOPED_TRACE(s.Id().toStdString());
        PlataformaGrabadora plataforma;
        const SistemaCargado cargado = CargarSistema(s.ruta, true, Idioma::Espanol, plataforma);
        ASSERT_EQ(cargado.cantidad, s.apuestas);
        // Numbers of 1..n only (a minimal system may leave some out), the
        // stars 1 and 2 on every bet.
        EXPECT_EQ(cargado.Numeros().to_ullong() >> s.numeros, 0u);
        EXPECT_EQ(cargado.ContadorEstrellas[1], s.apuestas);
        EXPECT_EQ(cargado.ContadorEstrellas[2], s.apuestas);
        EXPECT_EQ(SinCubrir(UnoHasta(s.numeros), Mascaras(cargado.apuestas), 5 - s.tipo), 0);
    }
}

// Every guarantee for every count of numbers from 8 to 30, what the library
// holds.
TEST(Biblioteca, TodosLosCasosEstan) {
    constexpr int kMayor = 30;
    for (int n = 8; n <= kMayor; ++n)
        for (int16_t tipo : {kGarantia4, kGarantia3, kGarantia2}) {
            const SistemaBiblioteca s =
                BuscarSistemaBiblioteca(QString::number(n) + u'-' + QString::number(5 - tipo));
            EXPECT_EQ(s.numeros, n);
            EXPECT_EQ(s.tipo, tipo);
            EXPECT_GT(s.apuestas, 0) << n << " " << tipo;
        }
    EXPECT_EQ(SistemasBiblioteca().size(), std::size_t(3 * (kMayor - 7)));
    EXPECT_EQ(BuscarSistemaBiblioteca(u"31-3"_s).apuestas, 0);
    EXPECT_EQ(BuscarSistemaBiblioteca(u"../x"_s).apuestas, 0);
}

// A library system loaded as the source and translated onto as many
// scattered marked numbers and two stars as it is made for: the translated
// bets use only them and still cover every combination of the marked
// numbers. 16 numbers "2 (n-3)" is minimal: it leaves a number out, which
// a library system may do without the question.
TEST(Biblioteca, CargadoEnSistemasPropiosSeTraduceALosMarcados) {
    const struct {
        const char* id;
        std::vector<uint8_t> marcados;
    } casos[] = {
        {"11-3", {3, 8, 15, 22, 27, 31, 33, 40, 41, 44, 50}},
        {"16-2", {2, 5, 7, 11, 14, 19, 23, 26, 29, 32, 36, 39, 42, 45, 48, 50}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const SistemaBiblioteca s = BuscarSistemaBiblioteca(QString::fromLatin1(c.id));
        ASSERT_GT(s.apuestas, 0);
        PlataformaGrabadora plataforma;
        SesionSistemasPropios sesion;
        EXPECT_EQ(sesion.CargarBiblioteca(s, Idioma::Espanol, plataforma), s.apuestas);
        for (uint8_t v : c.marcados) sesion.numerosDestino.set(v - 1u);
        sesion.estrellasDestino.set(3).set(6);
        ASSERT_TRUE(sesion.Traducir(Idioma::Espanol, plataforma));
        const std::vector<uint8_t>& destino = sesion.ApuestasDestino();
        ASSERT_EQ(destino.size(), std::size_t(s.apuestas) * kAnchoApuestaFinal);
        for (std::size_t f = 0; f < destino.size(); f += kAnchoApuestaFinal) {
            for (std::size_t p = 0; p < 5; ++p)
                EXPECT_NE(std::find(c.marcados.begin(), c.marcados.end(), destino[f + p]),
                          c.marcados.end());
            EXPECT_EQ(destino[f + 5], 4);
            EXPECT_EQ(destino[f + 6], 7);
        }
        EXPECT_EQ(SinCubrir(c.marcados, Mascaras(destino), 5 - s.tipo), 0);
        EXPECT_TRUE(plataforma.mensajes.isEmpty());
    }
    // The minimal system leaves a number out; onto more numbers than it is
    // made for, the question comes back (and No refuses).
    PlataformaGrabadora plataforma;
    SesionSistemasPropios sesion;
    sesion.CargarBiblioteca(BuscarSistemaBiblioteca(u"16-2"_s), Idioma::Espanol, plataforma);
    EXPECT_LT(sesion.origen.Numeros().count(), 16u);
    for (int v = 1; v <= 17; ++v) sesion.numerosDestino.set(static_cast<size_t>(v - 1));
    sesion.estrellasDestino.set(0).set(1);
    EXPECT_FALSE(sesion.Traducir(Idioma::Espanol, plataforma));
    ASSERT_EQ(plataforma.mensajes.size(), 2);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Pregunta);
}

TEST(Biblioteca, ListaEnLosDosIdiomas) {
    SistemaBiblioteca s;
    s.numeros = 24;
    s.tipo = kGarantia4;
    s.apuestas = 1063;
    const QLocale c = QLocale::c();
    EXPECT_EQ(DescripcionSistemaBiblioteca(s, Idioma::Espanol, c),
              u"24 números · garantía 4 (n-1) · 1,063 apuestas"_s);
    EXPECT_EQ(DescripcionSistemaBiblioteca(s, Idioma::Ingles, c),
              u"24 numbers · guarantee 4 (n-1) · 1,063 tickets"_s);
    EXPECT_EQ(s.Id(), u"24-4"_s);
    const QStringList lineas = ListaBiblioteca(Idioma::Ingles, c).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), static_cast<qsizetype>(SistemasBiblioteca().size()));
    EXPECT_TRUE(lineas.first().startsWith(u"8-4  8 numbers · guarantee 4 (n-1) · "_s));
}

}  // namespace
