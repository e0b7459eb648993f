// Sets the captions and tooltips of a window from a table of texts in the
// chosen language: the window's own name gives its title; labels and buttons
// take captions; any control takes a tooltip.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/TextosPrincipal.h"

namespace zorvandia {

void AplicarTextos(QWidget* ventana, const std::vector<TextoControl>& textos, int16_t idioma);

}  // namespace zorvandia
