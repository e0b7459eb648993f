/*
 * Sets up the desktop command line with help, version and an optional BASE file, and turns that
 * file argument into a clean absolute path.
 */
#include "ui/ArgumentosPrograma.h"

#include <QCommandLineParser>
#include <QDir>
#include <QUrl>

namespace zorvandia {

using namespace Qt::StringLiterals;

void PrepararLectorArgumentos(QCommandLineParser& lector) {
    lector.setApplicationDescription(
        u"Sistemas de apuestas del EuroMillones: generar, filtrar, reducir, escrutar e imprimir.\n"
        u"EuroMillions betting systems: build, filter, reduce, check and print."_s);
    lector.addHelpOption();
    lector.addVersionOption();
    lector.addPositionalArgument(u"FICHERO.xml"_s, u"Fichero BASE que abrir / BASE file to open."_s,
                                 u"[FICHERO.xml]"_s);
}

QString FicheroBaseEnArgumentos(const QStringList& argumentos, const QString& carpeta) {
    QCommandLineParser lector;
    PrepararLectorArgumentos(lector);
    // parse, unlike process, never prints help or exits. Only the first positional argument is
    // used, so any further file names are ignored.
    lector.parse(argumentos);  // unknown options are left alone, as before
    const QString dado = lector.positionalArguments().value(0);
    if (dado.isEmpty()) return {};
    const QUrl url(dado);
    const QString ruta = url.isLocalFile() ? url.toLocalFile() : dado;
    // A relative name is resolved from carpeta: with carpeta /a, "b/../c.xml" becomes /a/c.xml.
    return QDir::cleanPath(QDir(carpeta).absoluteFilePath(ruta));
}

}  // namespace zorvandia
