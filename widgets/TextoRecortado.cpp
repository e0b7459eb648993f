#include "widgets/TextoRecortado.h"

#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zorvandia {

QString RecortarEnMedio(const QFontMetrics& letra, const QString& texto, int ancho) {
    return letra.elidedText(texto, Qt::ElideMiddle, ancho);
}

void MostrarRecortado(QLineEdit* caja, const QString& texto, const QString& ayuda) {
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    opcion.lineWidth = caja->hasFrame()
                           ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja)
                           : 0;
    const QRect zona = caja->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, caja);
    const QMargins m = caja->textMargins();
    // A couple of pixels for the cursor margin the box keeps on each side.
    const int ancho = zona.width() - m.left() - m.right() - 4;
    caja->setText(RecortarEnMedio(caja->fontMetrics(), texto, ancho));
    caja->setToolTip(ayuda);
}

void MostrarFichero(QLineEdit* caja, const QString& ruta) {
    MostrarRecortado(caja, QFileInfo(ruta).fileName(), ruta);
}

}  // namespace zorvandia
