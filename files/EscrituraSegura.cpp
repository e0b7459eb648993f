#include "files/EscrituraSegura.h"

#include <QSaveFile>

namespace zorvandia {

bool EscribirTodo(QIODevice& destino, const QByteArray& datos) {
    return destino.write(datos) == datos.size();
}

bool EscribirSeguro(const QString& ruta, const std::function<bool(QIODevice&)>& escribir,
                    QString& error) {
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly)) {
        error = fichero.errorString();
        return false;
    }
    // QSaveFile::commit() can report success after its own final flush
    // failed, so the flush is done and checked here first.
    const bool escrito =
        escribir(fichero) && fichero.flush() && fichero.error() == QFileDevice::NoError;
    if (escrito && fichero.commit()) return true;
    error = fichero.errorString();
    fichero.cancelWriting();
    return false;
}

}  // namespace zorvandia
