#include "widgets/TextoRecortado.h"

#include <QPainter>
#include <QStyle>

namespace zorvandia {

QString RecortarEnMedio(const QFontMetrics& letra, const QString& texto, int ancho) {
    return letra.elidedText(texto, Qt::ElideMiddle, ancho);
}

EtiquetaRecortada::EtiquetaRecortada(const QString& nombre, int caracteres, QWidget* padre)
    : QLabel(padre), caracteres_(caracteres) {
    setObjectName(nombre);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void EtiquetaRecortada::FijarTexto(const QString& texto) {
    setText(texto);
    setToolTip(texto);
}

QString EtiquetaRecortada::TextoVisible() const {
    return RecortarEnMedio(fontMetrics(), text(), contentsRect().width());
}

QSize EtiquetaRecortada::sizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().averageCharWidth() * caracteres_ + m.left() + m.right(),
            fontMetrics().height() + m.top() + m.bottom()};
}

QSize EtiquetaRecortada::minimumSizeHint() const {
    return sizeHint();
}

void EtiquetaRecortada::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    drawFrame(&pintor);
    style()->drawItemText(&pintor, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), TextoVisible(), foregroundRole());
}

}  // namespace zorvandia
