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

namespace {

// Destroying a network manager waits (up to five seconds) for its HTTP thread,
// which may still be busy with what a hostile server sent (a flood of header
// lines is read a byte at a time). After a transfer cut short the manager is
// let go instead: its thread ends with the transfer it aborted, or with the
// program, and the caller returns within its limit.
void Soltar(std::unique_ptr<QNetworkAccessManager> red) {
    static_cast<void>(red.release());
}

}  // namespace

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
    auto red = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest peticion(url);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> respuesta(red->get(peticion));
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
    respuesta.reset();
    if (agotado || grande) Soltar(std::move(red));
    return r;
}

}  // namespace zorvandia
