// frmEscrutar: what its controls do.
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "core/Formatos.h"
#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "tools/Historial.h"
#include "tools/HistorialFilas.h"
#include "tools/ventanas/PanelHistorial.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmEscrutarBoletos.h"
#include "tools/ventanas/frmEscrutarHistorial.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// The base class runs first. activado_ limits Activar to the first show, so hiding and showing the
// window again does not reload the grids or rerun the check.
void frmEscrutar::showEvent(QShowEvent* evento) {
    DialogoModal::showEvent(evento);
    if (activado_) return;
    activado_ = true;
    Activar();
}

// The order matters: the grids get the stored winning combination before Escrutar, because
// Escrutar reads its marks from the grids rather than from estado_. The session is activated
// before the options, counts and colours are set, because all of them ask it for the mode.
void frmEscrutar::Activar() {
    MarcasNumeros n;
    MarcasEstrellas e;
    MarcasDeCombinacion(estado_.CombinacionGanadora, n, e);
    numeros_->FijarMarcas(Marcas64(n.to_ullong()));
    estrellas_->FijarMarcas(Marcas64(e.to_ullong()));
    sesion_.Activar(apuestasATRATAR_);
    // Which option is on comes from the session after Activar, not from the default set in
    // CrearOrigen.
    optModo_[0]->setChecked(sesion_.ModoActual());
    optModo_[1]->setChecked(!sesion_.ModoActual());
    if (sesion_.ModoActual())
        txtApuCombinacionActual_->setText(QString::number(sesion_.ApuestasFinales()));
    MostrarCuentas();
    PintarRejillas();
    Escrutar();
}

// principal holds the base numbers as bits: value v sets bit v-1, so 7 sets bit 6, and values of 0
// or above kMaxNumeros are skipped. Marked cells take the colour ColorMarcaGanadora chooses from
// the mode and from whether the number is in principal; unmarked cells are transparent. Star bit i
// is compared directly with estrellasPrincipal_ bit i.
void frmEscrutar::PintarRejillas() {
    const bool actual = sesion_.ModoActual();
    MarcasNumeros principal;
    for (const uint8_t v : estado_.NumerosBase)
        if (v >= 1 && v <= kMaxNumeros) principal.set(v - 1u);
    for (int i = 0; i < kMaxNumeros; ++i) {
        if (numeros_->EstaMarcado(i))
            numeros_->FijarColores(
                i, ColorQt(ColorMarcaGanadora(actual, principal.test(static_cast<size_t>(i)))),
                QColor(0, 0, 192), true);
        else
            numeros_->FijarColores(i, Qt::transparent, QColor(0, 0, 192), false);
    }
    for (int i = 0; i < NumEstrellas(); ++i) {
        const bool enPrincipal = estrellasPrincipal_.test(static_cast<size_t>(i));
        if (estrellas_->EstaMarcado(i))
            estrellas_->FijarColores(i, ColorQt(ColorMarcaGanadora(actual, enPrincipal)),
                                     QColor(255, 0, 0), true);
        else
            estrellas_->FijarColores(i, Qt::transparent, QColor(255, 128, 128), false);
    }
}

// While busy, every listed control is off. When idle, the origin controls follow the mode: only
// the current count box in current mode, and the file button, file-name box and new count box in
// new mode. Option 0 also needs sesion_.ActualPermitido(). Going busy empties the bet panel, and
// Vaciar disables paging; only a later MostrarBoleto re-enables it.
void frmEscrutar::Ocupado(bool ocupado) {
    const bool actual = sesion_.ModoActual();
    for (QWidget* w : std::initializer_list<QWidget*>{
             chkNumeros_, chkEstrellas_, cmdAlazar_, cmdVolver_, cmdEscrutar_, imgININumeros_,
             cmdHistorial_, txtPremios_, boletos_->txtIrBoleto, numeros_, estrellas_})
        w->setEnabled(!ocupado);
    optModo_[0]->setEnabled(!ocupado && sesion_.ActualPermitido());
    optModo_[1]->setEnabled(!ocupado);
    cmdDesdeFichero_->setEnabled(!ocupado && !actual);
    txtFicheroASCII_->setEnabled(!ocupado && !actual);
    txtApuCombinacionNueva_->setEnabled(!ocupado && !actual);
    txtApuCombinacionActual_->setEnabled(!ocupado && actual);
    cmdImprimir_->setEnabled(!ocupado && imprimirBoletos_);
    cmdImprimirPDF_->setEnabled(!ocupado && imprimirInforme_);
    if (ocupado) boletos_->Vaciar();
}

// In current mode the new-combination box shows "0"; otherwise it shows the file's bet count
// formatted with the locale.
void frmEscrutar::MostrarCuentas() {
    txtApuCombinacionNueva_->setText(
        sesion_.ModoActual() ? u"0"_s : FormatoEntero(sesion_.ApuestasDelFichero(), QLocale()));
}

// The grid is first read into a scratch array. If that read fails, the session still gets the
// marks, and the method returns before any busy state, timer or summary update. Otherwise the
// window goes busy, and the check runs with Ceder as its callback. Ocupado(false) comes before
// MostrarBoleto(1) because the busy state emptied the panel and disabled paging.
void frmEscrutar::Escrutar() {
    std::array<uint8_t, kAnchoApuestaFinal> prueba{};
    if (!LeerCombinacionGanadora(NumerosDe(numeros_), EstrellasDe(estrellas_), prueba)) {
        sesion_.EscrutarMarcas(NumerosDe(numeros_),
                               EstrellasDe(estrellas_));  // Msj::EscrutarCincoYDos
        return;
    }
    Ocupado(true);
    lblEscrutando_->setVisible(true);
    temporizador_->start();
    sesion_.EscrutarMarcas(NumerosDe(numeros_), EstrellasDe(estrellas_),
                           [this] { plataforma_.Ceder(); });
    txtPremios_->setPlainText(sesion_.TextoPremios());
    lblEscrutando_->setVisible(false);
    temporizador_->stop();
    QPalette p = lblEscrutando_->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    lblEscrutando_->setPalette(p);
    Ocupado(false);
    MostrarBoleto(1);
}

