// The analysis chart's bars: one per number or star, labelled with it, as high
// as its count or percentage, with the value label's text, in number order or
// from the most to the least frequent.
#include <gtest/gtest.h>

#include "tools/AnalisisGrafico.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(AnalisisGrafico, BarrasEnOrdenYOrdenadasEnCuentasYPorcentajes) {
    // Four bets: number 1 in every bet, 5, 6 and 7 in three, 2, 3, 4, 8 ... in one.
    const std::vector<uint8_t> finales{1, 2, 3, 4, 10, 1, 2, 1, 5, 6, 7, 8,  1,  2,
                                       1, 5, 6, 7, 9,  1, 2, 1, 5, 6, 7, 11, 10, 11};
    const Frecuencias f = ContarFrecuencias(finales, 4);
    const QLocale c(QLocale::C);

    const BarrasGrafico numeros = BarrasFrecuencias(f.numeros, 4, false, false, c);
    ASSERT_EQ(numeros.size(), 50u);
    for (size_t i = 0; i < numeros.size(); ++i) {
        EXPECT_EQ(numeros[i].etiqueta, QString::number(i + 1));
        EXPECT_EQ(numeros[i].valor, f.numeros[i]);
        EXPECT_EQ(numeros[i].texto, TextoFrecuencia(f.numeros[i], 4, false, c));
    }

    const BarrasGrafico ordenadas = BarrasFrecuencias(f.numeros, 4, true, true, c);
    QStringList primeras;
    for (size_t i = 0; i < 7; ++i) primeras << ordenadas[i].etiqueta;
    // 1 (4 bets), then 5, 6 and 7 (3), then 2, 3, 4, 8, ... (1) in number order.
    EXPECT_EQ(primeras, (QStringList{u"1"_s, u"5"_s, u"6"_s, u"7"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(ordenadas[0].valor, 100.0);
    EXPECT_EQ(ordenadas[0].texto, u"100 %"_s);
    EXPECT_EQ(ordenadas[2].valor, 75.0);
    EXPECT_EQ(ordenadas.back().etiqueta, u"50"_s);
    EXPECT_EQ(ordenadas.back().texto, QString());
    for (size_t i = 1; i < ordenadas.size(); ++i)
        EXPECT_GE(ordenadas[i - 1].valor, ordenadas[i].valor);

    const BarrasGrafico estrellas = BarrasFrecuencias(f.estrellas, 4, false, true, c);
    ASSERT_EQ(estrellas.size(), 11u);
    EXPECT_EQ(estrellas[0].etiqueta, u"1"_s);  // stars 1 and 2: 3 bets each
    EXPECT_EQ(estrellas[1].etiqueta, u"2"_s);
    EXPECT_EQ(estrellas[0].valor, 3.0);
}

TEST(AnalisisGrafico, SinApuestasTodasLasBarrasEnCero) {
    const Frecuencias f = ContarFrecuencias({}, 0);
    for (const bool porcentaje : {false, true})
        for (const BarraGrafico& b :
             BarrasFrecuencias(f.estrellas, 0, porcentaje, true, QLocale(QLocale::C))) {
            EXPECT_EQ(b.valor, 0.0);
            EXPECT_TRUE(b.texto.isEmpty());
        }
}
