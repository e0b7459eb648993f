// Form1: the "Optimizar" / "Optimize" button beside the reduced count. It is
// enabled while a reduced system from zero under a guarantee other than
// "5 (n)" is on view, refreshed whenever the counts, the guarantee or the
// origin change, and opens frmOptimizar; a smaller system found there becomes
// the reduced count.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <exception>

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
    connect(r->cmdOptimizar, &QPushButton::clicked, this, [this] {
        AbrirOptimizador();
        RefrescarOptimizar();
    });
    auto refrescar = [this] { RefrescarOptimizar(); };
    connect(r->reducidas.apuestas, &QLineEdit::textChanged, this, refrescar);
    connect(opciones_->cboTipoReduccion, &QComboBox::currentIndexChanged, this, refrescar);
    for (QRadioButton* origen : origen_->optBase)
        connect(origen, &QRadioButton::toggled, this, refrescar);
    RefrescarOptimizar();
}

void Form1::RefrescarOptimizar() {
    recuentosPanel_->cmdOptimizar->setEnabled(PuedeOptimizar(
        LeerEntrada().reduccion.tipo, DesdeFichero(), RecuentosMostrados().reducidas.apuestas));
}

void Form1::AbrirOptimizador() {
    const int64_t reducidas = RecuentosMostrados().reducidas.apuestas;
    if (!PuedeAbrirHerramienta(reducidas, estado_.Idioma, plataforma_)) return;
    const EntradaCalculo e = LeerEntrada();
    if (!PuedeOptimizar(e.reduccion.tipo, e.desdeFichero, reducidas)) return;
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
    if (r && r->Mejorado()) FijarReducidas(static_cast<int64_t>(r->apuestas.size()));
}

}  // namespace zorvandia
