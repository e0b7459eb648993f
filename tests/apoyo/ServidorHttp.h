// A small HTTP server on 127.0.0.1 for the version-check tests. It runs in a
// thread of its own, so that it answers while the test waits (for a window's
// local event loop or for a zorvandia-cli process), and serves one fixed
// answer to every request: a status and a body, silence (the request is read
// and never answered), a flood of bytes larger than any sane version file, or
// a flood of header lines that never ends the header.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <future>
#include <memory>

namespace zorvandia::prueba {

struct RespuestaHttp {
    int estado = 200;
    QByteArray cuerpo;
    bool callar = false;  // never answers
    qint64 inundar = 0;   // sends this many bytes of body instead
    // Sends this many bytes of header lines (a megabyte at a time, as the
    // client takes them) and never the end of the header.
    qint64 cabeceras = 0;
};

class ServidorHttp : public QThread {
  public:
    explicit ServidorHttp(RespuestaHttp respuesta) : respuesta_(std::move(respuesta)) {
        std::future<quint16> puerto = listo_.get_future();
        start();
        puerto_ = puerto.get();
    }
    ~ServidorHttp() override {
        quit();
        wait();
    }
    // 0 when the server could not listen.
    quint16 Puerto() const { return puerto_; }
    QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1/").arg(puerto_); }
    QStringList Rutas() {
        QMutexLocker bloqueo(&mutex_);
        return rutas_;
    }

    // A port on 127.0.0.1 where nothing listens (free a moment ago).
    static quint16 PuertoCerrado() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        const quint16 p = s.serverPort();
        s.close();
        return p;
    }

  protected:
    void run() override {
        QTcpServer servidor;
        const bool escucha = servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [&] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Leer(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listo_.set_value(escucha ? servidor.serverPort() : 0);
        if (escucha) exec();
    }

  private:
    void Leer(QTcpSocket* s) {
        QByteArray& pedido = pendiente_[s];
        pedido += s->readAll();
        if (!pedido.contains("\r\n\r\n")) return;
        {
            QMutexLocker bloqueo(&mutex_);
            rutas_.append(QString::fromLatin1(pedido.split(' ').value(1)));
        }
        pendiente_.remove(s);
        if (respuesta_.callar) return;
        if (respuesta_.cabeceras > 0) return Inundar(s);
        const QByteArray cuerpo =
            respuesta_.inundar > 0 ? QByteArray(respuesta_.inundar, 'x') : respuesta_.cuerpo;
        s->write("HTTP/1.1 " + QByteArray::number(respuesta_.estado) + " X\r\n" +
                 "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
        s->disconnectFromHost();
    }

    void Inundar(QTcpSocket* s) {
        static const QByteArray kLinea = "X-Relleno: " + QByteArray(1000, 'a') + "\r\n";
        auto enviados = std::make_shared<qint64>(0);
        const auto seguir = [this, s, enviados] {
            while (s->bytesToWrite() < (1 << 20) && *enviados < respuesta_.cabeceras) {
                const QByteArray trozo = kLinea.repeated(1000);
                s->write(trozo);
                *enviados += trozo.size();
            }
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, seguir);
        s->write("HTTP/1.1 200 X\r\nContent-Type: text/xml\r\n");
        seguir();
    }

    RespuestaHttp respuesta_;
    std::promise<quint16> listo_;
    quint16 puerto_ = 0;
    QMutex mutex_;
    QStringList rutas_;
    QHash<QTcpSocket*, QByteArray> pendiente_;
};

}  // namespace zorvandia::prueba
