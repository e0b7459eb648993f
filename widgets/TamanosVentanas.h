// The one size of each modal window, by its objectName: the same in both
// languages and whatever the window shows later (option panels, results,
// hidden panels keep their place), so that nothing moves under the user. The
// sizes hold the largest layout of every state in either language; the
// steady-size test opens each window in every state and fails when its
// content would need more room.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

class QLayout;
class QWidget;

namespace zorvandia {

struct TamanoVentana {
    QString ventana;  // objectName
    QSize tamano;
};

const std::vector<TamanoVentana>& TamanosVentanas();

// The window's size, or an invalid size when the window is not listed (it
// then fits its content).
QSize TamanoEstable(const QString& ventana);

// Gives a window with a row its steady size; a window without one fits its
// layout's content (the layout fixes the size).
void FijarTamano(QWidget* ventana, QLayout* disposicion);

// The main window opens at its row's size; the user may resize it, nothing
// else does.
void TamanoInicial(QWidget* ventana);

// A control shown only in some states keeps its place while hidden, so that
// nothing moves when it appears.
void ReservarSitio(QWidget* control);

}  // namespace zorvandia
