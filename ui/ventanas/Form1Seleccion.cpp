// Form1: the marks of the grid, the random picks, the change of origin, a new
// base and the filter labels.
#include "files/VistaBase.h"
#include "ui/LogicaForm1.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelFiltros.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"
#include "ui/ventanas/PanelSeleccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// The grid's 64-bit mark set is converted through to_ullong into the numbers' own mark type.
MarcasNumeros Form1::MarcasDeNumeros() const {
    return MarcasNumeros(seleccion_->numeros->Marcas().to_ullong());
}

MarcasEstrellas Form1::MarcasDeEstrellas() const {
    return MarcasEstrellas(seleccion_->estrellas->Marcas().to_ullong());
}

// optBase[1] is the file origin. CambioOrigen and PasarAOrigenFichero use the same index.
bool Form1::DesdeFichero() const {
    return origen_->optBase[1]->isChecked();
}

void Form1::FijarNumeros(const MarcasNumeros& marcas) {
    seleccion_->numeros->FijarMarcas(Marcas64(marcas.to_ullong()));
}

void Form1::FijarEstrellas(const MarcasEstrellas& marcas) {
    seleccion_->estrellas->FijarMarcas(Marcas64(marcas.to_ullong()));
}

// Every change of the marks made by the user.
void Form1::CambioSeleccion() {
    MarcarSinGuardar();
    ActualizarIniciales();
}

// Like the other clear and mark-all actions, this one sets the marks, recounts the initial bets
// and flags the base as unsaved.
void Form1::LimpiarNumeros() {
    FijarNumeros({});
    ActualizarIniciales();
    MarcarSinGuardar();
}

void Form1::LimpiarEstrellas() {
    FijarEstrellas({});
    ActualizarIniciales();
    MarcarSinGuardar();
}

void Form1::MarcarNumeros() {
    FijarNumeros(MarcasNumeros().set());
    ActualizarIniciales();
    MarcarSinGuardar();
}

void Form1::MarcarEstrellas() {
    FijarEstrellas(MarcasEstrellas().set());
    ActualizarIniciales();
    MarcarSinGuardar();
}

// Clearing first also flags the base as unsaved. The count comes from the combo index plus one, so
// index 4 picks 5 numbers out of kMaxNumeros after the generator is reseeded from the clock.
void Form1::NumerosAlAzar() {
    LimpiarNumeros();
    aleatorio_.SembrarReloj();
    const int k = seleccion_->cboNumeros->currentIndex() + 1;
    FijarNumeros(MarcasNumeros(ElegirAlAzar(kMaxNumeros, k, aleatorio_).to_ullong()));
    ActualizarIniciales();
}

// The pool is NumEstrellas(), so the random stars follow the current game setting rather than
// kMaxEstrellas.
void Form1::EstrellasAlAzar() {
    LimpiarEstrellas();
    aleatorio_.SembrarReloj();
    const int k = seleccion_->cboEstrellas->currentIndex() + 1;
    FijarEstrellas(MarcasEstrellas(ElegirAlAzar(NumEstrellas(), k, aleatorio_).to_ullong()));
    ActualizarIniciales();
}

void Form1::CambioOrigen(int opcion) {
    // Whether an ASCII file is loaded is judged only by whether its shown name is non-empty.
    const bool hayFichero = !origen_->txtFicheroASCII->text().isEmpty();
    switch (DecidirCambioOrigen(atenderCambioOrigen_, hayFichero, plataforma_, estado_.Idioma)) {
        case CambioOrigen::Ignorar:
            break;
        case CambioOrigen::Rechazado:
            // Putting the other option back runs this handler once more, ignored.
            atenderCambioOrigen_ = false;
            origen_->optBase[1 - opcion]->setChecked(true);
            break;
        case CambioOrigen::Cambiar:
            LimpiarNumeros();
            LimpiarEstrellas();
            LimpiarEliminadas();
            origen_->txtFicheroASCII->clear();
            origen_->txtFicheroASCII->setToolTip({});
            // opcion 1 is the file option, the same index that DesdeFichero reads.
            AplicarOrigen(opcion == 1);
            break;
    }
    // The flag is restored on every path, so after a rejected change the next change by the user
    // is handled again.
    atenderCambioOrigen_ = true;
}

void Form1::AplicarOrigen(bool desdeFichero) {
    const ControlesOrigen c = ControlesParaOrigen(desdeFichero);
    origen_->lblTitFichero->setVisible(c.ficheroVisible);
    origen_->txtFicheroASCII->setVisible(c.ficheroVisible);
    origen_->cmdDesdeFichero->setVisible(c.ficheroVisible);
    FijarHabilitado(controlesSeleccion_, c.seleccionHabilitada);
    for (QWidget* w : {static_cast<QWidget*>(filtros_->imgINICombinacion),
                       static_cast<QWidget*>(seleccion_->imgININumeros),
                       static_cast<QWidget*>(seleccion_->imgINIEstrellas),
                       static_cast<QWidget*>(seleccion_->imgALLNumeros),
                       static_cast<QWidget*>(seleccion_->imgALLEstrellas)})
        w->setVisible(c.imagenesVisibles);
    opciones_->cboTipoReduccionEstrellas->setEnabled(c.modoEstrellasHabilitado);
    // Applying an origin also overwrites the star reduction mode with c.modoEstrellas, not just
    // its enabled state.
    opciones_->cboTipoReduccionEstrellas->setCurrentIndex(c.modoEstrellas);
    origen_->lblTitDesdeCero->setEnabled(c.tituloCeroHabilitado);
    origen_->lblTitDesdeFichero->setEnabled(c.tituloFicheroHabilitado);
}

// Nothing changes unless ConfirmarNuevaBase agrees. The marks are then cleared before
// NuevaBaseEstado resets the state.
void Form1::NuevaBase() {
    if (!ConfirmarNuevaBase(estado_, plataforma_)) return;
    LimpiarNumeros();
    LimpiarEstrellas();
    NuevaBaseEstado(estado_);
    // The base name becomes the unsaved placeholder, and the empty tooltip means there is no path
    // to save back to.
    origen_->txtFicheroBASE->setText(QString::fromUtf16(kBaseSinGuardar));
    origen_->txtFicheroBASE->setToolTip({});
    origen_->txtFicheroASCII->clear();
    origen_->txtFicheroASCII->setToolTip({});
    RefrescarFiltros();
    LimpiarEliminadas();
    RefrescarTitulo();
}

void Form1::PulsarFiltro(int indice) {
    MarcarSinGuardar();
    // Filters 3 and 8 have their block field set to 1 before the editor opens.
    if (indice == 3) estado_.Filtros.BloqueGrupos = 1;
    if (indice == 8) estado_.Filtros.BloqueGruposRelacionados = 1;
    // If abridorFiltro_ is unset, no editor opens, but the switches are still reloaded from the
    // state.
    if (abridorFiltro_) abridorFiltro_(indice, MarcasDeNumeros());
    RefrescarFiltros();
}

void Form1::RefrescarFiltros() {
    for (int i = 0; i < kNumFiltros; ++i) filtros_->chkFiltros[i]->FijarValor(estado_.Activados[i]);
}

void Form1::LimpiarEliminadas() {
    // Both the stored per-filter counts and their labels are emptied.
    estado_.EliminadasPorFiltro = {};
    MostrarEliminadas({});
}

}  // namespace zorvandia
