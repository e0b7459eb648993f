// The rows of a data-driven Qt test run once per language (column "idioma").
#pragma once

#include <QTest>

#include "core/Mensajes.h"

namespace zorvandia::prueba {

inline void FilasIdiomas() {
    QTest::addColumn<int>("idioma");
    QTest::newRow("es") << int{kEspanol};
    QTest::newRow("en") << int{kIngles};
}

}  // namespace zorvandia::prueba
