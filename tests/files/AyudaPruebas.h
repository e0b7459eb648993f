// Helpers shared by the file tests: fixture paths, temporary files and the
// program's folder in test mode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zorvandia::pruebas {

// Path of a fixture in tests/data.
QString Datos(const char* nombre);
// Writes the bytes to `nombre` inside the temporary folder; returns the path.
QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes);
QByteArray Leer(const QString& ruta);

}  // namespace zorvandia::pruebas
