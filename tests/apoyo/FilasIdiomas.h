// The rows of a data-driven Qt test run once per language (column "idioma").
#pragma once

#include <QTest>

#include "core/Mensajes.h"

namespace zorvandia::prueba {

inline void FilasIdiomas() {
    QTest::addColumn<Idioma>("idioma");
    QTest::newRow("es") << Idioma::Espanol;
    QTest::newRow("en") << Idioma::Ingles;
}

}  // namespace zorvandia::prueba
