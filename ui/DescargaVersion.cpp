#include "ui/DescargaVersion.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace zorvandia {

using namespace Qt::StringLiterals;

QUrl UrlFicheroVersion(const QString& direccionWeb) {
    QUrl base(direccionWeb.trimmed());
    QString ruta = base.path();
    if (!ruta.endsWith(u'/')) base.setPath(ruta + u'/');
    return base.resolved(QUrl(u"xml/kestrovaversion.xml"_s));
}

int LimiteTiempoVersion() {
    constexpr int kDiezSegundos = 10000;
    bool valido = false;
    const int ms = qEnvironmentVariableIntValue("ZORVANDIA_LIMITE_VERSION_MS", &valido);
    return valido && ms >= 1 && ms <= kDiezSegundos ? ms : kDiezSegundos;
}

RespuestaDescarga Descargar(const QUrl& url, const LimitesDescarga& limites) {
    RespuestaDescarga r;
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != u"http"_s && esquema != u"https"_s)) {
        r.error = QNetworkReply::ProtocolUnknownError;
        return r;
    }
    QNetworkAccessManager red;
    QNetworkRequest peticion(url);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> respuesta(red.get(peticion));
    QEventLoop bucle;
    QTimer reloj;
    reloj.setSingleShot(true);
    bool agotado = false, grande = false;
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        agotado = true;
        respuesta->abort();
    });
    QObject::connect(respuesta.get(), &QNetworkReply::readyRead, &bucle, [&] {
        if (grande) return;
        r.cuerpo += respuesta->readAll();
        if (r.cuerpo.size() > limites.bytes) {
            grande = true;
            respuesta->abort();
        }
    });
    QObject::connect(respuesta.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    reloj.start(limites.milisegundos);
    if (!respuesta->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    reloj.stop();
    if (agotado) {
        r.error = QNetworkReply::TimeoutError;
    } else if (grande) {
        r.error = QNetworkReply::UnknownContentError;
    } else if (respuesta->error() != QNetworkReply::NoError) {
        r.error = respuesta->error();
    } else {
        r.cuerpo += respuesta->readAll();
        if (r.cuerpo.size() > limites.bytes) r.error = QNetworkReply::UnknownContentError;
    }
    if (r.error != 0) r.cuerpo.clear();
    return r;
}

}  // namespace zorvandia
