// Form1: opening the guarantees tool (imgGarantias, menuGarantiasYPremios) on
// the final system, refused with message 2 when there is none.
#include "tools/ventanas/frmGarantiasTOTAL.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/MenusForm1.h"
#include "ui/ventanas/PanelHerramientas.h"

namespace zorvandia {

void Form1::ConectarGarantias() {
    auto abrir = [this] {
        if (!PuedeAbrirHerramienta(recuentos_.reducidas.apuestas, estado_.Idioma, plataforma_))
            return;
        frmGarantiasTOTAL ventana(estado_, plataforma_, dialogos_,
                                  recuentos_.condicionadas.apuestas, DesdeFichero(), this);
        ventana.exec();
    };
    connect(herramientas_->imgGarantias, &QToolButton::clicked, this, abrir);
    connect(menus_.menuGarantiasYPremios, &QAction::triggered, this, abrir);
}

}  // namespace zorvandia
