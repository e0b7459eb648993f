// Form1: opening the algebra (menuAlgebra) and own systems
// (imgSistemasPropios, menuSistemasPropios). Neither needs a final system:
// both work on bet files and leave the main window's systems alone.
#include <QToolButton>

#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"

namespace zorvandia {

void Form1::ConectarAlgebra() {
    const auto algebra = [this] {
        frmAlgebra ventana(estado_.Idioma, plataforma_, dialogos_, this);
        ventana.exec();
    };
    const auto propios = [this] {
        frmSistemasPropios ventana(estado_.Idioma, plataforma_, dialogos_, this);
        ventana.exec();
    };
    connect(menus_.menuAlgebra, &QAction::triggered, this, algebra);
    connect(herramientas_->imgSistemasPropios, &QToolButton::clicked, this, propios);
    connect(menus_.menuSistemasPropios, &QAction::triggered, this, propios);
}

}  // namespace zorvandia
