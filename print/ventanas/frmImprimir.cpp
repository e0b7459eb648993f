/*
 * The print window gathers the job's settings from its controls into ValoresImprimir and passes
 * each action to logica_. The constructor builds the controls, applies the texts, fills in the
 * initial values, the printers and the models, and only then connects the preview, so the setup
 * does not redraw it at every step. Each print button reads the values, picks a destination
 * (provider_ when set, otherwise the chosen list entry) and calls logica_. It then shows the
 * margins, and the slip number where one applies, held in v after the call, and focuses a rejected
 * box. Closing saves the settings through Volver.
 */
#include "print/ventanas/frmImprimir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/FiltroTeclado.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "print/DestinosImpresion.h"
#include "print/ModelosUsuario.h"
#include "print/TextosImprimir.h"
#include "print/ventanas/PanelVistaPrevia.h"
#include "print/ventanas/RecursosImprimir.h"
#include "print/ventanas/frmGraficoAyudaReverso.h"
#include "ui/Enlaces.h"
#include "widgets/AplicarTextos.h"
#include "widgets/Controles.h"
#include "widgets/FiltroTeclasQt.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A row of the grid: its title label, then the control.
template <typename T>
T* Fila(QGridLayout* rejilla, int fila, const QString& titulo, T* control) {
    // The label is parented to the control's parent, so the control must already have one.
    rejilla->addWidget(CrearEtiqueta(control->parentWidget(), titulo), fila, 0);
    rejilla->addWidget(control, fila, 1);
    return control;
}

QString Color(uint32_t rgb) {
    // Gives the #rrggbb form; QColor::fromRgb ignores the alpha byte.
    return QColor::fromRgb(rgb).name();
}

}  // namespace

frmImprimir::frmImprimir(ConfiguracionImpresion& config, const EntradaImprimir& entrada,
                         zorvandia::Idioma idioma, Plataforma& plataforma, QWidget* parent)
    : DialogoModal(idioma, parent),
      entrada_(entrada),
      idioma_(idioma),
      plataforma_(plataforma),
      logica_(config, entrada, idioma, plataforma, DireccionWeb()),
      rutaConfiguracion_(RutaConfiguracionImpresion()) {
    setObjectName(u"frmImprimir"_s);
    RegistrarRecursosImprimir();
    QuitarCierre();  // only cmdVolver closes the window
    CrearControles();
    PonerTextos();

    const ValoresImprimir v = logica_.ValoresIniciales();
    // Index 2 is the "Reverso Boletos" entry in the order set in CrearPanelOpciones.
    cboTipoPapel_->setCurrentIndex(2);
    cboApuestasPorBoleto_->setCurrentIndex(kMaxApuestasPorBoleto - 1);
    // Called directly because currentIndexChanged fires only when the index actually changes, and
    // the slip-count and price labels must be filled either way.
    CambiarApuestasPorBoleto(kMaxApuestasPorBoleto - 1);
    txtNombreQuinielaBase_->setText(v.nombre);
    LlenarImpresoras();
    LlenarModelos(CarpetaPlantillas());
    // LlenarModelos blocks the combo's signals, so the banner for the first model is set here.
    CambiarModelo(0);
    MostrarMargenes(v);
    cboOrientacion_->setCurrentIndex(v.orientacion);
    optImBoletos_[0]->setChecked(true);
    // Called directly so the interval and single-slip panels and the next-slip button are hidden
    // whatever the radio button's earlier state.
    CambiarOpcion(0);
    ConectarVistaPrevia();
    ActualizarVistaPrevia();
}

frmImprimir::~frmImprimir() = default;

// The options, range and buttons stack on the left, and the preview sits top-aligned on the right.
void frmImprimir::CrearControles() {
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearPanelOpciones());
    izquierda->addWidget(CrearPanelBoletos());
    izquierda->addWidget(CrearBotones());
    vistaPrevia_ = new PanelVistaPrevia(idioma_, this);
    auto* principal = new QHBoxLayout;
    principal->addLayout(izquierda);
    principal->addWidget(vistaPrevia_, 0, Qt::AlignTop);
    Montar(principal);
}

