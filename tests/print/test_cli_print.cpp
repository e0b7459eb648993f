// zorvandia-cli print: the PDF it writes, read back by the poppler tools,
// has its crosses where the slip geometry says; refused ranges exit 2.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "print/GeometriaBoleto.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPdf.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;
using prueba::EjecutarCli;

// Twips are 1/1440 inch, so a page rendered at 144 dpi has ten twips a pixel; Tinta uses 0.1 to
// scale the geometry rectangles, given in twips, to pixels.
constexpr double kPx = 0.1;  // 144 dpi: ten twips a pixel

class CliPrint : public ::testing::Test {
  protected:
    // Skips rather than fails when the PDF tools are missing; each test gets a new temporary
    // folder, so no PDF exists before the run and the settings are read from an empty data folder.
    void SetUp() override {
        const QString falta = prueba::FaltanHerramientasPdf();
        if (!falta.isEmpty()) GTEST_SKIP() << falta.toStdString();
        ASSERT_TRUE(carpeta.isValid());
        // The print settings come from an empty program folder: the defaults.
        qputenv("XDG_DATA_HOME", carpeta.filePath(u"datos"_s).toUtf8());
        // Three bets of seven values each, five numbers then two stars, with CRLF line ends.
        apuestas = prueba::Escribir(carpeta, u"apuestas.txt"_s,
                                    "01 02 03 04 05 06 07\r\n"
                                    "10 20 30 40 50 01 11\r\n"
                                    "46 47 48 49 50 09 10\r\n");
        pdf = carpeta.filePath(u"salida.pdf"_s);
    }
    QTemporaryDir carpeta;
    QString apuestas, pdf;
};

// Model 830 at 2 bets a slip puts the 3 bets on 2 slips, one page each; every rectangle is shifted
// by the margins before ink is measured, and a crossed box must be over 5% inked, an empty one
// under 1%.
TEST_F(CliPrint, LasCrucesDelPdfEstanDondeDiceLaGeometria) {
    const auto s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf, u"--model"_s,
                                u"830"_s, u"--per-slip"_s, u"2"_s, u"--left"_s, u"-100"_s,
                                u"--top"_s, u"400"_s, u"--no-stars"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject json = prueba::Json(s);
    EXPECT_EQ(json[u"bets_count"_s].toInt(), 3);
    EXPECT_EQ(json[u"slips_count"_s].toInt(), 2);
    EXPECT_EQ(json[u"pages_count"_s].toInt(), 2);
    EXPECT_EQ(json[u"output"_s].toString(), pdf);
    ASSERT_EQ(prueba::PaginasPdf(pdf), 2);

    const QPoint margen(-100, 400);
    const QImage pagina1 = prueba::PaginaPdf(pdf, 1, 144);
    const QImage pagina2 = prueba::PaginaPdf(pdf, 2, 144);
    ASSERT_FALSE(pagina1.isNull());
    auto tinta = [&](const QImage& img, QRect r) {
        return prueba::Tinta(img, r.translated(margen), kPx);
    };
    for (int n : {1, 2, 3, 4, 5}) EXPECT_GT(tinta(pagina1, RectanguloNumero(1, n)), 0.05) << n;
    for (int n : {10, 20, 30, 40, 50}) EXPECT_GT(tinta(pagina1, RectanguloNumero(2, n)), 0.05) << n;
    for (int n : {6, 9, 11, 45}) EXPECT_LT(tinta(pagina1, RectanguloNumero(1, n)), 0.01) << n;
    EXPECT_LT(tinta(pagina1, RectanguloEstrella(1, 6)), 0.01);  // --no-stars
    // Of the 830 reader marks 1, 2, 4, 6, 7 and 9, marks 4, 6 and 7 must be almost solid, while 8,
    // not one of them, stays blank.
    for (int k : {4, 6, 7}) EXPECT_GT(tinta(pagina1, RectanguloMarcaLector(k)), 0.9) << k;
    EXPECT_LT(tinta(pagina1, RectanguloMarcaLector(8)), 0.01);
    // The third bet goes alone on the second slip, so its second column stays blank.
    for (int n : {46, 47, 48, 49, 50}) EXPECT_GT(tinta(pagina2, RectanguloNumero(1, n)), 0.05) << n;
    EXPECT_LT(tinta(pagina2, RectanguloNumero(2, 10)), 0.01);
    EXPECT_TRUE(prueba::TextoPdf(pdf).contains(u"Bol.: 2 de 2"_s));
}

