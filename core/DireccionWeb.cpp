#include "core/DireccionWeb.h"

#include <QSettings>

namespace zorvandia {

QString DireccionWeb() {
    const QString valor = QSettings().value(QString::fromUtf16(kClaveDireccionWeb)).toString();
    return valor.trimmed().isEmpty() ? QString::fromUtf16(kDireccionWebPorDefecto) : valor;
}

}  // namespace zorvandia
