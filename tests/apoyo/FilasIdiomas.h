// The rows of a data-driven Qt test run once per language (column "idioma"),
// and the text such a row expects.
#pragma once

#include <QTest>

#include "core/Mensajes.h"

namespace zorvandia::prueba {

inline void FilasIdiomas() {
    QTest::addColumn<Idioma>("idioma");
    QTest::newRow("es") << Idioma::Espanol;
    QTest::newRow("en") << Idioma::Ingles;
}

// The expected text of a row run in Spanish or English, as the test writes both.
inline QString Esperado(Idioma idioma, const QString& es, const QString& en) {
    return idioma == Idioma::Espanol ? es : en;
}

}  // namespace zorvandia::prueba
