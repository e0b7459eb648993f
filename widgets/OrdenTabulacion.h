// Tab follows the reading order of a window: its controls by rows from top to
// bottom, and from left to right within a row (controls whose tops are within
// half a line of each other share a row).
#pragma once

#include <QList>

class QWidget;

namespace zorvandia {

// The controls of `ventana` that Tab can reach (hidden or disabled ones too,
// which keep their place for when they show), in reading order.
QList<QWidget*> ControlesEnOrdenDeLectura(QWidget* ventana);

// Chains the Tab order of `ventana` in reading order, from the layout as it
// stands; the first control takes the focus unless one already has it.
void OrdenarTabulacion(QWidget* ventana);

}  // namespace zorvandia
