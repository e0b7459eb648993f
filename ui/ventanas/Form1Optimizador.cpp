// Form1: the "Optimizar" / "Optimize" button beside the reduced count. It is
// enabled while a reduced system from zero under a guarantee other than
// "5 (n)" is on view, and opens frmOptimizar; a smaller system found there
// becomes the reduced count.
#include <exception>

#include "core/Mensajes.h"
#include "engine/Optimizador.h"
#include "engine/ventanas/frmOptimizar.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

void Form1::ConectarOptimizador() {
    PanelRecuentos* r = recuentosPanel_;
    connect(r->cmdOptimizar, &QPushButton::clicked, this, [this] { AbrirOptimizador(); });
    // After the connections that calculate, so the counts are up to date.
    auto refrescar = [this] { RefrescarOptimizar(); };
    connect(r->lblCalcular, &EtiquetaPulsable::Pulsada, this, refrescar);
    connect(r->imgCalcular, &QToolButton::clicked, this, refrescar);
    connect(menus_.menuCalcularCombinacion, &QAction::triggered, this, refrescar);
    connect(r->reducidas.apuestas, &QLineEdit::textChanged, this, refrescar);
    connect(opciones_->cboTipoReduccion, &QComboBox::currentIndexChanged, this, refrescar);
    for (QRadioButton* origen : origen_->optBase)
        connect(origen, &QRadioButton::toggled, this, refrescar);
    RefrescarOptimizar();
}

void Form1::RefrescarOptimizar() {
    recuentosPanel_->cmdOptimizar->setEnabled(
        PuedeOptimizar(static_cast<int16_t>(opciones_->cboTipoReduccion->currentIndex()),
                       DesdeFichero(), recuentos_.reducidas.apuestas));
}

void Form1::AbrirOptimizador() {
    if (!PuedeAbrirHerramienta(recuentos_.reducidas.apuestas, estado_.Idioma, plataforma_)) return;
    const EntradaCalculo e = LeerEntrada();
    if (!PuedeOptimizar(e.reduccion.tipo, e.desdeFichero, recuentos_.reducidas.apuestas)) return;
    frmOptimizar ventana(estado_, plataforma_, {e.reduccion.tipo, e.estrellas, e.modoEstrellas},
                         this);
    estado_.Calculando = true;
    ventana.exec();
    estado_.Calculando = false;
    try {
        ventana.RelanzarFallo();
    } catch (const std::exception& fallo) {
        plataforma_.MostrarMensaje(u"ERROR: "_s + QString::fromUtf8(fallo.what()), Icono::Error);
        return;
    }
    const auto& r = ventana.Resultado();
    if (r && r->Mejorado()) {
        recuentos_.reducidas.apuestas = static_cast<int64_t>(r->apuestas.size());
        MostrarRecuentos();
    }
    RefrescarOptimizar();
}

}  // namespace zorvandia
