// The text a test run in Spanish or English expects, as the test writes both.
#pragma once

#include <QString>

#include "core/Idioma.h"

namespace zorvandia::prueba {

inline QString Esperado(Idioma idioma, const QString& es, const QString& en) {
    return idioma == Idioma::Espanol ? es : en;
}

}  // namespace zorvandia::prueba