// Only the model, bets per slip, the three checkboxes, the range choice and boxes, and the name
// refresh the preview. Margins, paper, orientation and printer are not watched, since the preview
// draws the slip from its own corner.
void frmImprimir::ConectarVistaPrevia() {
    const auto actualizar = [this] { ActualizarVistaPrevia(); };
    for (QComboBox* c : {cboTipoBoleto_, cboApuestasPorBoleto_})
        connect(c, &QComboBox::currentIndexChanged, this, actualizar);
    for (QCheckBox* c : {chkCabeceraBoleto_, chkCodigoBarras_, chkImprimirEstrellas_})
        connect(c, &QCheckBox::toggled, this, actualizar);
    for (QRadioButton* o : optImBoletos_) connect(o, &QRadioButton::toggled, this, actualizar);
    for (QLineEdit* caja : {txtPriBoleto_, txtUltBoleto_, txtNBoleto_, txtNombreQuinielaBase_})
        connect(caja, &QLineEdit::textChanged, this, actualizar);
}

void frmImprimir::ActualizarVistaPrevia() {
    const ValoresImprimir v = LeerValores();
    // The job and the slip list are built from the same reading of the controls.
    vistaPrevia_->Mostrar(logica_.Trabajo(v), logica_.VistaPrevia(v));
}

