// Form1: opening the algebra (menuAlgebra) and own systems
// (imgSistemasPropios, menuSistemasPropios). Neither needs a final system:
// both work on bet files and leave the main window's systems alone. Own
// systems print their translated bets through the slip printing window.
#include <QToolButton>

#include "print/ventanas/DialogoInforme.h"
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
        ventana.FijarImpresion([this, &ventana](const std::vector<uint8_t>& apuestas) {
            const auto cantidad = static_cast<int64_t>(apuestas.size() / kAnchoApuestaFinal);
            AbrirVentanaImprimir(configuracionImpresion_,
                                 {kOrigenSistemasPropios, cantidad, &apuestas, {}, {}},
                                 estado_.Idioma, plataforma_, &ventana);
        });
        ventana.exec();
    };
    connect(menus_.menuAlgebra, &QAction::triggered, this, algebra);
    connect(herramientas_->imgSistemasPropios, &QToolButton::clicked, this, propios);
    connect(menus_.menuSistemasPropios, &QAction::triggered, this, propios);
}

}  // namespace zorvandia
