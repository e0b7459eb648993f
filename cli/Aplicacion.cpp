#include "cli/Aplicacion.h"

#include <QGuiApplication>
#include <QSettings>

#include "core/Mensajes.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

std::unique_ptr<QCoreApplication> Aplicacion(int& argc, char** argv) {
    // The names of ui/ventanas/main.cpp: one settings file, one data folder.
    QCoreApplication::setOrganizationName(u"Kestrova"_s);
    QCoreApplication::setApplicationName(u"ZORVANDIA"_s);
    if (argc < 2 || QByteArrayView(argv[1]) != "print")
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

Idioma IdiomaGuardado() {
    return IdiomaDeAjuste(QSettings().value(QString::fromUtf16(kClaveIdioma)));
}

}  // namespace zorvandia::cli
