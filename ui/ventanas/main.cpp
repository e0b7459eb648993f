// zorvandia: the desktop program. Answers --version and --help without a
// window; otherwise creates the program state, the Qt platform and the main
// window, links the main window to the filter editors and opens the BASE
// file named on the command line (zorvandia FILE.xml).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "core/Ajustes.h"
#include "core/Estado.h"
#include "core/Juego.h"
#include "core/Proceso.h"
#include "core/Version.h"
#include "filters/ventanas/EditoresFiltros.h"
#include "ui/ArgumentosPrograma.h"
#include "ui/ventanas/Form1.h"
#include "widgets/PlataformaQt.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

void FijarNombres() {
    QCoreApplication::setOrganizationName(u"Kestrova"_s);
    QCoreApplication::setApplicationName(QString::fromUtf16(kNombrePrograma));
    QCoreApplication::setApplicationVersion(QString::fromUtf16(kVersionPrograma));
}

// --version and --help print and end the run (showVersion and showHelp exit)
// before any window or display is needed. Qt's own arguments (-platform,
// -style ...) are left to Qt; a file to open is read once the window exists.
void AtenderLineaDeOrdenes(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FijarNombres();
    QCommandLineParser lector;
    PrepararLectorArgumentos(lector);
    lector.parse(QCoreApplication::arguments());
    if (lector.isSet(u"version"_s)) lector.showVersion();
    if (lector.isSet(u"help"_s)) lector.showHelp();
}

}  // namespace

int main(int argc, char** argv) {
    PrepararProceso();
    AtenderLineaDeOrdenes(argc, argv);
    QApplication app(argc, argv);
    FijarNombres();
    // A damaged settings file is set aside before anything reads it; the
    // user is told once the window is up.
    const std::vector<QString> avisosAjustes = ProtegerFicheroAjustes();
    FijarNumEstrellas(EstrellasGuardadas());  // the game chosen in the menu, kept across runs

    Estado estado;
    PlataformaQt plataforma;
    Form1 ventana(estado, plataforma);
    plataforma.FijarPropietario(&ventana);
    plataforma.alTextoProgreso = [&ventana](const QString& t) { ventana.MostrarTextoProgreso(t); };
    ventana.FijarAbridorFiltro([&](int indice, const MarcasNumeros& numeros) {
        AbrirEditorFiltro(FiltroDe(indice), estado, numeros, plataforma, &ventana);
    });
    ventana.RestaurarIdioma();
    ventana.show();
    // After QApplication has taken its own options out of the arguments.
    const QString fichero = FicheroBaseEnArgumentos(QApplication::arguments(), QDir::currentPath());
    if (!fichero.isEmpty()) ventana.AbrirBaseDe(fichero);
    for (const QString& aviso : avisosAjustes) plataforma.MostrarMensaje(aviso, Icono::Aviso);
    return QApplication::exec();
}
