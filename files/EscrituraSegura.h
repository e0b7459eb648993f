// The one way the program replaces a file: everything is written to a
// temporary file beside it, every write and the final flush are checked, and
// only then does the temporary file take the place of the old one. On any
// failure the old file stays exactly as it was and the reason is returned.
//
// A target that exists and is not a regular file is never replaced: a
// character device (/dev/null, a terminal) or a FIFO with a reader is written
// in place; anything else (a directory, a block device, a socket, a FIFO
// nobody reads) is refused.
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

namespace zorvandia {

// Calls `escribir` with the open device; it returns false to abandon the
// write. Returns true only when every byte reached the file and the file took
// its place; otherwise false with the reason in `error`.
bool EscribirSeguro(const QString& ruta, const std::function<bool(QIODevice&)>& escribir,
                    QString& error);

// Writes every byte of `datos` to the device; false on a short or failed write.
bool EscribirTodo(QIODevice& destino, const QByteArray& datos);

}  // namespace zorvandia
