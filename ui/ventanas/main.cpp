// zorvandia: the desktop program. Creates the program state, the Qt platform
// and the main window, and links the main window to the filter editors.
#include <QApplication>

#include "core/Estado.h"
#include "filters/ventanas/EditoresFiltros.h"
#include "ui/ventanas/Form1.h"
#include "widgets/PlataformaQt.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Kestrova"_s);
    QApplication::setApplicationName(u"ZORVANDIA"_s);
    QApplication::setApplicationVersion(u"3.8"_s);

    Estado estado;
    PlataformaQt plataforma;
    Form1 ventana(estado, plataforma);
    plataforma.FijarPropietario(&ventana);
    plataforma.alTextoProgreso = [&ventana](const QString& t) { ventana.MostrarTextoProgreso(t); };
    ventana.FijarAbridorFiltro([&](int indice) {
        AbrirEditorFiltro(FiltroDe(indice), estado, ventana.MarcasDeNumeros(), plataforma,
                          &ventana);
    });
    ventana.show();
    return QApplication::exec();
}
