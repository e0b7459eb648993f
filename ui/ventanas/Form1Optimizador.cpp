// Form1: the "Optimizar" / "Optimize" button beside the reduced count, wired
// to the optimizer controller and enabled as it says whenever the counts, the
// guarantee or the origin change.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/ventanas/ControladorOptimizador.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"

namespace zorvandia {

void Form1::ConectarOptimizador() {
    PanelRecuentos* r = recuentosPanel_;
    connect(r->cmdOptimizar, &QPushButton::clicked, this, [this] {
        optimizador_->Abrir();
        RefrescarOptimizar();
    });
    // After the connections that calculate, so the counts are up to date.
    auto refrescar = [this] { RefrescarOptimizar(); };
    connect(r->lblCalcular, &EtiquetaPulsable::Pulsada, this, refrescar);
    AlPulsar(r->imgCalcular, menus_.menuCalcularCombinacion, refrescar);
    connect(r->reducidas.apuestas, &QLineEdit::textChanged, this, refrescar);
    connect(opciones_->cboTipoReduccion, &QComboBox::currentIndexChanged, this, refrescar);
    for (QRadioButton* origen : origen_->optBase)
        connect(origen, &QRadioButton::toggled, this, refrescar);
    RefrescarOptimizar();
}

void Form1::RefrescarOptimizar() {
    recuentosPanel_->cmdOptimizar->setEnabled(optimizador_->Disponible());
}

}  // namespace zorvandia
