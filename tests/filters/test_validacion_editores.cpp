// Logic of the simple editors: closing validations of the sums and last-digits
// windows, and the count sets the hit picker exchanges.
#include <gtest/gtest.h>

#include "filters/ConjuntoAciertos.h"
#include "filters/ValidacionFiltros.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Drives the sums validator with a table of six minimum and six maximum strings per row, checking
// the message code each row returns, and then checks the bounds an accepted input yields. The
// last-digits validator is checked the same way, by its message and its two returned bounds. The
// count-set helpers are checked for their text form, their copying and their clamped ranges. Each
// row of the sums table is a CasoSumas, and Validar converts it before calling ValidarSumas, so
// every row goes through the same conversion.
struct CasoSumas {
    const char* nombre;
    std::array<const char*, 6> minimos;
    std::array<const char*, 6> maximos;
    int16_t mensaje;
};

// Converts each C string with fromUtf8, so "" becomes an empty QString and " " stays a blank one,
// the same text a box would hold.
ResultadoSumas Validar(const CasoSumas& c) {
    std::array<QString, 6> mins, maxs;
    for (size_t j = 0; j < 6; ++j) {
        mins[j] = QString::fromUtf8(c.minimos[j]);
        maxs[j] = QString::fromUtf8(c.maximos[j]);
    }
    return ValidarSumas(mins, maxs);
}

}  // namespace

TEST(ValidacionSumas, TablaDeCasos) {
    // Codes used here: 0 accepted; 20 for a minimum below 15 or negative in a switched-on interval
    // (even 0 when its maximum is 100); 21 for a maximum above 240; 22 for a maximum below its
    // minimum; 23 for an empty, blank or non-numeric box, even in an interval left at zero. An
    // interval with both bounds 0 is taken as off and accepted.
    const CasoSumas casos[] = {
        {"todo a cero", {"0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}, 0},
        {"limites aceptados", {"15", "0", "0", "0", "0", "0"}, {"240", "0", "0", "0", "0", "0"}, 0},
        {"minimo 14", {"14", "0", "0", "0", "0", "0"}, {"100", "0", "0", "0", "0", "0"}, 20},
        {"intervalo 2 (0,100)",
         {"15", "0", "0", "0", "0", "0"},
         {"240", "100", "0", "0", "0", "0"},
         20},
        {"maximo 241", {"0", "0", "0", "0", "0", "50"}, {"0", "0", "0", "0", "0", "241"}, 21},
        {"(100,50)", {"100", "0", "0", "0", "0", "0"}, {"50", "0", "0", "0", "0", "0"}, 22},
        {"negativo cargado", {"-5", "0", "0", "0", "0", "0"}, {"100", "0", "0", "0", "0", "0"}, 20},
        {"maximo igual", {"100", "0", "0", "0", "0", "0"}, {"100", "0", "0", "0", "0", "0"}, 0},
        {"vacio en intervalo apagado",
         {"0", "0", "0", "", "0", "0"},
         {"0", "0", "0", "0", "0", "0"},
         23},
        {"solo espacios", {"0", "0", "0", "0", "0", "0"}, {"0", " ", "0", "0", "0", "0"}, 23},
        {"no numerico", {"1a", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}, 23},
        // Intervals are tested in order: the first failure is reported.
        {"primero el 20 del intervalo 1",
         {"10", "", "0", "0", "0", "0"},
         {"20", "0", "0", "0", "0", "0"},
         20},
        {"primero el 23 del intervalo 1",
         {"", "10", "0", "0", "0", "0"},
         {"0", "20", "0", "0", "0", "0"},
         23},
    };
    // The row's name is streamed into the failure output so a failing row can be told apart.
    for (const auto& c : casos)
        EXPECT_EQ(static_cast<int16_t>(Validar(c).mensaje), c.mensaje) << c.nombre;
}

TEST(ValidacionSumas, AceptadaDevuelveLosSeisIntervalos) {
    // Interval 3 is typed as "030" and comes back as 30, so leading zeros are accepted.
    const auto r =
        Validar({"", {"15", "0", "030", "0", "0", "200"}, {"240", "0", "90", "0", "0", "200"}, 0});
    ASSERT_EQ(r.mensaje, Msj::Ninguno);
    // The result arrays hold seven entries, with index 0 left at 0 and intervals 1..6 in entries
    // 1..6.
    EXPECT_EQ(r.minimos, (std::array<int16_t, 7>{0, 15, 0, 30, 0, 0, 200}));
    EXPECT_EQ(r.maximos, (std::array<int16_t, 7>{0, 240, 0, 90, 0, 0, 200}));
}

TEST(ValidacionTerminaciones, TablaDeCasos) {
    struct Caso {
        QString minimo, maximo;
        int16_t mensaje;
        uint8_t min, max;
    };
    // Message 0 copies both bounds. 55 is for a maximum below the minimum (20/10), 53 for a
    // minimum that is empty, blank or not a number, and 54 for a blank maximum after a valid
    // minimum. For {" ", ""}, 53 shows that the minimum is checked first. Every refusal returns
    // both bounds as 0.
    const Caso casos[] = {
        {u"0"_s, u"45"_s, 0, 0, 45},  {u"0"_s, u"99"_s, 0, 0, 99}, {u"7"_s, u"7"_s, 0, 7, 7},
        {u"20"_s, u"10"_s, 55, 0, 0}, {u""_s, u"10"_s, 53, 0, 0},  {u" "_s, u""_s, 53, 0, 0},
        {u"5"_s, u" "_s, 54, 0, 0},   {u"x"_s, u"10"_s, 53, 0, 0},
    };
    for (const auto& c : casos) {
        const auto r = ValidarTerminaciones(c.minimo, c.maximo);
        EXPECT_EQ(static_cast<int16_t>(r.mensaje), c.mensaje)
            << c.minimo.toStdString() << "/" << c.maximo.toStdString();
        EXPECT_EQ(r.minimo, c.min);
        EXPECT_EQ(r.maximo, c.max);
    }
}

TEST(ConjuntoAciertos, TextoCopiaYRango) {
    // Set indexes 0..5 are listed in ascending order and joined by commas.
    EXPECT_EQ(TextoConjunto({1, 1, 1, 0, 0, 0}), u"0,1,2"_s);
    EXPECT_EQ(TextoConjunto({0, 0, 0, 0, 0, 1}), u"5"_s);
    // An all-zero set gives a null QString, not "0" or a separator.
    EXPECT_EQ(TextoConjunto({}), QString());
    EXPECT_FALSE(ConjuntoEnUso({}));

    Flags6 destino{1, 1, 1, 1, 1, 1};
    CopiarConjunto({0, 2, 1, 0, 0, 1}, destino);  // only a 1 counts as set
    // The destination is overwritten as a whole, so its former ones at indexes 0, 1, 3 and 4 are
    // cleared.
    EXPECT_EQ(destino, (Flags6{0, 0, 1, 0, 0, 1}));

    Flags6 t{1, 0, 0, 0, 0, 0};
    // The range 1..5 is inclusive and leaves index 0 as it was.
    FijarRango(t, 1, 5, true);
    EXPECT_EQ(t, (Flags6{1, 1, 1, 1, 1, 1}));
    FijarRango(t, 1, 5, false);
    EXPECT_EQ(t, (Flags6{1, 0, 0, 0, 0, 0}));
    FijarRango(t, -3, 9, false);  // clamped to 0..5
    // Clamped to 0..5, the clear reaches index 0 too, so all six flags end at zero.
    EXPECT_EQ(t, Flags6{});
}
