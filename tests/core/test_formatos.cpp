/*
 * Checks how counts, prices and percentages are written for each locale and language, and that
 * LocaleDelIdioma picks the locale the formatting then uses. Also checks that Aleatorio repeats
 * its sequence for a fixed seed and keeps its draws in range.
 */
#include <gtest/gtest.h>

#include "core/Aleatorio.h"
#include "core/Formatos.h"
#include "core/Idioma.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(Formatos, EnterosYPreciosSegunElIdiomaDelSistema) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(FormatoEntero(0, es), u"0"_s);
    EXPECT_EQ(FormatoEntero(2118760, en), u"2,118,760"_s);
    EXPECT_EQ(FormatoEntero(2118760, es), u"2.118.760"_s);
    // The expected prices are twice the count passed: 21 gives 42.00 and 2118760 gives 4237520. In
    // Spanish the price digits are not grouped, although the count's digits are.
    EXPECT_EQ(FormatoPrecio(21, en), u"42.00 Euros"_s);
    EXPECT_EQ(FormatoPrecio(2118760, es), u"4237520,00 Euros"_s);
    EXPECT_EQ(FormatoPrecio(0, es), u"0,00 Euros"_s);
}

// Spanish and English keep the user's locale and "0.00 Euros" whatever it is;
// French, Portuguese and German write counts and prices in the language's own
// form, in the user's locale when it is of that language.
TEST(Formatos, CifrasEnCadaIdioma) {
    const QLocale aleman(QLocale::German, QLocale::Germany);
    const QLocale belga(QLocale::French, QLocale::Belgium);
    EXPECT_EQ(LocaleDelIdioma(Idioma::Espanol, aleman), aleman);
    EXPECT_EQ(LocaleDelIdioma(Idioma::Ingles, aleman), aleman);
    // Because English keeps the German locale, the price takes that locale's decimal comma but
    // keeps the "Euros" wording.
    EXPECT_EQ(FormatoPrecio(21, LocaleDelIdioma(Idioma::Ingles, aleman), Idioma::Ingles),
              u"42,00 Euros"_s);
    EXPECT_EQ(LocaleDelIdioma(Idioma::Frances, belga), belga);
    EXPECT_EQ(LocaleDelIdioma(Idioma::Frances, aleman).territory(), QLocale::France);
    EXPECT_EQ(LocaleDelIdioma(Idioma::Portugues, aleman).territory(), QLocale::Portugal);
    // A German-language request on a Belgian French locale is not of that language, so it gets
    // Germany's locale.
    EXPECT_EQ(LocaleDelIdioma(Idioma::Aleman, belga), aleman);
    struct Caso {
        Idioma idioma;
        QString entero, precio;
    };
    // French groups with a narrow no-break space, prices end in a no-break
    // space and the euro sign.
    const Caso casos[] = {
        {Idioma::Frances, u"2\u202f118\u202f760"_s, u"1\u202f234,00\u00a0€"_s},
        {Idioma::Portugues, u"2\u00a0118\u00a0760"_s, u"1234,00\u00a0€"_s},
        {Idioma::Aleman, u"2.118.760"_s, u"1.234,00\u00a0€"_s},
    };
    const QLocale ingles(QLocale::English, QLocale::UnitedKingdom);
    for (const Caso& c : casos) {
        const QLocale locale = LocaleDelIdioma(c.idioma, ingles);
        // The user's locale here is English, so none of these separators can come from it; they
        // come from each language's own form.
        EXPECT_EQ(FormatoEntero(2118760, locale), c.entero) << CodigoIdioma(c.idioma).toStdString();
        EXPECT_EQ(FormatoPrecio(617, locale, c.idioma), c.precio)
            << CodigoIdioma(c.idioma).toStdString();
    }
}

TEST(Aleatorio, SemillaFijaRepiteYPosicionEnRango) {
    Aleatorio a(1234), b(1234);
    for (int i = 0; i < 1000; ++i) {
        const double r = a.Siguiente();
        EXPECT_EQ(r, b.Siguiente());
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    // Reseeding partway through must still keep Posicion(7) within 1 to 7 inclusive.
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
    // The C locale also groups, with the minus sign ahead of the first group.
    EXPECT_EQ(FormatoEntero(-1234567, QLocale::c()), u"-1,234,567"_s);
}

TEST(Formatos, PorcentajeConDosDecimalesSinCerosFinales) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    // 1 of 8 is 12.5 percent: at most two decimals, with trailing zeros dropped, so 5 of 5 shows
    // 100 and not 100.00.
    EXPECT_EQ(FormatoPorcentaje(1, 8, en), u"12.5"_s);
    EXPECT_EQ(FormatoPorcentaje(1, 8, es), u"12,5"_s);
    EXPECT_EQ(FormatoPorcentaje(1, 3, en), u"33.33"_s);
    EXPECT_EQ(FormatoPorcentaje(2, 3, es), u"66,67"_s);
    EXPECT_EQ(FormatoPorcentaje(5, 5, en), u"100"_s);
    EXPECT_EQ(FormatoPorcentaje(1, 10, en), u"10"_s);
}
