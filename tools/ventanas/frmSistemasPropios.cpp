/*
 * Drives the own-systems dialog. It loads a source system from an ASCII file or from the built-in
 * library into sesion_, marks target numbers and stars, can map each order position to a source
 * value, and sends the result to view, save or print. Every handler changes sesion_ first and then
 * redraws from it through MostrarOrigen or MostrarDestino, so the widgets keep no state of their
 * own. atenderOrden_ mutes the order-box signals while the code itself rewrites those boxes.
 */
#include "tools/ventanas/frmSistemasPropios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/Formatos.h"
#include "core/Traduccion.h"
#include "tools/ventanas/frmAlgebraPiezas.h"
#include "widgets/BarraProgreso.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TextoRecortado.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmSistemasPropios::frmSistemasPropios(zorvandia::Idioma idioma, Plataforma& plataforma,
                                       DialogosFichero& dialogos, QWidget* parent)
    : DialogoModal(idioma, parent), plataforma_(plataforma), dialogos_(dialogos) {
    aleatorio_.SembrarReloj();
    // Construir must run first, because the Mostrar calls and Conectar dereference the widget
    // pointers it fills, and those pointers start as null.
    Construir();
    MostrarOrigen();
    MostrarDestino();
    Conectar();
}

void frmSistemasPropios::Conectar() {
    connect(desdeFichero_, &QPushButton::clicked, this, [this] { CargarOrigen(); });
    connect(desdeBiblioteca_, &QPushButton::clicked, this, [this] { CargarBiblioteca(); });
    connect(numerosDestino_, &RejillaNumeros::Pulsado, this,
            [this](int i) { PulsarDestino(false, i); });
    connect(estrellasDestino_, &RejillaNumeros::Pulsado, this,
            [this](int i) { PulsarDestino(true, i); });
    connect(alAzar_, &QPushButton::clicked, this, [this] { DestinosAlAzar(); });
    connect(cargarXML_, &QToolButton::clicked, this, [this] { DestinosDesdeBase(); });
    connect(elegirOrden_, &QCheckBox::clicked, this, [this] { AlternarElegirOrden(); });
    // There is one connection per number box, and d is captured by value so each box reports its
    // own position.
    for (int d = 0; d < kMaxNumeros; ++d)
        connect(ordenNumeros_[static_cast<size_t>(d)], &QComboBox::currentIndexChanged, this,
                [this, d](int indice) { CambioOrden(false, d, indice); });
    // Only the first NumEstrellas() star boxes are created and the rest of ordenEstrellas_ stay
    // null, so this loop must use the same bound as CrearPanelOrden.
    for (int d = 0; d < NumEstrellas(); ++d)
        connect(ordenEstrellas_[static_cast<size_t>(d)], &QComboBox::currentIndexChanged, this,
                [this, d](int indice) { CambioOrden(true, d, indice); });
    connect(ver_, &QToolButton::clicked, this, [this] { sesion_.Ver(Idioma(), plataforma_); });
    connect(guardar_, &QToolButton::clicked, this, [this] { Guardar(); });
    connect(imprimir_, &QToolButton::clicked, this, [this] {
        // Printing needs both a callback from FijarImpresion and a successful translation of the
        // session's bets; if either is missing, the click does nothing.
        if (abrirImpresion_ && sesion_.Traducir(Idioma(), plataforma_))
            abrirImpresion_(sesion_.ApuestasDestino());
    });
}

void frmSistemasPropios::FijarImpresion(AbrirImpresion abrir) {
    abrirImpresion_ = std::move(abrir);
    // An empty std::function disables the button, so passing an empty callback turns printing off
    // again; HabilitarControles applies the same test when it re-enables controls.
    imprimir_->setEnabled(static_cast<bool>(abrirImpresion_));
}

void frmSistemasPropios::CargarOrigen() {
    const QString ruta = dialogos_.AbrirASCII(plataforma_, Idioma());
    // An empty path means the dialog was cancelled, and the current source then stays loaded.
    if (ruta.isEmpty()) return;
    CargarCon(QFileInfo(ruta).fileName(), ruta, [&](const Progreso& progreso) {
        sesion_.CargarOrigen(ruta, Idioma(), plataforma_, progreso);
    });
}

void frmSistemasPropios::CargarBiblioteca() {
    // An empty combo reports index -1, which the cast turns into a huge value, so the bounds check
    // below also rejects that case.
    const auto i = static_cast<std::size_t>(cboBiblioteca_->currentIndex());
    if (i >= biblioteca_.size()) return;
    const QString descripcion = DescripcionSistemaBiblioteca(biblioteca_[i], Idioma(), locale_);
    CargarCon(descripcion, descripcion, [&](const Progreso& progreso) {
        sesion_.CargarBiblioteca(biblioteca_[i], Idioma(), plataforma_, progreso);
    });
}

