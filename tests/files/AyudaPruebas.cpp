#include "AyudaPruebas.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "config-zorvandia-tests.h"

namespace zorvandia::pruebas {

namespace {

// Every test of this program writes the program's folder under the test-mode
// location, never in the user's own data folder.
[[maybe_unused]] const bool kModoPrueba = [] {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("zorvandia-pruebas"));
    return true;
}();

}  // namespace

QString Datos(const char* nombre) {
    return QStringLiteral(ZORVANDIA_TEST_DATA_DIR "/") + QString::fromUtf8(nombre);
}

QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta.filePath(nombre);
    QFile fichero(ruta);
    if (fichero.open(QIODevice::WriteOnly)) fichero.write(bytes);
    return ruta;
}

QByteArray Leer(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

}  // namespace zorvandia::pruebas
