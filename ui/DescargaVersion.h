// The HTTP GET of the version file. The caller waits for the answer (a local
// event loop keeps the window painted), but never forever: a time limit and a
// size limit end the transfer through the failure path.
//
// Error numbers are those of QNetworkReply::NetworkError: 0 when the body
// arrived, the reply's own code for a request that failed (an HTTP error
// status included, for example 203 for a 404), and three chosen codes:
//   4   (TimeoutError)         the time limit passed before the end;
//   299 (UnknownContentError)  the body grew past the size limit;
//   301 (ProtocolUnknownError) the address is not http:// or https://.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace zorvandia {

// The time limit of a check: 10 s. Test hook: the environment variable
// ZORVANDIA_LIMITE_VERSION_MS (whole milliseconds, 1..10000) shortens it, so
// that a test of a server that never answers (the CLI's) need not wait 10 s.
int LimiteTiempoVersion();

struct LimitesDescarga {
    int milisegundos = LimiteTiempoVersion();
    qint64 bytes = 1 << 20;
};

struct RespuestaDescarga {
    int error = 0;  // 0 = the body is complete
    QByteArray cuerpo;
};

// The address of the version file: "xml/kestrovaversion.xml" under the site.
QUrl UrlFicheroVersion(const QString& direccionWeb);

// GETs the address and returns its body or the error number.
RespuestaDescarga Descargar(const QUrl& url, const LimitesDescarga& limites = {});

}  // namespace zorvandia
