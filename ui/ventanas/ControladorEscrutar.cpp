/*
 * Each tool window is modal and lives on the stack for one exec. The checker and the analysis get
 * the final system's lines through LineasFinales, which looks at the reduced count on view. So
 * when the window shows no reduced bets they get 0 lines, whatever the state holds.
 */
#include "ui/ventanas/ControladorEscrutar.h"

#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/ControladorFicheros.h"
#include "ui/ventanas/ControladorImprimir.h"

namespace zorvandia {

int32_t ControladorEscrutar::LineasFinales() const {
    return vista_.RecuentosMostrados().reducidas.apuestas != 0
               ? entorno_.estado.NumApuestasFinales()
               : 0;
}

void ControladorEscrutar::AbrirEscrutador() {
    frmEscrutar ventana(entorno_.estado, entorno_.plataforma, entorno_.dialogos, LineasFinales(),
                        vista_.MarcasDeEstrellas(), vista_.Ventana());
    // Both callbacks capture the stack window by reference, and this object through this. They
    // must not outlive this call, because the window is destroyed on return.
    ventana.FijarImpresion([this, &ventana] { imprimir_.ImprimirEscrutadas(&ventana); },
                           [this, &ventana](const QString& resumen) {
                               imprimir_.InformeEscrutadas(resumen, &ventana);
                           });
    ventana.exec();
    vista_.RefrescarTitulo();  // a new winning combination is a change to save
}

void ControladorEscrutar::AbrirAnalisis() {
    // The check comes before the window is built, so a refusal costs no window.
    if (!PuedeAbrirHerramienta(vista_.RecuentosMostrados().reducidas.apuestas,
                               entorno_.estado.Idioma, entorno_.plataforma))
        return;
    frmAnalisis ventana(entorno_.estado, entorno_.plataforma, LineasFinales(), vista_.Ventana());
    ventana.exec();
}

void ControladorEscrutar::AbrirGenerador() {
    frmGeneradorApuestas ventana(
        entorno_.estado, entorno_.plataforma,
        [this](const std::vector<uint8_t>& apuestas) {
            return ficheros_.ImportarGeneradas(apuestas);
        },
        vista_.Ventana());
    ventana.exec();
}

}  // namespace zorvandia
