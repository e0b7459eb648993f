// The detailed printed reports: their lines from plain data and their layout
// in columns and pages.
#include <gtest/gtest.h>

#include "core/Mensajes.h"
#include "print/InformesDetallados.h"
#include "tests/apoyo/AyudaImpresion.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

TEST(InformeEscrutinio, CadaApuestaConSusAciertosYCategoriaYLosPremiosMarcados) {
    // Against 01 02 03 04 05 + 06 07: bet 2 matches 1, 2 and star 6, giving 2+1 and category 12.
    // Bet 3 matches nothing, giving 0+0 with no category. Bet 4 matches 1, 2 and 3, giving 3+0 and
    // category 10.
    const auto apuestas = prueba::Apuestas({{1, 2, 3, 4, 5, 6, 7},
                                            {1, 2, 10, 11, 12, 6, 8},
                                            {10, 11, 12, 13, 14, 8, 9},
                                            {1, 2, 3, 11, 12, 9, 10}});
    // The prize text is split on "\r\n" with empty lines dropped, so "Premios\r\n\r\n1ª..." adds
    // two header lines after the date and the combination.
    DatosInformeEscrutinio d{
        u"13/12/2026"_s, {1, 2, 3, 4, 5, 6, 7}, &apuestas, u"Premios\r\n\r\n1ª (5+2): 1\r\n"_s};
    const InformeImpreso informe = InformeEscrutinio(d, Idioma::Espanol);
    EXPECT_EQ(informe.titulo, u"INFORME DEL ESCRUTINIO"_s);
    EXPECT_EQ(informe.cabecera, (QStringList{u"Fecha ............. : 13/12/2026"_s,
                                             u"Combinación ganadora: 01 02 03 04 05 + 06 07"_s,
                                             u"Premios"_s, u"1ª (5+2): 1"_s}));
    EXPECT_EQ(informe.filas, (QStringList{u"01 02 03 04 05 + 06 07  5+2  cat. 1"_s,
                                          u"01 02 10 11 12 + 06 08  2+1  cat. 12"_s,
                                          u"10 11 12 13 14 + 08 09  0+0"_s,
                                          u"01 02 03 11 12 + 09 10  3+0  cat. 10"_s}));
    // A row is marked exactly when it has a prize category.
    EXPECT_EQ(informe.marcadas, (std::vector<bool>{true, true, false, true}));
}

TEST(InformeEscrutinio, CategoriasEnElOrdenDeLosPremios) {
    // Category 0 means no prize. The categories run from 1 for 5+2 to 13 for 2+0, and 1+1 and 0+2
    // fall outside them.
    EXPECT_EQ(NumeroCategoriaPremio(5, 2), 1);
    EXPECT_EQ(NumeroCategoriaPremio(2, 2), 8);
    EXPECT_EQ(NumeroCategoriaPremio(3, 1), 9);
    EXPECT_EQ(NumeroCategoriaPremio(2, 0), 13);
    EXPECT_EQ(NumeroCategoriaPremio(1, 1), 0);
    EXPECT_EQ(NumeroCategoriaPremio(0, 2), 0);
}

TEST(InformeApuestasFinales, SeleccionRecuentosPrecioYApuestas) {
    const auto apuestas = prueba::Apuestas({{1, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 6, 1, 2}});
    // The last numbers are the initial, conditioned and reduced counts, 6, 4 and 2.
    DatosInformeApuestas d{u"13/12/2026"_s, u"6 Números"_s, {1, 2, 3, 4, 5, 6}, {1, 2}, 6, 4, 2,
                           &apuestas};
    const InformeImpreso informe = InformeApuestasFinales(d, Idioma::Ingles, QLocale(QLocale::C));
    EXPECT_EQ(informe.titulo, u"BETS REPORT"_s);
    // The combination name passes through untranslated in the English report. The price, 4.00 for
    // two bets, uses the C locale's decimal point.
    EXPECT_EQ(
        informe.cabecera,
        (QStringList{u"Date ......... : 13/12/2026"_s, u"6 Números"_s,
                     u"Numbers ...... : 01 02 03 04 05 06"_s, u"Stars ........ : 01 02"_s,
                     u"Initial ...... : 6"_s, u"Conditioned .. : 4"_s, u"Reduced ...... : 2"_s,
                     u"Tickets ...... : 2"_s, u"Price ........ : 4.00 Euros"_s}));
    EXPECT_EQ(informe.filas,
              (QStringList{u"01 02 03 04 05 + 01 02"_s, u"01 02 03 04 06 + 01 02"_s}));
}

TEST(DisponerInforme, FilasNumeradasEnColumnasYPaginasConSuPie) {
    // Only two mark flags are given for fifteen rows. Row 2 gets '*' and bold, and rows past the
    // vector are unmarked.
    InformeImpreso informe{u"T"_s, {u"cabecera"_s}, {}, {false, true}};
    for (int i = 0; i < 15; ++i) informe.filas << u"abcd"_s;
    // Rows are " 1) abcd" (9 characters with the mark column): two columns
    // fit in 21 characters; 6 lines leave 2 rows a column on the first page
    // (title, empty line, one header line, empty line) and 4 on the others.
    const auto paginas = DisponerInforme(informe, 21, 6, Idioma::Espanol);
    ASSERT_EQ(paginas.size(), 3u);
    // The fourth field is true, meaning bold, for the title and for marked rows.
    EXPECT_EQ(paginas[0][0], (TextoColocado{0, 0, u"T   (página 1 de 3)"_s, true}));
    EXPECT_EQ(paginas[0][1], (TextoColocado{0, 2, u"cabecera"_s, false}));
    EXPECT_EQ(paginas[0][2], (TextoColocado{0, 4, u"  1) abcd"_s, false}));
    EXPECT_EQ(paginas[0][3], (TextoColocado{0, 5, u"* 2) abcd"_s, true}));
    // Each column is 9 characters wide and the gap is 3, so the second column starts at x 12 and
    // both fit in 21 characters.
    EXPECT_EQ(paginas[0][4], (TextoColocado{12, 4, u"  3) abcd"_s, false}));
    EXPECT_EQ(paginas[0].size(), 6u);  // title, header, four rows
    // 15 rows fill 4 on page 1, 8 on page 2 and 3 on page 3, which makes the three pages.
    EXPECT_EQ(paginas[1].size(), 9u);  // title, eight rows
    EXPECT_EQ(paginas[1][1], (TextoColocado{0, 2, u"  5) abcd"_s, false}));
    EXPECT_EQ(paginas[2].back(), (TextoColocado{0, 4, u" 15) abcd"_s, false}));
    EXPECT_EQ(paginas[2][0].texto, u"T   (página 3 de 3)"_s);
}

TEST(DisponerInforme, SinFilasQuedaUnaPaginaConLaCabecera) {
    // Without rows the layout still gives one page, with the title and header.
    const auto paginas = DisponerInforme({u"T"_s, {u"a"_s}, {}, {}}, 40, 20, Idioma::Ingles);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0][0].texto, u"T   (page 1 of 1)"_s);
}

}  // namespace
}  // namespace zorvandia
