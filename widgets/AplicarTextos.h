// Sets the captions and tooltips of a window from a table of texts in the
// chosen language: the row named after the window gives its title; menus,
// actions, labels (as TextoVisible shows them) and buttons take captions; any
// control takes a tooltip. A row naming a control the window does not have
// throws (see ControlPorNombre).
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/TextoControl.h"

namespace zorvandia {

void AplicarTextos(QWidget* ventana, const std::vector<TextoControl>& textos, Idioma idioma);

}  // namespace zorvandia