QWidget* frmImprimir::CrearPanelOpciones() {
    auto* panel = new QWidget(this);
    auto* rejilla = new QGridLayout(panel);
    auto combo = [&](const QString& nombre, const QString& titulo, int fila) {
        rejilla->addWidget(CrearEtiqueta(panel, titulo), fila, 0);
        auto* c = Nombrado(new QComboBox(panel), nombre);
        // Each combo spans columns 1 and 2; the margin rows use column 2 for the help button.
        rejilla->addWidget(c, fila, 1, 1, 2);
        return c;
    };
    cboNombreImpresora_ = combo(u"cboNombreImpresora"_s, u"lblTitImpresora"_s, 0);
    cboTipoBoleto_ = combo(u"cboTipoBoleto"_s, u"lblTitTipoBoleto"_s, 1);
    lblColorBoleto_ = CrearEtiqueta(panel, u"lblColorBoleto"_s);
    lblColorBoleto_->setAlignment(Qt::AlignCenter);
    rejilla->addWidget(lblColorBoleto_, 2, 0, 1, 3);
    cboTipoPapel_ = combo(u"cboTipoPapel"_s, u"lblTitTipoPapel"_s, 3);
    cboApuestasPorBoleto_ = combo(u"cboApuestasPorBoleto"_s, u"lblTitApuestasPorBoleto"_s, 4);
    cboOrientacion_ = combo(u"cboOrientacion"_s, u"lblTitOrientacion"_s, 5);
    // LeerValores and the constructor use these indexes, so the order matters. The orientation
    // index is passed on as the orientation value, with 0 for "Horizontal".
    cboTipoPapel_->addItems({u"Boletos Oficiales"_s, u"Papel en Blanco"_s, u"Reverso Boletos"_s});
    cboApuestasPorBoleto_->addItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    cboOrientacion_->addItems({u"Horizontal"_s, u"Vertical"_s});

    // Margins are twips and may be negative, so this filter allows a sign; rejected keys beep.
    auto* signo = new FiltroTeclasNumericas(
        kModoConSigno, [this] { Pitar(); }, {}, this);
    // Each margin box with its unit and its length in millimetres beside it.
    auto margen = [&](int fila, const QString& titulo, const QString& nombre,
                      const QString& nombreUnidad) {
        auto* caja = Nombrado(new QLineEdit(panel), nombre);
        auto* unidad = CrearEtiqueta(panel, nombreUnidad);
        connect(caja, &QLineEdit::textChanged, unidad,
                [unidad](const QString& t) { unidad->setText(UnidadMargen(t, QLocale())); });
        unidad->setText(UnidadMargen(caja->text(), QLocale()));
        // Room for the longest length a margin may show, so nothing moves as it is typed.
        unidad->setMinimumWidth(
            unidad->fontMetrics().horizontalAdvance(UnidadMargen(u"-99999"_s, QLocale())));
        auto* linea = new QHBoxLayout;
        linea->addWidget(caja);
        linea->addWidget(unidad);
        rejilla->addWidget(CrearEtiqueta(panel, titulo), fila, 0);
        rejilla->addLayout(linea, fila, 1);
        signo->Vigilar(caja);
        return caja;
    };
    // The left margin is stored in txtAnchura_ and the top margin in txtAltura_.
    txtAnchura_ = margen(6, u"lblTitMargenIzquierdo"_s, u"txtAnchuraREVERSOBOLETOS"_s,
                         u"lblUnidadMargenIzquierdo"_s);
    txtAltura_ = margen(7, u"lblTitMargenSuperior"_s, u"txtAlturaREVERSOBOLETOS"_s,
                        u"lblUnidadMargenSuperior"_s);
    auto* ayuda = Nombrado(new QPushButton(panel), u"cmdGraficoAyudaImpresionReverso"_s);
    rejilla->addWidget(ayuda, 6, 2, 2, 1);
    // The help window lives on the stack and closes when exec returns.
    connect(ayuda, &QPushButton::clicked, this, [this] {
        frmGraficoAyudaReverso grafico(idioma_, this);
        grafico.exec();
    });

    chkCabeceraBoleto_ = Nombrado(new QCheckBox(panel), u"chkCabeceraBoleto"_s);
    chkCodigoBarras_ = Nombrado(new QCheckBox(panel), u"chkCodigoBarras"_s);
    chkImprimirEstrellas_ = Nombrado(new QCheckBox(panel), u"chkImprimirEstrellas"_s);
    int fila = 8;
    for (QCheckBox* c : {chkCabeceraBoleto_, chkCodigoBarras_, chkImprimirEstrellas_}) {
        c->setLayoutDirection(Qt::RightToLeft);  // caption first, then the box
        // All three options start checked.
        c->setChecked(true);
        rejilla->addWidget(c, fila++, 0, 1, 3, Qt::AlignLeft);
    }
    // CambiarModelo only updates the banner label; the preview has its own connection.
    connect(cboTipoBoleto_, &QComboBox::currentIndexChanged, this, &frmImprimir::CambiarModelo);
    connect(cboApuestasPorBoleto_, &QComboBox::currentIndexChanged, this,
            &frmImprimir::CambiarApuestasPorBoleto);
    // The tooltip follows the shown printer name.
    connect(cboNombreImpresora_, &QComboBox::currentTextChanged, cboNombreImpresora_,
            &QComboBox::setToolTip);
    // A long printer name is cut in the list, never widens the window; the
    // tooltip holds it whole.
    cboNombreImpresora_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboNombreImpresora_->setMinimumContentsLength(24);
    return panel;
}

