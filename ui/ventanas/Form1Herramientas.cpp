// Form1: the tool buttons and menus wired to their controllers: the
// algebra, own systems and guarantees; the checker, the analysis and the
// random generator.
#include <QToolButton>

#include "ui/ventanas/ControladorEscrutar.h"
#include "ui/ventanas/ControladorHerramientas.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"

namespace zorvandia {

void Form1::ConectarHerramientas() {
    ControladorHerramientas* h = controlHerramientas_.get();
    connect(menus_.menuAlgebra, &QAction::triggered, this, [h] { h->AbrirAlgebra(); });
    AlPulsar(herramientas_->imgSistemasPropios, menus_.menuSistemasPropios,
             [h] { h->AbrirSistemasPropios(); });
    AlPulsar(herramientas_->imgGarantias, menus_.menuGarantiasYPremios,
             [h] { h->AbrirGarantias(); });

    ControladorEscrutar* e = escrutar_.get();
    AlPulsar(herramientas_->imgEscrutador, menus_.menuEscrutador, [e] { e->AbrirEscrutador(); });
    AlPulsar(herramientas_->imgAnalisis, menus_.menuAnalisis, [e] { e->AbrirAnalisis(); });
    AlPulsar(herramientas_->cmdGeneradorApuestas, menus_.menuGeneradorApuestas,
             [e] { e->AbrirGenerador(); });
}

}  // namespace zorvandia
