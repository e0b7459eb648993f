// The shared key filter of numeric text boxes, as a pure decision of
// (current text, key typed, mode) -> key kept or swallowed, with or without a beep.
#pragma once

#include <QString>
#include <cstdint>

namespace zorvandia {

inline constexpr int16_t kTeclaRetroceso = 8;
inline constexpr int16_t kTeclaIntro = 13;
inline constexpr int16_t kTeclaEscape = 27;

// Modes: 1 digits/Backspace/Escape; 17 the same plus Enter; 8 the same as 1
// plus a leading '+' or '-' in an empty box; any other mode swallows all.
inline constexpr int16_t kModoDigitos = 1;
inline constexpr int16_t kModoDigitosIntro = 17;
inline constexpr int16_t kModoConSigno = 8;

struct DecisionTecla {
    int16_t tecla;  // the key to deliver; 0 = swallowed
    bool pitido;    // beep
    bool operator==(const DecisionTecla&) const = default;
};

DecisionTecla FiltrarTecla(const QString& textoActual, int16_t tecla, int16_t modo);

}  // namespace zorvandia