QWidget* frmImprimir::CrearPanelBoletos() {
    auto* panel = new QWidget(this);
    auto* rejilla = new QGridLayout(panel);
    auto* digitos = new FiltroTeclasNumericas(
        kModoDigitos, [this] { Pitar(); }, {}, this);
    auto caja = [&](const QString& nombre, QWidget* padre) {
        // Range boxes start at "1" and take digits only. Nine digits at most keeps every value
        // under 1,000,000,000, which fits in int32_t.
        auto* c = Nombrado(new QLineEdit(u"1"_s, padre), nombre);
        c->setMaxLength(9);
        digitos->Vigilar(c);
        return c;
    };
    for (int i = 0; i < 3; ++i) {
        // Button i is 0 for every slip, 1 for an interval and 2 for one slip, the same order
        // LeerValores reads.
        optImBoletos_[i] = Nombrado(new QRadioButton(panel), u"optImBoletos(%1)"_s.arg(i));
        rejilla->addWidget(optImBoletos_[i], i, 0);
        connect(optImBoletos_[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            // Acts only on the newly checked button, not on the one being unchecked.
            if (marcado) CambiarOpcion(i);
        });
    }
    picIntervalo_ = Nombrado(new QWidget(panel), u"picIntervalo"_s);
    auto* intervalo = new QHBoxLayout(picIntervalo_);
    intervalo->addWidget(CrearEtiqueta(picIntervalo_, u"lblTitIntervalo"_s));
    txtPriBoleto_ = caja(u"txtPriBoleto"_s, picIntervalo_);
    txtUltBoleto_ = caja(u"txtUltBoleto"_s, picIntervalo_);
    intervalo->addWidget(txtPriBoleto_);
    intervalo->addWidget(txtUltBoleto_);
    picNBoleto_ = Nombrado(new QWidget(panel), u"picNBoleto"_s);
    auto* uno = new QHBoxLayout(picNBoleto_);
    uno->addWidget(CrearEtiqueta(picNBoleto_, u"lblTitNBoleto"_s));
    txtNBoleto_ = caja(u"txtNBoleto"_s, picNBoleto_);
    uno->addWidget(txtNBoleto_);
    rejilla->addWidget(picIntervalo_, 1, 1);
    rejilla->addWidget(picNBoleto_, 2, 1);
    ReservarSitio(picIntervalo_);
    ReservarSitio(picNBoleto_);

    txtNombreQuinielaBase_ = Fila(rejilla, 3, u"lblTitNombreQuinielaBase"_s,
                                  Nombrado(new QLineEdit(panel), u"txtNombreQuinielaBase"_s));
    lblBoletos_ = Fila(rejilla, 4, u"lblTitBoletos"_s, CrearEtiqueta(panel, u"lblBoletos"_s));
    lblPrecio_ = Fila(rejilla, 5, u"lblTitPrecio"_s, CrearEtiqueta(panel, u"lblPrecio"_s));
    return panel;
}

QWidget* frmImprimir::CrearBotones() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    auto* imprimir = Nombrado(new QPushButton(panel), u"cmdImprimir"_s);
    // Stored because CambiarOpcion shows this button only for the single-slip choice.
    cmdImprimirBoletoSiguiente_ = Nombrado(new QPushButton(panel), u"cmdImprimirBoletoSiguiente"_s);
    auto* calibracion = Nombrado(new QPushButton(panel), u"cmdCalibracion"_s);
    auto* resumen = Nombrado(new QToolButton(panel), u"cmdImprimirResumen"_s);
    resumen->setIcon(QIcon(u":/print/resumen.svg"_s));
    resumen->setIconSize(QSize(32, 32));
    resumen->setAutoRaise(true);
    ReservarSitio(cmdImprimirBoletoSiguiente_);
    QPushButton* volver = CrearBotonVolver();
    for (QWidget* w : std::initializer_list<QWidget*>{imprimir, cmdImprimirBoletoSiguiente_,
                                                      calibracion, resumen, volver})
        fila->addWidget(w);
    connect(calibracion, &QPushButton::clicked, this, &frmImprimir::ImprimirCalibracion);
    connect(imprimir, &QPushButton::clicked, this, &frmImprimir::Imprimir);
    connect(cmdImprimirBoletoSiguiente_, &QPushButton::clicked, this,
            &frmImprimir::ImprimirSiguiente);
    connect(resumen, &QToolButton::clicked, this, &frmImprimir::ImprimirResumen);
    return panel;
}

