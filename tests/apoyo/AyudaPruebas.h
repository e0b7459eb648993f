// Helpers shared by the file tests: fixture paths, temporary files and the
// program's folder in test mode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "core/ConfiguracionFiltros.h"
#include "engine/Estrellas.h"

namespace zorvandia::prueba {

// Path of a fixture in tests/data.
QString Datos(const char* nombre);
// Writes the bytes to `nombre` inside the temporary folder; returns the path.
QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes);
QByteArray Leer(const QString& ruta);
// A literal's bytes, NUL bytes inside it included.
template <size_t N>
QByteArray Bytes(const char (&texto)[N]) {
    return QByteArray(texto, N - 1);
}

// Runs `cuerpo` in a forked child process (so resource limits set there stay
// there) and returns its exit code; -1 when it died by a signal.
int EnProcesoHijo(const std::function<int()>& cuerpo);
// In a child: files may grow to `bytes` at most, and passing the limit fails
// the write instead of killing the process (as a full disk does).
void LimitarTamanoFicheros(long bytes);
// In a child: gives up root's power to ignore file and folder permissions
// (for good, across exec too), so a read-only folder is read-only for it.
// False when that power could not be given up; true for any other user.
bool SinPrivilegiosDeFicheros();
// In a child: the address space may grow by `bytes` beyond what it uses now.
void LimitarMemoriaExtra(long bytes);

// Plays the game of `estrellas` stars while it lives, then the 11-star game
// again (the default every other test expects).
class JuegoDeEstrellas {
  public:
    explicit JuegoDeEstrellas(int estrellas) { FijarNumEstrellas(estrellas); }
    ~JuegoDeEstrellas() { FijarNumEstrellas(kEstrellasJuegoClasico); }
    JuegoDeEstrellas(const JuegoDeEstrellas&) = delete;
    JuegoDeEstrellas& operator=(const JuegoDeEstrellas&) = delete;
};

// The setting of tests/data/base_completa.xml, written out by hand.
MarcasNumeros NumerosBaseCompleta();
MarcasEstrellas EstrellasBaseCompleta();
ConfiguracionFiltros FiltrosBaseCompleta();

}  // namespace zorvandia::prueba
