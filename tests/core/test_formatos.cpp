#include <gtest/gtest.h>

#include "core/Aleatorio.h"
#include "core/Formatos.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(Formatos, EnterosYPreciosSegunElIdiomaDelSistema) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(FormatoEntero(0, es), u"0"_s);
    EXPECT_EQ(FormatoEntero(2118760, en), u"2,118,760"_s);
    EXPECT_EQ(FormatoEntero(2118760, es), u"2.118.760"_s);
    EXPECT_EQ(FormatoPrecio(21, en), u"42.00 Euros"_s);
    EXPECT_EQ(FormatoPrecio(2118760, es), u"4237520,00 Euros"_s);
    EXPECT_EQ(FormatoPrecio(0, es), u"0,00 Euros"_s);
}

TEST(Aleatorio, SemillaFijaRepiteYPosicionEnRango) {
    Aleatorio a(1234), b(1234);
    for (int i = 0; i < 1000; ++i) {
        const double r = a.Siguiente();
        EXPECT_EQ(r, b.Siguiente());
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    a.Sembrar(99);
    for (int i = 0; i < 1000; ++i) {
        const int p = a.Posicion(7);
        EXPECT_GE(p, 1);
        EXPECT_LE(p, 7);
    }
}

TEST(Formatos, MilesSiempreAgrupados) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    EXPECT_EQ(FormatoEntero(1000, es), u"1.000"_s);
    EXPECT_EQ(FormatoEntero(999, es), u"999"_s);
    EXPECT_EQ(FormatoEntero(-1234567, QLocale::c()), u"-1,234,567"_s);
}

TEST(Formatos, PorcentajeConDosDecimalesSinCerosFinales) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(FormatoPorcentaje(1, 8, en), u"12.5"_s);
    EXPECT_EQ(FormatoPorcentaje(1, 8, es), u"12,5"_s);
    EXPECT_EQ(FormatoPorcentaje(1, 3, en), u"33.33"_s);
    EXPECT_EQ(FormatoPorcentaje(2, 3, es), u"66,67"_s);
    EXPECT_EQ(FormatoPorcentaje(5, 5, en), u"100"_s);
    EXPECT_EQ(FormatoPorcentaje(1, 10, en), u"10"_s);
}
