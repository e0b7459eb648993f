#include "core/DireccionWeb.h"

#include <QSettings>
#include <algorithm>

#include "core/Mensajes.h"

namespace zorvandia {

QString DireccionWeb() {
    const QString valor = QSettings().value(QString::fromUtf16(kClaveDireccionWeb)).toString();
    return valor.trimmed().isEmpty() ? QString::fromUtf16(kDireccionWebPorDefecto) : valor;
}

QString DireccionVisible(const QString& direccion) {
    QString texto = direccion.trimmed();
    // The user information sits between "scheme://" and the first '@' before
    // the path; it is cut as text, so that even an address Qt calls invalid
    // never shows it.
    const qsizetype autoridad = texto.indexOf(QStringLiteral("://"));
    const qsizetype inicio = autoridad < 0 ? 0 : autoridad + 3;
    qsizetype fin = texto.size();
    for (const QChar c : {QChar(u'/'), QChar(u'?'), QChar(u'#')})
        if (const qsizetype i = texto.indexOf(c, inicio); i >= 0) fin = std::min(fin, i);
    const qsizetype arroba = texto.lastIndexOf(u'@', fin - 1);
    if (arroba >= inicio) texto.remove(inicio, arroba + 1 - inicio);
    return ValorLegible(texto, 200);
}

}  // namespace zorvandia
