/*
 * Checks FiltrarTecla against a table of rows, each giving the current text, the key, the mode,
 * whether the key passes and whether a beep follows.
 */
#include <gtest/gtest.h>

#include "core/FiltroTeclado.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

TEST(FiltroTeclado, TablaDeModos) {
    struct Caso {
        const char* texto;
        char16_t tecla;
        int16_t modo;
        bool pasa;
        bool pitido;
    };
    // In mode 1 only digits, backspace (8) and escape (27) pass, and anything else beeps; mode 17
    // also lets carriage return (13) through; mode 8 takes a sign only while the text is empty and
    // refuses a later one without a beep; modes 2 and 0 refuse silently.
    const Caso casos[] = {
        {"", '7', 1, true, false},    {"12", 8, 1, true, false},   {"", 27, 1, true, false},
        {"", 13, 1, false, true},     {"", '-', 1, false, true},   {"", '.', 1, false, true},
        {"", 'a', 1, false, true},    {"1", 13, 17, true, false},  {"", '0', 17, true, false},
        {"", 'x', 17, false, true},   {"", '-', 8, true, false},   {"", '+', 8, true, false},
        {"-3", '-', 8, false, false}, {"4", '+', 8, false, false}, {"", '5', 8, true, false},
        {"", 'q', 8, false, true},    {"", '5', 2, false, false},  {"", 8, 0, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " tecla " << int(c.tecla));
        const auto d =
            FiltrarTecla(QString::fromLatin1(c.texto), static_cast<int16_t>(c.tecla), c.modo);
        // A refused key comes back as 0, and a passed one comes back unchanged.
        EXPECT_EQ(d.tecla, c.pasa ? static_cast<int16_t>(c.tecla) : 0);
        EXPECT_EQ(d.pitido, c.pitido);
    }
}
