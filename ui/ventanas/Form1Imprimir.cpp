// Form1: slip printing (imgImprimir, menuImprimirCombinacion) and the printed
// detailed report of the final bets (cmdImprimirInformeApuestas), wired to
// the printing controller.
#include <QToolButton>

#include "ui/ventanas/ControladorImprimir.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelRecuentos.h"

namespace zorvandia {

void Form1::ConectarImprimir() {
    ControladorImprimir* p = imprimir_.get();
    AlPulsar(herramientas_->imgImprimir, menus_.menuImprimirCombinacion,
             [p] { p->ImprimirFinales(); });
    connect(recuentosPanel_->cmdImprimirInformeApuestas, &QToolButton::clicked, this,
            [p] { p->InformeFinales(); });
}

}  // namespace zorvandia
