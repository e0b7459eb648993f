/*
 * Decides, for a numeric text box, whether a typed key is delivered or swallowed and whether to
 * beep, using the box's current text, the key code and a mode number.
 */
#include "core/FiltroTeclado.h"

namespace zorvandia {

namespace {
bool EsDigito(int16_t t) {
    return t >= '0' && t <= '9';
}
}  // namespace

DecisionTecla FiltrarTecla(const QString& textoActual, int16_t tecla, int16_t modo) {
    const bool basica = EsDigito(tecla) || tecla == kTeclaRetroceso || tecla == kTeclaEscape;
    switch (modo) {
        case kModoDigitos:
            return basica ? DecisionTecla{tecla, false} : DecisionTecla{0, true};
        case kModoDigitosIntro:
            return basica || tecla == kTeclaIntro ? DecisionTecla{tecla, false}
                                                  : DecisionTecla{0, true};
        case kModoConSigno:
            if (basica) return {tecla, false};
            // A sign is kept only as the first character. In a box that already has text it is
            // swallowed silently, while other refused keys beep.
            if (tecla == '+' || tecla == '-')
                return textoActual.isEmpty() ? DecisionTecla{tecla, false}
                                             : DecisionTecla{0, false};
            return {0, true};
        default:
            return {0, false};
    }
}

}  // namespace zorvandia
