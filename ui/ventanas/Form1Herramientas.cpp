// Form1: the tool buttons and menus. The guarantees (on the final system),
// the algebra and the own systems (on bet files) open here; the checker, the
// analysis, the random generator and slip printing go to their controllers.
#include <QToolButton>

#include "print/TrabajoImpresion.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmGarantiasTOTAL.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/ControladorEscrutar.h"
#include "ui/ventanas/ControladorImprimir.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelRecuentos.h"

namespace zorvandia {

void Form1::ConectarHerramientas() {
    connect(menus_.menuAlgebra, &QAction::triggered, this, [this] {
        frmAlgebra ventana(estado_.Idioma, plataforma_, dialogos_, this);
        ventana.exec();
    });
    AlPulsar(herramientas_->imgSistemasPropios, menus_.menuSistemasPropios,
             [this] { AbrirSistemasPropios(); });
    AlPulsar(herramientas_->imgGarantias, menus_.menuGarantiasYPremios,
             [this] { AbrirGarantias(); });

    ControladorEscrutar* e = escrutar_.get();
    AlPulsar(herramientas_->imgEscrutador, menus_.menuEscrutador, [e] { e->AbrirEscrutador(); });
    AlPulsar(herramientas_->imgAnalisis, menus_.menuAnalisis, [e] { e->AbrirAnalisis(); });
    AlPulsar(herramientas_->cmdGeneradorApuestas, menus_.menuGeneradorApuestas,
             [e] { e->AbrirGenerador(); });

    ControladorImprimir* p = imprimir_.get();
    AlPulsar(herramientas_->imgImprimir, menus_.menuImprimirCombinacion,
             [p] { p->ImprimirFinales(); });
    connect(recuentosPanel_->cmdImprimirInformeApuestas, &QToolButton::clicked, this,
            [p] { p->InformeFinales(); });
}

// Refused with Msj::SinApuestasGeneradas without reduced bets.
void Form1::AbrirGarantias() {
    const Recuentos r = RecuentosMostrados();
    if (!PuedeAbrirHerramienta(r.reducidas.apuestas, estado_.Idioma, plataforma_)) return;
    frmGarantiasTOTAL ventana(estado_, plataforma_, dialogos_, r.condicionadas.apuestas,
                              DesdeFichero(), this);
    ventana.exec();
}

// Own systems print their translated bets through the printing controller.
void Form1::AbrirSistemasPropios() {
    frmSistemasPropios ventana(estado_.Idioma, plataforma_, dialogos_, this);
    ventana.FijarImpresion([this, &ventana](const std::vector<uint8_t>& apuestas) {
        imprimir_->ImprimirApuestas(kOrigenSistemasPropios, apuestas, &ventana);
    });
    ventana.exec();
}

}  // namespace zorvandia
