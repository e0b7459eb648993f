// Analysis: counts, the two views, the star pairs and the analysis file.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <numeric>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tools/Analisis.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Four bets; number 10 in one of them, number 1 in all, stars 1-2 three times.
const std::vector<uint8_t> kCuatro{1, 2, 3, 4, 10, 1,  2,  //
                                   1, 5, 6, 7, 8,  1,  2,  //
                                   1, 5, 6, 7, 9,  1,  2,  //
                                   1, 5, 6, 7, 11, 10, 11};

}  // namespace

// `ContarFrecuencias` counts over the first R bets, with number k at index k - 1. Four bets give 5
// × 4 number counts and 2 × 4 star counts. Pair index 0 is stars 01-02 and the last index is
// 10-11.
TEST(Analisis, CuentasYSumas) {
    const Frecuencias f = ContarFrecuencias(kCuatro, 4);
    EXPECT_EQ(f.numeros[9], 1);
    EXPECT_EQ(f.numeros[0], 4);
    EXPECT_EQ(f.numeros[49], 0);
    EXPECT_EQ(std::accumulate(f.numeros.begin(), f.numeros.end(), 0), 5 * 4);
    EXPECT_EQ(std::accumulate(f.estrellas.begin(), f.estrellas.end(), 0), 2 * 4);
    EXPECT_EQ(f.parejas[0], 3);                              // 01-02
    EXPECT_EQ(f.parejas[kParejasEstrellas - 1], 1);          // 10-11
    EXPECT_EQ(ContarFrecuencias(kCuatro, 2).numeros[0], 2);  // only the first R bets
}

// A zero count shows as empty in both views. Percentages keep at most two decimals, drop trailing
// zeros (25 %, 12.5 %, 100 %) and use the locale's decimal separator.
TEST(Analisis, VistasDeCuentaYPorcentaje) {
    struct Caso {
        int32_t cuenta, apuestas;
        bool porcentaje;
        QLocale locale;
        QString texto;
    };
    const QLocale c = QLocale::c(), de(QLocale::German);
    const Caso casos[] = {
        {1, 4, false, c, u"1"_s},       {1, 4, true, c, u"25 %"_s},
        {0, 4, false, c, QString()},    {0, 4, true, c, QString()},
        {1, 3, true, c, u"33.33 %"_s},  {2, 3, true, c, u"66.67 %"_s},
        {1, 8, true, c, u"12.5 %"_s},   {3, 3, true, c, u"100 %"_s},
        {1, 3, true, de, u"33,33 %"_s}, {1, 8, true, de, u"12,5 %"_s},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(TextoFrecuencia(k.cuenta, k.apuestas, k.porcentaje, k.locale), k.texto)
            << k.cuenta << '/' << k.apuestas;
}

TEST(Analisis, LasCincuentaYCincoParejasEnOrden) {
    const QStringList lineas = TextoParejas(ContarFrecuencias(kCuatro, 4)).split(u"\r\n"_s);
    ASSERT_EQ(lineas.size(), kParejasEstrellas);
    EXPECT_EQ(lineas[0], u" 1. 01 - 02: 3"_s);
    EXPECT_EQ(lineas[9], u"10. 01 - 11: 0"_s);
    EXPECT_EQ(lineas[10], u"11. 02 - 03: 0"_s);
    EXPECT_EQ(lineas[54], u"55. 10 - 11: 1"_s);
}

TEST(Analisis, FicheroConListasOrdenadasYParejas) {
    // Test mode sends the standard locations to test folders, so the analysis file does not land
    // in the user's own ones.
    QStandardPaths::setTestModeEnabled(true);
    PlataformaGrabadora plataforma;
    const Frecuencias f = ContarFrecuencias(kCuatro, 4);
    ASSERT_TRUE(VerAnalisis(f, Idioma::Ingles, QLocale::c(), plataforma));
    ASSERT_EQ(plataforma.editados.size(), 1);
    QFile fichero(plataforma.editados[0]);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(fichero.readAll());
    // The sorted list starts with the most frequent number (1, in all four bets).
    const qsizetype ordenada = texto.indexOf(u"Numbers (from most to least frequent)\r\n"_s);
    ASSERT_GE(ordenada, 0);
    // `section(..., 1, 1)` takes the line after the heading, which must be number 1 with count 4
    // and 100 %.
    EXPECT_TRUE(
        texto.mid(ordenada).section(u"\r\n"_s, 1, 1).startsWith(u"  01 :         4   100 %"_s));
    EXPECT_TRUE(texto.contains(u"  10 :         1   25 %\r\n"_s));
    EXPECT_TRUE(texto.contains(u"55. 10 - 11: 1"_s));
}
