/*
 * Handles one press of Calcular: it reads the window's input, runs the driver with the window as
 * its view, then refreshes the title and the counts.
 */
#include "ui/ventanas/ControladorCalculo.h"

namespace zorvandia {

void ControladorCalculo::Calcular() {
    EntradaCalculo entrada = vista_.LeerEntrada();
    const ResultadoCalculo r =
        zorvandia::Calcular(entorno_.estado, entrada, entorno_.plataforma, vista_, aleatorio_);
    vista_.RefrescarTitulo();
    // When numbers or stars are missing, the earlier counts stay on view; the title has been
    // refreshed either way.
    if (r.fin == FinCalculo::FaltanNumeros || r.fin == FinCalculo::FaltanEstrellas) return;
    vista_.MostrarRecuentos(r.recuentos, r.eliminadas);
}

}  // namespace zorvandia