// --slip 3 at one bet a slip prints just the third of 3 slips on one page; --summary then replaces
// the slips with one summary page in the language of --lang.
TEST_F(CliPrint, UnBoletoSoloYLaPaginaDeResumen) {
    auto s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf, u"--slip"_s, u"3"_s,
                          u"--per-slip"_s, u"1"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(prueba::PaginasPdf(pdf), 1);
    EXPECT_TRUE(prueba::TextoPdf(pdf).contains(u"Bol.: 3 de 3"_s));

    s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf, u"--summary"_s,
                     u"--per-slip"_s, u"1"_s, u"--name"_s, u"MiBase"_s, u"--lang"_s, u"en"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(prueba::PaginasPdf(pdf), 1);
    const QString texto = prueba::TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(u"SUMMARY ("_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"File Name ........ : MiBase"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Tickets/5 ........ : 3"_s)) << texto.toStdString();
}

// The calibration page speaks the language of --lang, as every other page.
TEST_F(CliPrint, LaPaginaDeCalibracionEnElIdiomaElegido) {
    // ajeno is the title in the other language, which must not appear on the page.
    struct Caso {
        QString idioma, titulo, margen, ajeno;
    };
    const Caso casos[] = {
        {u"es"_s, u"Calibración: "_s, u"Margen izquierdo: 400 twips"_s, u"Calibration"_s},
        {u"en"_s, u"Calibration: "_s, u"Left margin: 400 twips"_s, u"Calibración"_s},
    };
    for (const Caso& c : casos) {
        const auto s = EjecutarCli({u"print"_s, u"--calibration"_s, u"--pdf"_s, pdf, u"--left"_s,
                                    u"400"_s, u"--lang"_s, c.idioma});
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
        ASSERT_EQ(prueba::PaginasPdf(pdf), 1);
        const QString texto = prueba::TextoPdf(pdf);
        EXPECT_TRUE(texto.contains(c.titulo)) << c.idioma.toStdString() << texto.toStdString();
        EXPECT_TRUE(texto.contains(c.margen)) << c.idioma.toStdString() << texto.toStdString();
        EXPECT_FALSE(texto.contains(c.ajeno)) << c.idioma.toStdString() << texto.toStdString();
    }
}

// Each refused option must exit with 2, put its message on stderr and leave no PDF; "--name"
// followed by another option counts as a missing value. A run without --pdf and a missing bets
// file also exit with 2.
TEST_F(CliPrint, LasEntradasRechazadasSalenConDosYNoEscribenPdf) {
    const std::vector<std::pair<QStringList, QString>> casos{
        {{u"--slip"_s, u"4"_s}, u"ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3"_s},
        {{u"--slips"_s, u"3-2"_s}, u"ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 3"_s},
        {{u"--per-slip"_s, u"6"_s}, u"--per-slip: 6 está fuera de 1..5"_s},
        {{u"--model"_s, u"840"_s}, u"--model: valor no válido: 840"_s},
        {{u"--name"_s, u"--summary"_s}, u"--name: falta el valor"_s},
    };
    for (const auto& [extra, mensaje] : casos) {
        const auto s = EjecutarCli(QStringList{u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf,
                                               u"--per-slip"_s, u"1"_s} +
                                   extra);
        EXPECT_EQ(s.codigo, 2) << extra.join(u' ').toStdString();
        EXPECT_TRUE(s.err.contains(mensaje)) << s.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    auto s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas});
    EXPECT_EQ(s.codigo, 2);
    s = EjecutarCli({u"print"_s, u"--bets"_s, carpeta.filePath(u"no.txt"_s), u"--pdf"_s, pdf});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace zorvandia