void frmSistemasPropios::CargarCon(const QString& nombre, const QString& ayuda,
                                   const std::function<void(const Progreso&)>& cargar) {
    // Controls stay disabled for the whole load, so no other handler can touch sesion_ halfway
    // through. The steps run in this order: close the old source, redraw it as empty, show the new
    // name, reset the order boxes, load, then redraw.
    HabilitarControles(false);
    sesion_.Cerrar();
    MostrarOrigen();
    MostrarRecortado(fichero_, nombre, ayuda);
    // setChecked does not emit clicked, so this only unticks the box and does not call
    // AlternarElegirOrden.
    elegirOrden_->setChecked(false);
    RellenarOrden(false);
    // The progress callback writes the raw count while the load runs; MostrarOrigen afterwards
    // replaces it with the locale-formatted total.
    cargar([this](int32_t leidas) { cargadas_->setText(QString::number(leidas)); });
    MostrarOrigen();
    HabilitarControles(true);
}

void frmSistemasPropios::MostrarOrigen() {
    const SistemaCargado& o = sesion_.origen;
    cargadas_->setText(FormatoEntero(o.cantidad, locale_));
    const MarcasNumeros numeros = o.Numeros();
    const MarcasEstrellas estrellas = o.Estrellas();
    numerosOrigen_->FijarMarcas(Marcas64(numeros.to_ullong()));
    estrellasOrigen_->FijarMarcas(Marcas64(estrellas.to_ullong()));
    tituloNumerosOrigen_->setText(TituloNumeros(static_cast<int>(numeros.count()), Idioma()));
    tituloEstrellasOrigen_->setText(TituloEstrellas(static_cast<int>(estrellas.count()), Idioma()));
    // The session's text uses CR LF line ends, which are reduced to LF before display.
    porcentajesNumeros_->setPlainText(
        sesion_.PorcentajesNumeros(locale_).replace(u"\r\n"_s, u"\n"_s));
    porcentajesEstrellas_->setPlainText(
        sesion_.PorcentajesEstrellas(locale_).replace(u"\r\n"_s, u"\n"_s));
}

void frmSistemasPropios::MostrarDestino() {
    numerosDestino_->FijarMarcas(Marcas64(sesion_.numerosDestino.to_ullong()));
    estrellasDestino_->FijarMarcas(Marcas64(sesion_.estrellasDestino.to_ullong()));
    tituloNumerosDestino_->setText(
        TituloNumeros(static_cast<int>(sesion_.numerosDestino.count()), Idioma()));
    tituloEstrellasDestino_->setText(
        TituloEstrellas(static_cast<int>(sesion_.estrellasDestino.count()), Idioma()));
}

void frmSistemasPropios::PulsarDestino(bool estrella, int i) {
    // i comes straight from the grid's click and is used as the bit index, so each click toggles
    // that value in or out of the target.
    if (estrella)
        sesion_.estrellasDestino.flip(static_cast<size_t>(i));
    else
        sesion_.numerosDestino.flip(static_cast<size_t>(i));
    MostrarDestino();
}

void frmSistemasPropios::DestinosAlAzar() {
    aleatorio_.SembrarReloj();
    // The combo lists counts from 1 starting at index 0, so index + 1 is the count asked for; the
    // default index 4 asks for five numbers.
    sesion_.DestinosAlAzar(cboNumeros_->currentIndex() + 1, aleatorio_);
    MostrarDestino();
}

void frmSistemasPropios::DestinosDesdeBase() {
    // The shared dialog settings are overwritten before each open, so this dialog always gets the
    // BASE filter, preselects filter 1 and shows its own title.
    dialogos_.ajustes.DialogoFiltro = FiltrosBASE(Idioma());
    dialogos_.ajustes.DialogoIndiceFiltro = 1;
    dialogos_.ajustes.DialogoTitulo =
        En(Idioma()).translate("frmSistemasPropios", "Abrir una BASE de ZORVANDIA en XML");
    const QString ruta = dialogos_.DialogoAbrir(plataforma_);
    if (ruta.isEmpty()) return;
    sesion_.DestinosDesdeBase(ruta, Idioma(), plataforma_);
    MostrarDestino();
}

