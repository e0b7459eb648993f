// A row of a window's table of texts: the control it names (objectName), the
// property it sets (caption or tooltip) and its text in both languages.
#pragma once

#include <QString>

namespace zorvandia {

enum class Propiedad { Caption, Tooltip };

struct TextoControl {
    QString control;  // objectName, e.g. "lblFiltro(3)"
    Propiedad propiedad;
    QString es;
    QString en;
};

}  // namespace zorvandia
