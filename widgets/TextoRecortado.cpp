/*
 * Elides text in the middle to the pixel width where a line box really draws it: ZonaTexto
 * measures that width through the style, and MostrarRecortado applies it together with the
 * tooltip.
 */
#include "widgets/TextoRecortado.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace zorvandia {

QString RecortarEnMedio(const QFontMetrics& letra, const QString& texto, int ancho) {
    return letra.elidedText(texto, Qt::ElideMiddle, ancho);
}

QRect ZonaTexto(const QLineEdit* caja) {
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    // The style subtracts this frame width from the contents rectangle, so a box without a frame
    // keeps that space for text.
    opcion.lineWidth = caja->hasFrame()
                           ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja)
                           : 0;
    // A couple of pixels for the cursor margin the box keeps on each side.
    return caja->style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcion, caja)
        .marginsRemoved(caja->textMargins())
        .adjusted(2, 0, -2, 0);
}

void MostrarRecortado(QLineEdit* caja, const QString& texto, const QString& ayuda) {
    // The width is taken from the box's size at the moment of the call.
    caja->setText(RecortarEnMedio(caja->fontMetrics(), texto, ZonaTexto(caja).width()));
    caja->setToolTip(ayuda);
}

}  // namespace zorvandia
