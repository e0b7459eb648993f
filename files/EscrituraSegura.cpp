#include "files/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Every byte written or nothing: a short write (a file size limit lets part
// of a write through, then refuses the rest) is retried until it fails, and
// a failure is remembered. Writers that ignore what write() returns (the PDF
// writer does) are checked all the same.
class EscrituraComprobada : public QIODevice {
  public:
    explicit EscrituraComprobada(QIODevice& destino) : destino_(destino) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool Fallo() const { return fallo_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 n) override {
        for (qint64 hecho = 0; hecho < n && !fallo_;) {
            const qint64 k = destino_.write(datos + hecho, n - hecho);
            if (k <= 0) fallo_ = true;
            hecho += std::max<qint64>(k, 0);
        }
        return fallo_ ? -1 : n;
    }

  private:
    QIODevice& destino_;
    bool fallo_ = false;
};

// Runs the writer on the checked device; true when it finished and every
// byte reached `destino`.
bool EscribirComprobado(QIODevice& destino, const std::function<bool(QIODevice&)>& escribir) {
    EscrituraComprobada comprobada(destino);
    return escribir(comprobada) && !comprobada.Fallo();
}

QString TextoErrno(int numero) {
    return QString::fromLocal8Bit(std::strerror(numero));
}

// What kind of thing the path names now (symbolic links followed).
enum class Destino { Nuevo, Regular, EnSitio, Rechazado };

Destino ClaseDestino(const QByteArray& ruta) {
    struct stat st {};
    if (::stat(ruta.constData(), &st) != 0) return Destino::Nuevo;
    if (S_ISREG(st.st_mode)) return Destino::Regular;
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return Destino::EnSitio;
    return Destino::Rechazado;
}

// A character device or a FIFO written where it is. The FIFO is opened
// without blocking, so one nobody reads is refused instead of hanging.
bool EscribirEnSitio(const QByteArray& ruta, const std::function<bool(QIODevice&)>& escribir,
                     QString& error) {
    const int fd = ::open(ruta.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = TextoErrno(errno);
        return false;
    }
    const int banderas = ::fcntl(fd, F_GETFL);
    if (banderas < 0 || ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) < 0) {
        error = TextoErrno(errno);
        ::close(fd);
        return false;
    }
    QFile fichero;
    if (!fichero.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        error = fichero.errorString();
        ::close(fd);
        return false;
    }
    if (EscribirComprobado(fichero, escribir) && fichero.error() == QFileDevice::NoError)
        return true;
    error = fichero.error() == QFileDevice::NoError ? u"write abandoned"_s : fichero.errorString();
    return false;
}

bool ReemplazarFichero(const QString& ruta, const std::function<bool(QIODevice&)>& escribir,
                       QString& error) {
    QSaveFile fichero(ruta);
    // Unbuffered: every write reaches the file at once, so a short write is
    // seen by the writer that made it instead of by a later flush.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = fichero.errorString();
        return false;
    }
    const bool escrito = EscribirComprobado(fichero, escribir) && fichero.flush() &&
                         fichero.error() == QFileDevice::NoError;
    // QSaveFile::commit() can report success after its own final flush
    // failed, so nothing is committed unless every write was checked above.
    if (escrito && fichero.commit()) return true;
    error = fichero.error() != QFileDevice::NoError ? fichero.errorString() : u"write abandoned"_s;
    fichero.cancelWriting();
    return false;
}

}  // namespace

bool EscribirTodo(QIODevice& destino, const QByteArray& datos) {
    qsizetype hecho = 0;
    while (hecho < datos.size()) {
        const qint64 n = destino.write(datos.constData() + hecho, datos.size() - hecho);
        if (n <= 0) return false;
        hecho += n;
    }
    return true;
}

bool EscribirSeguro(const QString& ruta, const std::function<bool(QIODevice&)>& escribir,
                    QString& error) {
    const QByteArray nativa = QFile::encodeName(ruta);
    switch (ClaseDestino(nativa)) {
        case Destino::EnSitio:
            return EscribirEnSitio(nativa, escribir, error);
        case Destino::Rechazado:
            error = u"not a regular file"_s;
            return false;
        default:
            return ReemplazarFichero(ruta, escribir, error);
    }
}

}  // namespace zorvandia
