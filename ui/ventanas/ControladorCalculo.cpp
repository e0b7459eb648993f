#include "ui/ventanas/ControladorCalculo.h"

#include "engine/ventanas/frmVentanaProceso.h"

namespace zorvandia {

void ControladorCalculo::Calcular() {
    EntradaCalculo entrada = vista_.LeerEntrada();
    const ResultadoCalculo r =
        zorvandia::Calcular(entorno_.estado, entrada, entorno_.plataforma, *this, aleatorio_);
    vista_.RefrescarTitulo();
    if (r.fin == FinCalculo::FaltanNumeros || r.fin == FinCalculo::FaltanEstrellas) return;
    vista_.MostrarRecuentos(r.recuentos, r.eliminadas);
}

void ControladorCalculo::Deshabilitar() {
    vista_.DeshabilitarControles();
}

void ControladorCalculo::Habilitar() {
    vista_.HabilitarControles();
}

void ControladorCalculo::MostrarEspera(bool visible) {
    vista_.MostrarEspera(visible);
}

void ControladorCalculo::MostrarRecuentos(const Recuentos& r, const EliminadasMostradas& e) {
    vista_.MostrarRecuentos(r, e);
}

int32_t ControladorCalculo::EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& opciones) {
    EnlaceVentanaProceso enlace;
    enlace.opcionesCorregidas = [this](const OpcionesReduccionTexto& o) {
        vista_.MostrarOpcionesCorregidas(o);
    };
    enlace.mejorEncontrado = [this](int32_t apuestas) { vista_.MostrarMejorReducido(apuestas); };
    frmVentanaProceso ventana(estado, entorno_.plataforma, opciones, enlace, vista_.Ventana());
    ventana.exec();
    ventana.RelanzarFallo();
    return ventana.Resultado();
}

}  // namespace zorvandia