void frmImprimir::PonerTextos() {
    AplicarTextos(this, TextosImprimir(), idioma_);
}

void frmImprimir::LlenarImpresoras() {
    // The destination list comes from the system's print queues and the default one;
    // destinos_.elegido is the entry to select first.
    destinos_ = ListarDestinos(QPrinterInfo::availablePrinterNames(),
                               QPrinterInfo::defaultPrinterName(), idioma_);
    cboNombreImpresora_->addItems(destinos_.nombres);
    cboNombreImpresora_->setCurrentIndex(destinos_.elegido);
    // Set once here because setting the index may not change the text.
    cboNombreImpresora_->setToolTip(cboNombreImpresora_->currentText());
}

void frmImprimir::LlenarModelos(const QString& carpeta) {
    const PlantillasUsuario usuario = LeerPlantillasUsuario(carpeta, idioma_);
    // Signals stay blocked while the list is cleared and refilled, so CambiarModelo and the
    // preview do not run on a partial list; callers must call CambiarModelo afterwards.
    const QSignalBlocker bloqueo(cboTipoBoleto_);
    cboTipoBoleto_->clear();
    modelos_ = ModelosDisponibles(usuario);
    for (const ModeloImpreso& m : modelos_) cboTipoBoleto_->addItem(m->nombre);
    cboTipoBoleto_->setCurrentIndex(0);
    // Errors in the user's models come as one warning listing each error; the readable models are
    // still listed.
    if (!usuario.errores.isEmpty())
        plataforma_.MostrarMensaje(usuario.errores.join(u"\n"_s), Icono::Aviso);
}

// Switches to another models folder and refreshes the banner and the preview.
void frmImprimir::FijarCarpetaModelos(const QString& carpeta) {
    LlenarModelos(carpeta);
    CambiarModelo(0);
    ActualizarVistaPrevia();
}

void frmImprimir::CambiarModelo(int indice) {
    // Indexes outside the list are ignored, such as -1 while the combo is empty.
    if (indice < 0 || indice >= static_cast<int>(modelos_.size())) return;
    const PlantillaBoleto& p = *modelos_[static_cast<size_t>(indice)];
    lblColorBoleto_->setText(p.banner);
    lblColorBoleto_->setStyleSheet(u"QLabel { background-color: %1; color: %2; }"_s.arg(
        Color(p.fondoBanner), Color(p.letraBanner)));
}

void frmImprimir::CambiarApuestasPorBoleto(int indice) {
    // The index is 0-based, so index 0 means one bet a slip.
    logica_.ElegirApuestasPorBoleto(indice);
    lblBoletos_->setText(logica_.TextoBoletos(QLocale()));
    lblPrecio_->setText(logica_.TextoPrecio(QLocale()));
}

void frmImprimir::CambiarOpcion(int opcion) {
    picIntervalo_->setVisible(opcion == 1);
    picNBoleto_->setVisible(opcion == 2);
    cmdImprimirBoletoSiguiente_->setVisible(opcion == 2);
}

// With no model selected, v.modelo keeps its default. papelElegido is true whenever any paper
// entry is selected. A -1 orientation index reads as 0.
ValoresImprimir frmImprimir::LeerValores() const {
    ValoresImprimir v;
    const int modelo = cboTipoBoleto_->currentIndex();
    if (modelo >= 0 && modelo < static_cast<int>(modelos_.size()))
        v.modelo = modelos_[static_cast<size_t>(modelo)];
    v.cabecera = chkCabeceraBoleto_->isChecked();
    v.marcas = chkCodigoBarras_->isChecked();
    v.estrellas = chkImprimirEstrellas_->isChecked();
    v.papelElegido = cboTipoPapel_->currentIndex() >= 0;
    v.nombre = txtNombreQuinielaBase_->text();
    // The interval is checked first, then the single slip; with neither, every slip is printed.
    v.modo = optImBoletos_[1]->isChecked()   ? ModoBoletos::Intervalo
             : optImBoletos_[2]->isChecked() ? ModoBoletos::Uno
                                             : ModoBoletos::Todos;
    v.textos = {txtPriBoleto_->text(), txtUltBoleto_->text(), txtNBoleto_->text()};
    v.margenIzquierdo = txtAnchura_->text();
    v.margenSuperior = txtAltura_->text();
    v.orientacion = static_cast<int16_t>(std::max(0, cboOrientacion_->currentIndex()));
    return v;
}

