// Opening a file for reading without ever waiting for another program. A
// FIFO that no process writes to is refused at once (reading it would wait
// until one came); a FIFO with a writer, or with bytes waiting in it, is read
// as a stream. A folder is refused too. Data built into the program (":/…")
// is opened as it is.
#pragma once

#include <QFile>
#include <QString>

namespace zorvandia {

// Opens the file named by `fichero` read-only and unbuffered (the readers
// buffer). False with the reason in `error`.
bool AbrirLectura(QFile& fichero, QString& error);

}  // namespace zorvandia
