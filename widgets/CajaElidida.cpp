/*
 * Shows a read-only line edit whose text is painted elided in the middle when too wide, while
 * text() keeps the whole value. paintEvent compares the elided form with the full text and only
 * draws by hand when they differ.
 */
#include "widgets/CajaElidida.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "widgets/TextoRecortado.h"

namespace zorvandia {

CajaElidida::CajaElidida(QWidget* padre, const QString& nombre, const QString& texto)
    : QLineEdit(texto, padre) {
    setObjectName(nombre);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

void CajaElidida::MostrarFichero(const QString& ruta) {
    // Only the file name is shown; the tooltip keeps the full path.
    setText(QFileInfo(ruta).fileName());
    setToolTip(ruta);
}

QRect CajaElidida::Contenido() const {
    return ZonaTexto(this);
}

QString CajaElidida::TextoVisible() const {
    return RecortarEnMedio(fontMetrics(), text(), Contenido().width());
}

void CajaElidida::paintEvent(QPaintEvent* evento) {
    const QString visible = TextoVisible();
    // When the text fits, the stock painting is used unchanged.
    if (visible == text()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QPainter pintor(this);
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    // Draws the style's panel, then the elided text vertically centred with the box's own
    // horizontal alignment. The text uses the disabled colour group when the box is disabled.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcion, &pintor, this);
    pintor.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pintor.drawText(Contenido(), Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask),
                    visible);
}

}  // namespace zorvandia
