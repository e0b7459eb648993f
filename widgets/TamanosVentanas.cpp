#include "widgets/TamanosVentanas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The area a window's frame may take on its screen, less the frame itself
// when the platform already knows it.
QSize Disponible(const QWidget* ventana) {
    const QScreen* pantalla = ventana->screen();
    if (!pantalla) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize area = pantalla->availableGeometry().size();
    const QWindow* w = ventana->windowHandle();
    if (w) {
        const QMargins marco = w->frameMargins();
        area -= QSize(marco.left() + marco.right(), marco.top() + marco.bottom());
    }
    return area;
}

int AnchoBarra(const QWidget* ventana) {
    return ventana->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ventana);
}

// Moves the window so that its frame lies inside its screen's available area.
void Colocar(QWidget* ventana) {
    const QScreen* pantalla = ventana->screen();
    if (!pantalla) return;
    const QRect area = pantalla->availableGeometry();
    const QRect marco = ventana->frameGeometry();
    QPoint esquina = marco.topLeft();
    esquina.setX(qBound(area.left(), esquina.x(), qMax(area.left(), area.right() - marco.width())));
    esquina.setY(qBound(area.top(), esquina.y(), qMax(area.top(), area.bottom() - marco.height())));
    if (esquina != marco.topLeft()) ventana->move(esquina);
}

// Runs `ajustar` the first time the window is shown: after its constructor
// and its callers have filled it in, once it is polished (style sheets
// applied) and its native window exists (frame margins known).
class AlMostrar : public QObject {
  public:
    AlMostrar(QWidget* ventana, std::function<void()> ajustar)
        : QObject(ventana), ventana_(ventana), ajustar_(std::move(ajustar)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ventana_ && evento->type() == QEvent::Show) {
            ventana_->removeEventFilter(this);
            ajustar_();
            Colocar(ventana_);
        }
        return false;
    }

  private:
    QWidget* ventana_;
    std::function<void()> ajustar_;
};

}  // namespace

QSize TamanoPreferido(QWidget* contenido) {
    // Hidden controls that keep their place count with their real style and
    // font: polished, and their cached sizes in the layouts dropped.
    contenido->ensurePolished();
    for (QWidget* w : contenido->findChildren<QWidget*>()) {
        w->ensurePolished();
        w->updateGeometry();
    }
    for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* capa = contenido->layout()) {
        capa->invalidate();
        capa->activate();
    }
    return contenido->sizeHint();
}

QSize TamanoAcotado(QSize contenido, QSize disponible, int barra) {
    QSize t = contenido;
    const bool altoAcotado = t.height() > disponible.height();
    if (altoAcotado) t.rwidth() += barra;
    if (t.width() > disponible.width()) {
        t.setWidth(disponible.width());
        if (!altoAcotado) t.rheight() += barra;
    }
    return t.boundedTo(disponible);
}

QScrollArea* AreaDesplazable(QWidget* contenido, QWidget* padre) {
    auto* area = new QScrollArea(padre);
    area->setObjectName(u"areaDesplazable"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contenido);
    // Tab goes to the content's controls, never to the area itself; the area
    // still scrolls to the control that takes the focus.
    area->setFocusPolicy(Qt::NoFocus);
    // Transparent: the window's own background (or painting) shows through.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    contenido->setAutoFillBackground(false);
    return area;
}

void FijarTamano(QWidget* ventana, QLayout* disposicion) {
    auto* contenido = new QWidget;
    contenido->setObjectName(u"contenidoVentana"_s);
    contenido->setLayout(disposicion);
    auto* exterior = new QVBoxLayout(ventana);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(AreaDesplazable(contenido, ventana));
    ventana->installEventFilter(new AlMostrar(ventana, [ventana, contenido] {
        ventana->setFixedSize(
            TamanoAcotado(TamanoPreferido(contenido), Disponible(ventana), AnchoBarra(ventana)));
    }));
}

void TamanoInicial(QMainWindow* ventana, std::function<QSize()> contenido) {
    ventana->installEventFilter(new AlMostrar(ventana, [ventana, contenido] {
        const QWidget* menus = ventana->menuWidget();
        const QSize quiere = contenido() + QSize(0, menus ? menus->sizeHint().height() : 0);
        ventana->resize(TamanoAcotado(quiere, Disponible(ventana), AnchoBarra(ventana)));
    }));
}

QSize TamanoCelda(const QWidget* celda, const QString& muestra) {
    const QFontMetrics letra = celda->fontMetrics();
    constexpr int kAire = 8;  // frame and space around the text
    return {letra.horizontalAdvance(muestra) + kAire, letra.height() + kAire};
}

QSize TamanoTexto(const QWidget* caja, int columnas, int lineas) {
    const QFontMetrics letra = caja->fontMetrics();
    constexpr int kMarco = 12;  // frame and document margins of a text box
    return {columnas * letra.horizontalAdvance(u'0') + kMarco,
            lineas * letra.lineSpacing() + kMarco};
}

void ReservarSitio(QWidget* control) {
    QSizePolicy politica = control->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
}

}  // namespace zorvandia
