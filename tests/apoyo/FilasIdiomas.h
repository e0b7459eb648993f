// The rows of a data-driven Qt test run once per language (column "idioma").
#pragma once

#include <QTest>

#include "core/Mensajes.h"

namespace zorvandia::prueba {

inline void FilasIdiomas() {
    QTest::addColumn<int>("idioma");
    QTest::newRow("es") << int{Idioma::Espanol};
    QTest::newRow("en") << int{Idioma::Ingles};
}

}  // namespace zorvandia::prueba
