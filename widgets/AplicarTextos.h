// Sets the captions and tooltips of a window from a table of texts in the
// chosen language: the row named after the window gives its title, labels and
// buttons take captions, any control takes a tooltip. Rows naming a control
// the window does not have are skipped.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/TablaTextosForm1.h"

namespace zorvandia {

void AplicarTextos(QWidget* ventana, const std::vector<TextoControl>& textos, Idioma idioma);

}  // namespace zorvandia
