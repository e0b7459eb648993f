// Helpers shared by the file tests: fixture paths, temporary files and the
// program's folder in test mode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "core/ConfiguracionFiltros.h"
#include "engine/Estrellas.h"

namespace zorvandia::prueba {

// Path of a fixture in tests/data.
QString Datos(const char* nombre);
// Writes the bytes to `nombre` inside the temporary folder; returns the path.
QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes);
QByteArray Leer(const QString& ruta);

// The setting of tests/data/base_completa.xml, written out by hand.
MarcasNumeros NumerosBaseCompleta();
MarcasEstrellas EstrellasBaseCompleta();
ConfiguracionFiltros FiltrosBaseCompleta();

}  // namespace zorvandia::prueba
