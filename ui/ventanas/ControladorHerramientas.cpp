/*
 * Each tool opens as a modal window on the stack, with the main window as parent. Only the
 * guarantees depend on what the main window shows. They are gated on the reduced count, and they
 * get the conditioned count and whether the origin is a file.
 */
#include "ui/ventanas/ControladorHerramientas.h"

#include "print/TrabajoImpresion.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmGarantiasTOTAL.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/ControladorImprimir.h"

namespace zorvandia {

void ControladorHerramientas::AbrirGarantias() {
    const Recuentos r = vista_.RecuentosMostrados();
    if (!PuedeAbrirHerramienta(r.reducidas.apuestas, entorno_.estado.Idioma, entorno_.plataforma))
        return;
    frmGarantiasTOTAL ventana(entorno_.estado, entorno_.plataforma, entorno_.dialogos,
                              r.condicionadas.apuestas, vista_.DesdeFichero(), vista_.Ventana());
    ventana.exec();
}

void ControladorHerramientas::AbrirAlgebra() {
    frmAlgebra ventana(entorno_.estado.Idioma, entorno_.plataforma, entorno_.dialogos,
                       vista_.Ventana());
    ventana.exec();
}

void ControladorHerramientas::AbrirSistemasPropios() {
    frmSistemasPropios ventana(entorno_.estado.Idioma, entorno_.plataforma, entorno_.dialogos,
                               vista_.Ventana());
    // The callback captures the stack window by reference and makes it the parent of the slip
    // print window. It is valid only while exec runs.
    ventana.FijarImpresion([this, &ventana](const std::vector<uint8_t>& apuestas) {
        imprimir_.ImprimirApuestas(kOrigenSistemasPropios, apuestas, &ventana);
    });
    ventana.exec();
}

}  // namespace zorvandia
