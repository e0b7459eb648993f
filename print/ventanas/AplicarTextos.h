// Shared by the print windows. Sets the captions and tooltips of a window from a table of texts in
// the chosen language: the window's own name gives its title; labels and buttons take captions; any
// control takes a tooltip.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/TablaTextosForm1.h"

namespace zorvandia {

// Registers the print windows' pictures (a static library's resources are
// registered by name before their first use).
void RegistrarRecursosImprimir();

void AplicarTextos(QWidget* ventana, const std::vector<TextoControl>& textos, int16_t idioma);

}  // namespace zorvandia
