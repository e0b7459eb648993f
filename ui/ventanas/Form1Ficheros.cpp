// Form1: the BASE file, the ASCII import, the reports and the bet listing
// wired to the files controller, and the window's view those file actions
// read and show.
#include <QComboBox>

#include "files/GuardarApuestas.h"
#include "ui/ventanas/ControladorFicheros.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelEspera.h"
#include "ui/ventanas/PanelFiltros.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"
#include "ui/ventanas/PanelSeleccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// Each file action is given both a panel button and its menu item through AlPulsar, except the
// ASCII import and the editor view, which are connected to a button only. The lambdas hold the raw
// pointer taken from ficheros_, so that controller has to stay alive as long as these connections
// can fire.
void Form1::ConectarFicheros() {
    ControladorFicheros* f = ficheros_.get();
    AlPulsar(origen_->cmdAbrirBASE, menus_.menuAbrirBaseXML, [f] { f->AbrirBase(); });
    AlPulsar(origen_->cmdGuardarBASE, menus_.menuGuardarBaseXML, [f] { f->GuardarBase(); });
    connect(origen_->cmdDesdeFichero, &QPushButton::clicked, this, [f] { f->Importar(); });
    AlPulsar(filtros_->cmdVerResumenFiltros, menus_.menuVerResumenFiltros,
             [f] { f->InformeResumen(); });
    AlPulsar(filtros_->cmdVerInformeEliminadas, menus_.menuInformeApuestasEliminadas,
             [f] { f->InformeEliminadas(); });
    AlPulsar(recuentosPanel_->cmdGuardarReduccion, menus_.menuGuardarASCII,
             [f] { f->GuardarApuestas(kGuardarEnFichero); });
    connect(recuentosPanel_->cmdVerenBlocdeNotas, &QToolButton::clicked, this,
            [f] { f->GuardarApuestas(kVerEnEditor); });
}

VistaBase Form1::LeerVista() const {
    VistaBase v;
    // The calculation input is assigned into the EntradaCalculo part of the VistaBase, and the
    // file fields below are then filled on top of it.
    static_cast<EntradaCalculo&>(v) = LeerEntrada();
    // The field's text holds the name that is shown, while its tooltip holds the full path;
    // MostrarVista writes both back the same way.
    v.ficheroBASE = origen_->txtFicheroBASE->text();
    v.rutaBASE = origen_->txtFicheroBASE->toolTip();
    v.ficheroASCII = origen_->txtFicheroASCII->text();
    v.rutaASCII = origen_->txtFicheroASCII->toolTip();
    return v;
}

// Shows what a file action left in the view; the origin is never changed here.
void Form1::MostrarVista(const VistaBase& v) {
    FijarNumeros(v.numeros);
    FijarEstrellas(v.estrellas);
    origen_->txtFicheroBASE->setText(v.ficheroBASE);
    origen_->txtFicheroBASE->setToolTip(v.rutaBASE);
    origen_->txtFicheroASCII->setText(v.ficheroASCII);
    origen_->txtFicheroASCII->setToolTip(v.rutaASCII);
    opciones_->cboTipoReduccion->setCurrentIndex(v.reduccion.tipo);
    opciones_->txtPorcentaje->setText(v.reduccion.porcentaje);
    opciones_->txtNColumnas->setText(v.reduccion.nColumnas);
    // Index 0 is checked when modoNumApuestas is true and index 1 when it is false.
    opciones_->optTipo[v.reduccion.modoNumApuestas ? 0 : 1]->setChecked(true);
    opciones_->chkActivarCiclos->setChecked(v.reduccion.ciclos);
    opciones_->chkAleatorio->setChecked(v.reduccion.aleatorio);
    opciones_->cboTipoReduccionEstrellas->setCurrentIndex(v.modoEstrellas);
    RefrescarTitulo();
}

// Opening a base shows its view, reloads the filter switches from the state and clears the
// eliminated counts. With the file origin the initial count is left as it is, and only the
// from-zero origin recounts it.
void Form1::MostrarBaseAbierta(const VistaBase& vista) {
    MostrarVista(vista);
    RefrescarFiltros();
    LimpiarEliminadas();
    if (!DesdeFichero()) ActualizarIniciales();
}

void Form1::PasarAOrigenFichero() {
    // The flag is cleared around the programmatic check so that the origin handler, which passes
    // this flag to DecidirCambioOrigen, does not treat the switch as a change made by the user.
    atenderCambioOrigen_ = false;
    origen_->optBase[1]->setChecked(true);
    atenderCambioOrigen_ = true;
    LimpiarNumeros();
    LimpiarEstrellas();
    LimpiarEliminadas();
    // The controls are set for the file origin only after the marks and counts have been cleared.
    AplicarOrigen(true);
}

void Form1::EmpezarImportacion(const VistaBase& vista) {
    Deshabilitar();
    LimpiarEliminadas();
    MostrarVista(vista);
    ActualizarIniciales();
}

void Form1::MostrarImportadasHastaAhora(int32_t apuestas) {
    // This partial count is shown during the import, with the second member set to true.
    recuentos_.iniciales = {apuestas, true};
    RefrescarRecuentos();
}

// Only these three counts are copied from the import, and every other member of recuentos_ keeps
// its value.
void Form1::MostrarRecuentosImportados(const Recuentos& importados) {
    recuentos_.iniciales = importados.iniciales;
    recuentos_.condicionadas = importados.condicionadas;
    recuentos_.reducidas = importados.reducidas;
    MostrarTipoCombinacion();
    ActualizarTotalesEstrellas();
}

}  // namespace zorvandia
