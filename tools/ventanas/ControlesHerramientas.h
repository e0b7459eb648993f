// Small pieces the tool windows share: the checker's colours as Qt colours,
// an opaque label background, the marks of a grid and a push button that never
// takes Enter.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>

#include "tools/EscrutarCombinacion.h"
#include "widgets/RejillaNumeros.h"

namespace zorvandia {

// The RGB of each colour the checker paints.
QColor ColorQt(ColorEscrutar color);

// Paints a label's background (opaque).
void PintarFondo(QLabel* etiqueta, const QColor& fondo);

// A button named `nombre` with its caption and tooltip; Enter does not press it.
QPushButton* BotonHerramienta(const QString& nombre, const QString& texto, const QString& ayuda,
                              QWidget* padre);

// The marks of a grid of 50 numbers or of 11 stars.
MarcasNumeros NumerosDe(const RejillaNumeros* rejilla);
MarcasEstrellas EstrellasDe(const RejillaNumeros* rejilla);

}  // namespace zorvandia