void frmSistemasPropios::AlternarElegirOrden() {
    sesion_.AlternarElegirOrden();
    // Turning order mode on with source numbers refills the boxes from the source. Turning it on
    // with no source loaded leaves the boxes as they are. Turning it off resets each box to its
    // first item.
    if (sesion_.eligeOrden && sesion_.origen.Numeros().any()) {
        RellenarOrden(true);
        ordenNumeros_[0]->setFocus();
    } else if (!sesion_.eligeOrden) {
        // Signals are muted so that resetting the boxes does not send each placeholder back to the
        // session as a new choice.
        atenderOrden_ = false;
        for (QComboBox* c : ordenNumeros_) c->setCurrentIndex(0);
        for (QComboBox* c : CajasEstrellas()) c->setCurrentIndex(0);
        atenderOrden_ = true;
    }
    // This runs in every case, so with no source loaded the boxes become enabled while holding
    // only their placeholder.
    for (QComboBox* c : ordenNumeros_) c->setEnabled(sesion_.eligeOrden);
    for (QComboBox* c : CajasEstrellas()) c->setEnabled(sesion_.eligeOrden);
}

// Refills every order box: "---" and the source values, or the single item
// "----" after a new load.
void frmSistemasPropios::RellenarOrden(bool conOrigenes) {
    // clear, addItem and setCurrentIndex each emit currentIndexChanged, and muting stops
    // CambioOrden from passing those to the session.
    atenderOrden_ = false;
    const auto rellenar = [&](QComboBox* c, const auto& origen) {
        c->clear();
        // The placeholder carries data 0, meaning no source value. Each source value is stored as
        // its 1-based number, so bit 6 set gives an item with data 7.
        c->addItem(conOrigenes ? u"---"_s : u"----"_s, 0);
        if (conOrigenes)
            for (size_t s = 0; s < origen.size(); ++s)
                if (origen.test(s)) c->addItem(DosCifras(s + 1), static_cast<int>(s + 1));
        c->setCurrentIndex(0);
        c->setEnabled(conOrigenes && sesion_.eligeOrden);
    };
    const MarcasNumeros numeros = sesion_.origen.Numeros();
    const MarcasEstrellas estrellas = sesion_.origen.Estrellas();
    for (QComboBox* c : ordenNumeros_) rellenar(c, numeros);
    for (QComboBox* c : CajasEstrellas()) rellenar(c, estrellas);
    atenderOrden_ = true;
}

void frmSistemasPropios::CambioOrden(bool estrella, int d, int indice) {
    // This ignores changes the code makes itself, as well as the -1 index that a cleared box
    // reports.
    if (!atenderOrden_ || indice < 0) return;
    QComboBox* c =
        estrella ? ordenEstrellas_[static_cast<size_t>(d)] : ordenNumeros_[static_cast<size_t>(d)];
    // The item's data is the source value, or 0 for the placeholder. Positions go to the session
    // 1-based, so box d = 0 is position 1.
    const auto s = static_cast<uint8_t>(c->itemData(indice).toInt());
    const bool aceptado = estrella ? sesion_.ElegirOrigenEstrella(d + 1, s, Idioma(), plataforma_)
                                   : sesion_.ElegirOrigenNumero(d + 1, s, Idioma(), plataforma_);
    // If the session refuses the choice, the box goes back to its placeholder with signals muted,
    // so the reset is not offered to the session again.
    if (aceptado) return;
    atenderOrden_ = false;
    c->setCurrentIndex(0);
    atenderOrden_ = true;
}

void frmSistemasPropios::Guardar() {
    // The wait panel and its bar run for the whole save, sized by the source's bet count, and the
    // controls are disabled meanwhile through the callback.
    GuardarConEspera(
        espera_, barra_, sesion_.origen.cantidad, plataforma_,
        [this](bool si) { HabilitarControles(si); },
        [this](const ProgresoListado& p) { sesion_.Guardar(Idioma(), dialogos_, plataforma_, p); });
}

void frmSistemasPropios::HabilitarControles(bool habilitados) {
    // The order boxes are not in this list, so the enabled state set by AlternarElegirOrden and
    // RellenarOrden survives a load or a save.
    for (QWidget* w : std::initializer_list<QWidget*>{
             fichero_, desdeFichero_, cboBiblioteca_, cargadas_, elegirOrden_, cargarXML_,
             porcentajesNumeros_, porcentajesEstrellas_, alAzar_, cboNumeros_, ver_, guardar_,
             volver_})
        w->setEnabled(habilitados);
    imprimir_->setEnabled(habilitados && abrirImpresion_);
    desdeBiblioteca_->setEnabled(habilitados && !biblioteca_.empty());
}

bool frmSistemasPropios::AlCerrar() {
    // Closing empties the session, and returning true lets the close go ahead.
    sesion_.Cerrar();
    return true;
}

}  // namespace zorvandia
