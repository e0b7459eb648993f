// The reduction settings read from the main window's texts, with the
// correction of an empty or out-of-range percentage or number of bets.
#include <gtest/gtest.h>

#include <limits>

#include "engine/AjustesReduccion.h"

using namespace Qt::StringLiterals;

namespace zorvandia {
namespace {

// Each row holds the two typed texts, the texts they must read after LeerAjustesReduccion corrects
// them, and the numbers it must return. An empty percentage or one over 100 reads as "100", an
// empty or zero bet count as "1"; "99999999999" stays as typed but reads as the int32_t maximum.
TEST(ReduccionAjustes, CorrigeElPorcentajeYElNumeroDeApuestas) {
    const struct {
        QString porcentaje, columnas;
        QString porcentajeCorregido, columnasCorregidas;
        int16_t porcentajeLeido;
        int32_t columnasLeidas;
    } casos[] = {
        {u""_s, u""_s, u"100"_s, u"1"_s, 100, 1},
        {u"150"_s, u"0"_s, u"100"_s, u"1"_s, 100, 1},
        {u"101"_s, u"1"_s, u"100"_s, u"1"_s, 100, 1},
        {u"100"_s, u"25"_s, u"100"_s, u"25"_s, 100, 25},
        {u"99"_s, u"7"_s, u"99"_s, u"7"_s, 99, 7},
        {u"0"_s, u"99999999999"_s, u"0"_s, u"99999999999"_s, 0,
         std::numeric_limits<int32_t>::max()},
    };
    for (const auto& caso : casos) {
        // The trace names the input pair, so a failing row can be told from the others in the
        // loop.
        SCOPED_TRACE(caso.porcentaje.toStdString() + " / " + caso.columnas.toStdString());
        OpcionesReduccionTexto texto;
        texto.porcentaje = caso.porcentaje;
        texto.nColumnas = caso.columnas;
        // The call changes texto itself: the corrected strings are checked there, next to the
        // returned numbers.
        const AjustesReduccion a = LeerAjustesReduccion(texto);
        EXPECT_EQ(texto.porcentaje, caso.porcentajeCorregido);
        EXPECT_EQ(texto.nColumnas, caso.columnasCorregidas);
        EXPECT_EQ(a.Porcentaje, caso.porcentajeLeido);
        EXPECT_EQ(a.NumApuestasObjetivo, caso.columnasLeidas);
    }
}

TEST(ReduccionAjustes, PasaLaGarantiaYLasOpciones) {
    OpcionesReduccionTexto texto;
    texto.tipo = kGarantia2;
    texto.porcentaje = u"80"_s;
    texto.nColumnas = u"12"_s;
    texto.modoNumApuestas = true;
    texto.ciclos = false;
    texto.aleatorio = true;
    const AjustesReduccion a = LeerAjustesReduccion(texto);
    // The guarantee and the three flags pass through as given, with no correction.
    EXPECT_EQ(a.TipoReduccion, kGarantia2);
    EXPECT_TRUE(a.ModoNumApuestas);
    EXPECT_FALSE(a.CiclosActivados);
    EXPECT_TRUE(a.Aleatorio);
    // No list selection reads as the first guarantee.
    texto.tipo = -1;
    EXPECT_EQ(LeerAjustesReduccion(texto).TipoReduccion, kGarantia5);
    EXPECT_EQ(TextoGarantia(kGarantia3), u"3 (n-2)"_s);
}

}  // namespace
}  // namespace zorvandia