// Only the lower end is clamped here; any upper bound is left to sesion_.MostrarBoleto.
void frmEscrutar::MostrarBoleto(int32_t k) {
    if (k < 1) k = 1;
    boletos_->Mostrar(sesion_.MostrarBoleto(k), estado_.Idioma);
}

// The draw starts from the current marks, and a new generator is seeded from the clock on every
// click. The result is written back to both grids, repainted and checked at once.
void frmEscrutar::AlAzar() {
    MarcasNumeros n = NumerosDe(numeros_);
    MarcasEstrellas e = EstrellasDe(estrellas_);
    Aleatorio aleatorio;
    aleatorio.SembrarReloj();
    CombinacionAlAzar(chkNumeros_->isChecked(), chkEstrellas_->isChecked(), n, e, aleatorio);
    numeros_->FijarMarcas(Marcas64(n.to_ullong()));
    estrellas_->FijarMarcas(Marcas64(e.to_ullong()));
    PintarRejillas();
    Escrutar();
}

// Only the number grid is cleared; the star marks stay and are part of the check that follows.
void frmEscrutar::LimpiarNumeros() {
    numeros_->FijarMarcas({});
    PintarRejillas();
    Escrutar();
}

// If the session refuses the change, nothing else happens. Otherwise both options are synced to
// the session. Entering current mode clears the file name and its tooltip, and Ocupado(false)
// applies the new mode's enabled controls.
void frmEscrutar::CambiarModo(bool actual) {
    if (!sesion_.CambiarModo(actual)) return;
    optModo_[0]->setChecked(sesion_.ModoActual());
    optModo_[1]->setChecked(!sesion_.ModoActual());
    if (sesion_.ModoActual()) {
        txtFicheroASCII_->clear();
        txtFicheroASCII_->setToolTip({});
    }
    MostrarCuentas();
    Ocupado(false);
    PintarRejillas();
    Escrutar();
}

// An empty path means the dialog was cancelled. During import, the callback writes each running
// count n into the box and yields. MostrarCuentas then replaces that count with the session's
// final, locale-formatted figure.
void frmEscrutar::DesdeFichero() {
    const QString ruta = dialogos_.AbrirASCII(plataforma_, estado_.Idioma);
    if (ruta.isEmpty()) return;
    Ocupado(true);
    txtApuCombinacionNueva_->setText(u"0"_s);
    txtFicheroASCII_->MostrarFichero(ruta);
    sesion_.ImportarFichero(ruta, [this](int32_t n) {
        txtApuCombinacionNueva_->setText(QString::number(n));
        plataforma_.Ceder();
    });
    MostrarCuentas();
    PintarRejillas();
    Ocupado(false);
    Escrutar();
}

void frmEscrutar::IrABoleto() {
    // The call is qualified to reach the free function of the same name, not this member. Only a
    // positive result changes the page.
    const int32_t k = zorvandia::IrABoleto(boletos_->txtIrBoleto->text(), sesion_.Apuestas(),
                                           estado_.Idioma, plataforma_);
    if (k > 0) MostrarBoleto(k);
}

// A read error shows a message and returns before going busy. The back-test runs on
// estado_.ApuestasEscrutar with Ceder as its callback. Afterwards, MostrarBoleto refills the page
// that Ocupado(true) emptied, and the results open in a modal frmHistorial.
void frmEscrutar::VerHistorial() {
    PeticionDialogo peticion;
    peticion.titulo = En(Idioma()).translate("frmEscrutarAcciones", "Abrir Fichero de Sorteos");
    peticion.filtros = En(Idioma()).translate(
        "frmEscrutarAcciones",
        "Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|");
    peticion.debeExistir = true;
    const QString ruta = plataforma_.DialogoAbrir(peticion).ruta;
    if (ruta.isEmpty()) return;
    const LecturaSorteos lectura = LeerSorteos(ruta, estado_.Idioma);
    if (!lectura.error.isEmpty()) {
        plataforma_.MostrarMensaje(
            MensajeConMotivo(Msj::ErrorImportarFichero, estado_.Idioma, lectura.error),
            Icono::Error);
        return;
    }
    Ocupado(true);
    HistorialConFilas h = HistorialYFilas(estado_.ApuestasEscrutar, lectura.sorteos,
                                          [this](int32_t) { plataforma_.Ceder(); });
    Ocupado(false);
    MostrarBoleto(sesion_.BoletoActual());

    frmHistorial tabla(estado_.Idioma, TextoHistorial(h.resultado, lectura.sorteos, estado_.Idioma),
                       this);
    // The rows are moved into the side panel, which is parented to tabla and so lives only as long
    // as that stack-allocated dialog.
    tabla.AnadirLateral(
        new PanelHistorial(std::move(h.filas), estado_.Idioma, plataforma_, &tabla));
    tabla.exec();
}

bool frmEscrutar::AlCerrar() {
    // The session is closed on every close, and returning true lets the close go ahead.
    sesion_.Cerrar();
    return true;
}

}  // namespace zorvandia
