/*
 * Disponible and Abrir apply the same PuedeOptimizar test to the reduction type, the origin and
 * the reduced count on view. Abrir runs the general tool check before it. The state is marked as
 * calculating while the optimizer window is open.
 */
#include "ui/ventanas/ControladorOptimizador.h"

#include <exception>

#include "engine/Optimizador.h"
#include "engine/ventanas/frmOptimizar.h"
#include "ui/LanzamientoHerramientas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

bool ControladorOptimizador::Disponible() const {
    return PuedeOptimizar(vista_.LeerEntrada().reduccion.tipo, vista_.DesdeFichero(),
                          vista_.RecuentosMostrados().reducidas.apuestas);
}

void ControladorOptimizador::Abrir() {
    Estado& estado = entorno_.estado;
    Plataforma& plataforma = entorno_.plataforma;
    const int64_t reducidas = vista_.RecuentosMostrados().reducidas.apuestas;
    if (!PuedeAbrirHerramienta(reducidas, estado.Idioma, plataforma)) return;
    const EntradaCalculo e = vista_.LeerEntrada();
    if (!PuedeOptimizar(e.reduccion.tipo, e.desdeFichero, reducidas)) return;
    frmOptimizar ventana(estado, plataforma, {e.reduccion.tipo, e.estrellas, e.modoEstrellas},
                         vista_.Ventana());
    // Calculando is raised only around exec.
    estado.Calculando = true;
    ventana.exec();
    estado.Calculando = false;
    try {
        // A failure inside the window is rethrown here and shown as an error message. The reduced
        // count on view is then left unchanged.
        ventana.RelanzarFallo();
    } catch (const std::exception& fallo) {
        plataforma.MostrarMensaje(u"ERROR: "_s + QString::fromUtf8(fallo.what()), Icono::Error);
        return;
    }
    const auto& r = ventana.Resultado();
    // Only an improved result replaces the count shown, and the new count is the size of its bets.
    // A missing or unimproved result leaves the count as it was.
    if (r && r->Mejorado()) vista_.FijarReducidas(static_cast<int64_t>(r->apuestas.size()));
}

}  // namespace zorvandia