void frmImprimir::MostrarMargenes(const ValoresImprimir& v) {
    txtAnchura_->setText(v.margenIzquierdo);
    txtAltura_->setText(v.margenSuperior);
}

void frmImprimir::EnfocarRechazo(const RechazoTramo& rechazo) {
    // Only the first-slip and slip-number boxes take focus; a rejection naming any other field
    // focuses nothing.
    QLineEdit* caja = rechazo.foco == CampoBoleto::Primero  ? txtPriBoleto_
                      : rechazo.foco == CampoBoleto::Numero ? txtNBoleto_
                                                            : nullptr;
    if (!caja) return;
    caja->setFocus();
    if (rechazo.seleccionar) caja->selectAll();
}

std::unique_ptr<QPagedPaintDevice> frmImprimir::ImpresoraElegida(QString& error) const {
    // The printer is looked up by the name shown in the combo; an unknown name gives a null info
    // and the error.
    const QPrinterInfo info = QPrinterInfo::printerInfo(cboNombreImpresora_->currentText());
    if (info.isNull()) {
        error = En(Idioma()).translate("frmImprimir", "no hay impresora elegida");
        return nullptr;
    }
    auto impresora = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    impresora->setDocName(
        txtNombreQuinielaBase_->text().isEmpty() ? u"ZORVANDIA"_s : txtNombreQuinielaBase_->text());
    return impresora;
}

DestinoImpresion frmImprimir::Destino(Impreso que) {
    // provider_ overrides the chosen entry whenever it is set.
    if (proveedor_) return DestinoDispositivo(proveedor_);
    // The printer is passed as a function rather than as a device, so DestinoElegido decides
    // whether one is built.
    return DestinoElegido(destinos_, cboNombreImpresora_->currentIndex(),
                          NombrePdf(txtNombreQuinielaBase_->text(), que, idioma_), idioma_,
                          plataforma_, [this](QString& fallo) { return ImpresoraElegida(fallo); });
}

void frmImprimir::Imprimir() {
    ValoresImprimir v = LeerValores();
    RechazoTramo rechazo;
    logica_.Imprimir(v, Destino(Impreso::Boletos), rechazo);
    MostrarMargenes(v);
    EnfocarRechazo(rechazo);
}

void frmImprimir::ImprimirSiguiente() {
    ValoresImprimir v = LeerValores();
    RechazoTramo rechazo;
    logica_.ImprimirSiguiente(v, Destino(Impreso::Boletos), rechazo);
    // The number box is rewritten from v.textos.numero after the call.
    txtNBoleto_->setText(v.textos.numero);
    MostrarMargenes(v);
    EnfocarRechazo(rechazo);
}

void frmImprimir::ImprimirCalibracion() {
    ValoresImprimir v = LeerValores();
    logica_.ImprimirCalibracion(v, Destino(Impreso::Calibracion));
    MostrarMargenes(v);
}

void frmImprimir::ImprimirResumen() {
    // The summary changes no margin or range box, so nothing is written back.
    logica_.ImprimirResumen(LeerValores(), Destino(Impreso::Resumen), QLocale());
}

// Closing is never refused; the window's settings are saved to rutaConfiguracion_ first.
bool frmImprimir::AlCerrar() {
    ValoresImprimir v = LeerValores();
    logica_.Volver(v, rutaConfiguracion_);
    MostrarMargenes(v);
    return true;
}

}  // namespace zorvandia
