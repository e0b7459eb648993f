// The desktop program's command line: --help, --version and one optional BASE
// file to open at start (zorvandia FILE.xml, as a file manager's "Open with"
// runs it).
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace zorvandia {

// Sets up the reader: description, --help, --version and the FILE.xml argument.
void PrepararLectorArgumentos(QCommandLineParser& lector);

// The BASE file named by the arguments (the program's name first, Qt's own
// options already taken out), made absolute against `carpeta`; a file:// URL
// is taken as its local path. Empty when no file is named.
QString FicheroBaseEnArgumentos(const QStringList& argumentos, const QString& carpeta);

}  // namespace zorvandia
