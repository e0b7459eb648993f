// The lines of a file read through a buffer, without mapping it: works the
// same from a regular file, a pipe or a device. Lines end in CR LF, LF or CR.
// A regular file that changes while it is read (it shrinks, grows or is
// rewritten) is a failure, as is a line longer than any real one (a file of
// zeros or one huge line cannot fill the memory).
#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Idioma.h"

namespace zorvandia {

enum class FalloLineas { Ninguno, Lectura, Cambio, LineaLarga };

// The reason of a failure for a message, in the language given.
QString TextoFalloLineas(FalloLineas fallo, Idioma idioma);

class LineasFichero {
  public:
    // `fichero` is open for reading (best unbuffered: this class buffers).
    explicit LineasFichero(QFile& fichero);

    // The next line, valid until the next call. False at the end of the file
    // or after a failure (see Fallo).
    bool Siguiente(std::string_view& linea);

    FalloLineas Fallo() const { return fallo_; }
    // The size of a regular file when it was opened; 0 when unknown (a pipe).
    qint64 TamanoInicial() const { return tamano_; }

    static constexpr size_t kLineaMaxima = 1 << 20;

  private:
    void Rellenar();
    bool CambiadoDesdeInicio() const;

    QFile& fichero_;
    std::string buffer_;
    size_t pos_ = 0;
    bool fin_ = false;
    FalloLineas fallo_ = FalloLineas::Ninguno;
    bool regular_ = false;
    qint64 tamano_ = 0, leidos_ = 0;
    long long segundos_ = 0, nanos_ = 0;  // modification time when opened
};

}  // namespace zorvandia
