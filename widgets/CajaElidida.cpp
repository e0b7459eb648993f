#include "widgets/CajaElidida.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zorvandia {

CajaElidida::CajaElidida(QWidget* padre, const QString& nombre, const QString& texto)
    : QLineEdit(texto, padre) {
    setObjectName(nombre);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

QRect CajaElidida::Contenido() const {
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    // QLineEdit keeps a small horizontal margin inside its contents.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcion, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 0, -2, 0);
}

QString CajaElidida::TextoVisible() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, Contenido().width());
}

void CajaElidida::paintEvent(QPaintEvent* evento) {
    const QString visible = TextoVisible();
    if (visible == text()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QPainter pintor(this);
    QStyleOptionFrame opcion;
    initStyleOption(&opcion);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcion, &pintor, this);
    pintor.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pintor.drawText(Contenido(), Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask),
                    visible);
}

}  // namespace zorvandia
