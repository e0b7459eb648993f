// Window sizes from layouts: a window is as large as its layout wants at the
// current font, scale and language, bounded by the available area of its
// screen; content that cannot fit there scrolls, so no button is ever out of
// reach. The size is taken once, when the window is first shown, and then
// held: nothing moves when an option, a result or a panel appears (controls
// shown only in some states keep their place while hidden, ReservarSitio).
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QLayout;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace zorvandia {

// The size of a window whose content wants `contenido` on an area of
// `disponible`: the content's size where it fits; bounded by the area where
// it does not, the other side then growing by `barra` (the scroll bar's
// width) when there is room for it.
QSize TamanoAcotado(QSize contenido, QSize disponible, int barra);

// The size `contenido` wants: every control polished first (hidden ones that
// keep their place too) and pending layout requests run.
QSize TamanoPreferido(QWidget* contenido);

// Installs the layout in a frameless scroll area that fills the window and
// fixes the window, at its first show, to the layout's size bounded by its
// screen's available area.
void FijarTamano(QWidget* ventana, QLayout* disposicion);

// A scroll area without a frame holding `contenido`; its scroll bars show
// only when the content is larger than the area.
QScrollArea* AreaDesplazable(QWidget* contenido, QWidget* padre);

// The main window, whose central widget is an AreaDesplazable: sized when
// first shown to `contenido()` (the largest size its content wants in any
// language) plus its menus, bounded by its screen. The user may resize it,
// nothing else does.
void TamanoInicial(QMainWindow* ventana, std::function<QSize()> contenido);

// The size a framed cell needs to show `muestra` (the widest text it will
// hold) in its current font, with a little air: cells grow with the font.
QSize TamanoCelda(const QWidget* celda, const QString& muestra);

// The size of a text box that shows `columnas` digits across and `lineas`
// lines in its font (its frame and margins included).
QSize TamanoTexto(const QWidget* caja, int columnas, int lineas);

// A control shown only in some states keeps its place while hidden, so that
// nothing moves when it appears.
void ReservarSitio(QWidget* control);

}  // namespace zorvandia
