// Text that may not fit its box (a file name): shown elided in the middle
// ("apuestas_de_la_…_2024.txt"), so that both its start and its end stay
// visible, with the whole text as tooltip. The box's size never depends on
// the text, so a long name cannot widen a window.
#pragma once

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

namespace zorvandia {

// The text elided in the middle to `ancho` pixels of the font (whole when it fits).
QString RecortarEnMedio(const QFontMetrics& letra, const QString& texto, int ancho);

// Where a line box draws its text: its contents less its text margins and the
// cursor margin on each side.
QRect ZonaTexto(const QLineEdit* caja);

// Shows `texto` in the read-only box, elided in the middle to the box's
// width, with `ayuda` as tooltip.
void MostrarRecortado(QLineEdit* caja, const QString& texto, const QString& ayuda);

}  // namespace zorvandia
