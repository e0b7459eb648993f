// Paging through the checked bets: rows, colours, navigation and the
// "go to slip" box.
#include <gtest/gtest.h>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tools/EscrutarPaginas.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Winning bet used by every test here: five numbers 1..5, then the two stars 6 and 7.
const std::array<uint8_t, 7> kGanadora{1, 2, 3, 4, 5, 6, 7};

// n bets, bet i (0-based) is {10..14 shifted by i, 8, 9}: all 0 + 0.
std::vector<uint8_t> Perdedoras(int n) {
    std::vector<uint8_t> v;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 7; ++j) v.push_back(static_cast<uint8_t>(j < 5 ? 10 + i + j : 3 + j));
    return v;
}

PaginaBoletos Pagina(const std::vector<uint8_t>& apuestas, int32_t k) {
    // Scores the bets against kGanadora first, because PaginaEscrutar needs both the raw bets and
    // their scores to build page k (counted from 1).
    return PaginaEscrutar(apuestas, Escrutar(apuestas, kGanadora), kGanadora, k);
}

}  // namespace

// Each case is {bets, page, first/back enabled, forward/last enabled, real rows}. The cases show
// five rows per page: six bets give a full first page with forward enabled, then a second page
// holding one bet with only the backward buttons enabled. With no bets, page 1 has no rows and no
// button enabled.
TEST(PaginasEscrutar, NavegacionSegunElNumeroDeApuestas) {
    struct Caso {
        int n, k;
        bool primero, avanzar;
        int filas;
    };
    for (const Caso& c :
         {Caso{0, 1, false, false, 0}, Caso{5, 1, false, false, 5}, Caso{6, 1, false, true, 5},
          Caso{6, 2, true, false, 1}, Caso{11, 2, true, true, 5}}) {
        const PaginaBoletos p = Pagina(Perdedoras(c.n), c.k);
        SCOPED_TRACE(testing::Message() << "N=" << c.n << " page " << c.k);
        EXPECT_EQ(p.primero, c.primero);
        // The two backward flags are expected to move together, and so are the two forward flags.
        EXPECT_EQ(p.retroceder, c.primero);
        EXPECT_EQ(p.avanzar, c.avanzar);
        EXPECT_EQ(p.ultimo, c.avanzar);
        int filas = 0;
        // A page always has five rows. Only the rows backed by a real bet have conApuesta set, so
        // padding rows are left out of the count.
        for (const FilaBoleto& f : p.filas) filas += f.conApuesta ? 1 : 0;
        EXPECT_EQ(filas, c.filas);
        // A page is short exactly when it holds fewer than five real bets.
        EXPECT_EQ(p.corta, c.filas < 5);
    }
}

TEST(PaginasEscrutar, UltimaPaginaCortaConFilasBlancasYOrdinales6a10) {
    const PaginaBoletos p = Pagina(Perdedoras(6), 2);
    for (int r = 0; r < 5; ++r) {
        const FilaBoleto& f = p.filas[static_cast<size_t>(r)];
        // Ordinals keep counting from the page start even on blank rows: page 2 runs 6..10.
        EXPECT_EQ(f.ordinal, 6 + r);
        // Row 0 of page 2 is bet index 5, so its values are 10+5+j for j < 5, then 8 and 9.
        if (r == 0) {
            EXPECT_EQ(f.valores, (std::array<uint8_t, 7>{15, 16, 17, 18, 19, 8, 9}));
            continue;
        }
        EXPECT_FALSE(f.conApuesta);
        for (const ColorEscrutar c : f.colores) EXPECT_EQ(c, ColorEscrutar::Blanco);
        // Blank rows show white cells and a grey hit count.
        EXPECT_EQ(f.colorAciertos, ColorEscrutar::Gris);
    }
}

TEST(PaginasEscrutar, ColoresDeCeldasYAciertos) {
    std::vector<uint8_t> apuestas{1,  2,  3,  4,  5,  6, 7,   // 5+2: all white, green
                                  5,  20, 30, 40, 50, 6, 7,   // 1+2: yellow
                                  5,  20, 30, 40, 50, 7, 9,   // 1+1: grey
                                  10, 20, 30, 40, 50, 6, 7,   // 0+2: grey
                                  2,  4,  30, 40, 50, 8, 9};  // 2+0: yellow
    const PaginaBoletos p = Pagina(apuestas, 1);
    for (const ColorEscrutar c : p.filas[0].colores) EXPECT_EQ(c, ColorEscrutar::Blanco);
    EXPECT_EQ(p.filas[0].colorAciertos, ColorEscrutar::Verde);
    EXPECT_EQ(p.filas[1].colorAciertos, ColorEscrutar::Amarillo);
    EXPECT_EQ(p.filas[2].colorAciertos, ColorEscrutar::Gris);
    EXPECT_EQ(p.filas[3].colorAciertos, ColorEscrutar::Gris);
    EXPECT_EQ(p.filas[4].colorAciertos, ColorEscrutar::Amarillo);
    // Cells matching kGanadora stay white: 5 is among 1..5 and star 7 is among 6 7. Cells that
    // miss, like 20 and star 9, are light red.
    const auto& c = p.filas[2].colores;  // 5 20 30 40 50 + 7 9
    EXPECT_EQ(c[0], ColorEscrutar::Blanco);
    EXPECT_EQ(c[1], ColorEscrutar::RojoClaro);
    EXPECT_EQ(c[5], ColorEscrutar::Blanco);
    EXPECT_EQ(c[6], ColorEscrutar::RojoClaro);
    EXPECT_EQ(p.filas[2].aciertosNumeros, 1);
    EXPECT_EQ(p.filas[2].aciertosEstrellas, 1);
    // From the table above: 5+2 and 4+0 are green; 1+2, 2+0 and 3+0 are yellow; 1+1 and 0+2 are
    // grey.
    EXPECT_EQ(ColorAciertos(4, 0), ColorEscrutar::Verde);
    EXPECT_EQ(ColorAciertos(3, 0), ColorEscrutar::Amarillo);
}

TEST(PaginasEscrutar, IrABoletoFueraDeRangoMuestraMensaje42) {
    struct Caso {
        const char* texto;
        int32_t apuestas, pagina;
    };
    // Each case is {typed text, bet count, expected page}. With six bets, slips 1 and 2 are
    // accepted and give their page; 3, 0, empty text, and any slip when there are no bets all
    // return 0.
    for (const Caso& c : {Caso{"2", 6, 2}, Caso{"1", 6, 1}, Caso{"3", 6, 0}, Caso{"0", 6, 0},
                          Caso{"", 6, 0}, Caso{"1", 0, 0}}) {
        // A fresh recorder per case, so the message count belongs to that case alone.
        PlataformaGrabadora plataforma;
        EXPECT_EQ(IrABoleto(QString::fromLatin1(c.texto), c.apuestas, Idioma::Ingles, plataforma),
                  c.pagina)
            << '"' << c.texto << "\" of " << c.apuestas;
        if (c.pagina == 0) {
            ASSERT_EQ(plataforma.mensajes.size(), 1);
            // The error text is the out-of-range message followed by the number of slips
            // available.
            EXPECT_EQ(plataforma.mensajes[0].texto,
                      Mensaje(Msj::BoletoFueraDeRango, Idioma::Ingles) +
                          QString::number(NumeroBoletos(c.apuestas)));
            EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
        } else {
            EXPECT_TRUE(plataforma.mensajes.isEmpty());
        }
    }
}
