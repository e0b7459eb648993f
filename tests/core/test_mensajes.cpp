#include <gtest/gtest.h>

#include <set>

#include "core/Mensajes.h"
#include "core/TablaTextosForm1.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(Mensajes, CatalogoEnAmbosIdiomas) {
    EXPECT_EQ(Mensaje(9, kEspanol), u"AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"_s);
    EXPECT_EQ(Mensaje(9, kIngles), u"WARNING: MINIMUM 5 NUMBERS"_s);
    EXPECT_EQ(
        Mensaje(10, kEspanol),
        u"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"_s);
    EXPECT_EQ(Mensaje(3, kEspanol), u"SOLO SE PUEDEN IMPORTAR "_s);
    EXPECT_EQ(
        Mensaje(5, kIngles),
        u"WARNING: There are values out of range (01,02,...,50), \r\nvalues are changed by 01."_s);
    EXPECT_EQ(Mensaje(70, kIngles), u"ERROR: SYSTEM 2 IS EMPTY"_s);
    // Any language other than Spanish reads as English.
    EXPECT_EQ(Mensaje(9, 7), Mensaje(9, kIngles));
}

TEST(Mensajes, FueraDeRangoYTextosCompartidos) {
    for (int16_t idioma : {kEspanol, kIngles}) {
        EXPECT_EQ(Mensaje(0, idioma), u"ERROR 1"_s);
        EXPECT_EQ(Mensaje(71, idioma), u"ERROR 1"_s);
        EXPECT_EQ(Mensaje(-3, idioma), u"ERROR 1"_s);
    }
    const std::pair<int, int> compartidos[] = {{17, 11}, {30, 1}, {49, 2}, {58, 10}};
    for (auto [n, como] : compartidos) {
        EXPECT_EQ(Mensaje(n, kIngles), Mensaje(como, kIngles)) << n;
        EXPECT_NE(Mensaje(n, kEspanol), Mensaje(como, kEspanol)) << n;
    }
    for (int16_t n = 1; n <= 70; ++n) {
        EXPECT_FALSE(Mensaje(n, kEspanol).isEmpty()) << n;
        EXPECT_FALSE(Mensaje(n, kIngles).isEmpty()) << n;
    }
}

TEST(TextosPrincipal, TablaCompletaSinRepeticiones) {
    std::set<std::pair<QString, int>> vistos;
    for (const auto& t : TextosPrincipal()) {
        EXPECT_TRUE(vistos.insert({t.control, static_cast<int>(t.propiedad)}).second)
            << t.control.toStdString();
        EXPECT_FALSE(t.es.isEmpty());
        EXPECT_FALSE(t.en.isEmpty());
    }
    auto buscar = [](const QString& control, Propiedad p) {
        for (const auto& t : TextosPrincipal())
            if (t.control == control && t.propiedad == p) return t;
        return TextoControl{};
    };
    EXPECT_EQ(buscar(u"lblFiltro(9)"_s, Propiedad::Caption).en, u"10.Positions"_s);
    EXPECT_EQ(buscar(u"lblFiltro(0)"_s, Propiedad::Caption).en, u"1.Low && High numbers"_s);
    EXPECT_EQ(buscar(u"imgINIFila(8)"_s, Propiedad::Tooltip).es, u"Marca/Desmarca esta fila"_s);
    EXPECT_EQ(buscar(u"lblCalcular"_s, Propiedad::Caption).es, u"    Calcular"_s);
    EXPECT_EQ(buscar(u"lblCalcular"_s, Propiedad::Tooltip).en, u"Generate Combination"_s);
    EXPECT_EQ(buscar(u"cmdAlazar"_s, Propiedad::Caption).en, u"Rand"_s);
    EXPECT_EQ(TextosPrincipalIniciales().size(), 3u);
}

TEST(Mensajes, ValorLegibleCortaYQuitaControles) {
    const std::pair<QString, QString> casos[] = {
        {u"corto"_s, u"corto"_s},
        {QString(40, u'a'), QString(40, u'a')},
        {QString(41, u'a'), QString(40, u'a') + u'…'},
        {u"a\u0000b\r\nc\u001b"_s, u"a?b??c?"_s},
        {u"%1 y %2"_s, u"%1 y %2"_s},
    };
    for (const auto& [valor, legible] : casos) EXPECT_EQ(ValorLegible(valor), legible);
    // A surrogate pair is never split by the cut.
    const QString emojis = QString(39, u'a') + u"\U0001F600\U0001F600"_s;
    EXPECT_EQ(ValorLegible(emojis), QString(39, u'a') + u'…');
}
