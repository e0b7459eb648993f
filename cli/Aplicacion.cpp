/*
 * Builds the Qt application object for the command line with the desktop program's names, choosing
 * the application kind by the first word ComunesDetras leaves; an empty list gives an empty word,
 * so a core application.
 */
#include "cli/Aplicacion.h"

#include <QGuiApplication>
#include <QSettings>

#include "cli/Subcomando.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

std::unique_ptr<QCoreApplication> Aplicacion(int& argc, char** argv) {
    // The names of ui/ventanas/main.cpp: one settings file, one data folder.
    QCoreApplication::setOrganizationName(u"Kestrova"_s);
    QCoreApplication::setApplicationName(u"ZORVANDIA"_s);
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (ComunesDetras(args).value(0) != u"print"_s)
        return std::make_unique<QCoreApplication>(argc, argv);
    // With no platform chosen and neither an X nor a Wayland display, the offscreen platform lets
    // the drawing application start without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace zorvandia::cli
