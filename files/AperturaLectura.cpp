#include "files/AperturaLectura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// For a FIFO opened without blocking: false when no process has it open for
// writing and nothing waits in it. tee() looks at the bytes without taking
// them: it returns 0 only in that case, and fails with EAGAIN while a writer
// is there but has written nothing yet.
bool AlguienEscribe(int fd) {
    int copia[2];
    if (::pipe2(copia, O_CLOEXEC | O_NONBLOCK) != 0) return true;
    const ssize_t n = ::tee(fd, copia[1], 1, SPLICE_F_NONBLOCK);
    ::close(copia[0]);
    ::close(copia[1]);
    return n != 0;
}

bool Rechazar(int fd, const QString& motivo, QString& error) {
    ::close(fd);
    error = motivo;
    return false;
}

}  // namespace

bool AbrirLectura(QFile& fichero, QString& error) {
    // Data built into the program (the library of systems): no FIFO, no folder.
    if (fichero.fileName().startsWith(u':')) {
        if (fichero.open(QIODevice::ReadOnly)) return true;
        error = fichero.errorString();
        return false;
    }
    const QByteArray ruta = QFile::encodeName(fichero.fileName());
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Rechazar(fd, QString::fromLocal8Bit(std::strerror(errno)), error);
    if (S_ISDIR(st.st_mode)) return Rechazar(fd, u"it is a folder"_s, error);
    if (S_ISFIFO(st.st_mode) && !AlguienEscribe(fd))
        return Rechazar(fd, u"no program writes to the FIFO"_s, error);
    const int banderas = ::fcntl(fd, F_GETFL);
    if (banderas < 0 || ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) < 0)
        return Rechazar(fd, QString::fromLocal8Bit(std::strerror(errno)), error);
    if (!fichero.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle))
        return Rechazar(fd, fichero.errorString(), error);
    return true;
}

}  // namespace zorvandia
