/*
 * Builds the random bet generator window: a grid of numbers, a grid of stars, a count box, a
 * progress bar, and a read-only list of generated bets with save, copy and send buttons. Marks set
 * by clicks, by AlAzar or by the eraser feed Generar. Generar checks them and the count through
 * ComprobarGenerador, runs GenerarApuestas with clock-seeded randomness and stores the result in
 * generadas_. Refrescar re-derives the labels from the marked numbers and enables the three output
 * buttons only while generadas_ holds bets.
 */
#include "tools/ventanas/frmGeneradorApuestas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/FiltroTeclado.h"
#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/ListadoApuestas.h"
#include "tools/GeneradorEnvio.h"
#include "tools/ventanas/ControlesHerramientas.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"
#include "widgets/FiltroTeclasQt.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmGeneradorApuestas::frmGeneradorApuestas(Estado& estado, Plataforma& plataforma, Envio enviar,
                                           QWidget* parent)
    : DialogoModal(estado.Idioma, parent),
      estado_(estado),
      plataforma_(plataforma),
      enviar_(std::move(enviar)) {
    setObjectName(u"frmGeneradorApuestas"_s);
    setWindowTitle(
        En(Idioma()).translate("frmGeneradorApuestas", "GENERAR APUESTAS ALEATORIAS POR NUMEROS"));
    QuitarCierre();

    auto* lblNota = new QLabel(
        En(Idioma()).translate(
            "frmGeneradorApuestas",
            "Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo."),
        this);
    lblNota->setObjectName(u"lblNota"_s);
    auto* lblTit =
        new QLabel(En(Idioma()).translate("frmGeneradorApuestas", "Nº Apuestas a Generar :"), this);
    lblTit->setObjectName(u"lblTitNumeroApuestasaGenerar"_s);
    // At most eight characters, so the largest count that fits is 99,999,999. The filter below
    // watches this box in kModoDigitos mode.
    txtApuestas_ = new QLineEdit(u"1"_s, this);
    txtApuestas_->setObjectName(u"txtApuestas"_s);
    txtApuestas_->setMaxLength(8);
    txtApuestas_->setFixedWidth(TamanoTexto(txtApuestas_, 12, 1).width());
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitos, [this] { Pitar(); }, {}, this);
    teclas->Vigilar(txtApuestas_);
    cmdGenerar_ = BotonHerramienta(
        u"cmdGenerar"_s, En(Idioma()).translate("frmGeneradorApuestas", "&Generar"), {}, this);
    barra_ = new BarraProgreso(this);
    barra_->FijarPorcentaje(0);
    cmdVolver_ = CrearBotonVolver();

    txtApuestasGeneradas_ = new QPlainTextEdit(this);
    txtApuestasGeneradas_->setObjectName(u"txtApuestasGeneradas"_s);
    txtApuestasGeneradas_->setReadOnly(true);
    txtApuestasGeneradas_->setFixedSize(TamanoTexto(txtApuestasGeneradas_, 30, 19));
    txtApuestasGeneradas_->setFont(QFont(u"monospace"_s));
    cmdGuardarApuestas_ =
        BotonHerramienta(u"cmdGuardarApuestas"_s,
                         En(Idioma()).translate("frmGeneradorApuestas", "G&uardar"), {}, this);
    cmdGuardarApuestas_->setToolTip(En(Idioma()).translate(
        "frmGeneradorApuestas", "Guarda las apuestas generadas en un fichero ASCII"));
    cmdEnviarPrincipal_ = BotonHerramienta(
        u"cmdEnviarPrincipal"_s, En(Idioma()).translate("frmGeneradorApuestas", "&Desde fichero"),
        {}, this);
    cmdEnviarPrincipal_->setToolTip(En(Idioma()).translate(
        "frmGeneradorApuestas",
        "Lleva las apuestas generadas a la ventana principal como sistema importado"));

    cmdCopiar_ = BotonHerramienta(
        u"cmdCopiar"_s, En(Idioma()).translate("frmGeneradorApuestas", "Copiar"), {}, this);
    cmdCopiar_->setToolTip(En(Idioma()).translate("frmGeneradorApuestas",
                                                  "Copia las apuestas generadas al portapapeles"));

    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(lblTit);
    cuenta->addWidget(txtApuestas_);
    cuenta->addWidget(cmdGenerar_);
    auto* izquierda = new QVBoxLayout;
    // CrearRejillas must run before the connections below, which use cmdAlazar_, imgININumeros_
    // and both grids that it creates.
    izquierda->addWidget(CrearRejillas());
    izquierda->addWidget(lblNota);
    izquierda->addLayout(cuenta);
    izquierda->addWidget(barra_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(txtApuestasGeneradas_);
    derecha->addWidget(cmdGuardarApuestas_);
    derecha->addWidget(cmdCopiar_);
    derecha->addWidget(cmdEnviarPrincipal_);
    derecha->addStretch();
    derecha->addWidget(cmdVolver_, 0, Qt::AlignRight);
    auto* todo = new QHBoxLayout;
    todo->addLayout(izquierda);
    todo->addLayout(derecha);
    Montar(todo);

    connect(cmdGenerar_, &QPushButton::clicked, this, [this] { Generar(); });
    connect(cmdAlazar_, &QPushButton::clicked, this, [this] { AlAzar(); });
    connect(cmdGuardarApuestas_, &QPushButton::clicked, this, [this] { Guardar(); });
    connect(cmdEnviarPrincipal_, &QPushButton::clicked, this, [this] { Enviar(); });
    // The clipboard gets the same listing the text box shows, built by the same call.
    connect(cmdCopiar_, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(TextoListadoApuestas(generadas_, true));
    });
    // The eraser clears only the number marks; the star marks stay.
    connect(imgININumeros_, &QToolButton::clicked, this, [this] {
        numeros_->FijarMarcas({});
        Refrescar();
    });
    // A click on a cell of either grid flips that cell's mark, then the labels are refreshed.
    for (RejillaNumeros* r : {numeros_, estrellas_})
        connect(r, &RejillaNumeros::Pulsado, this, [this, r](int i) {
            r->Marcar(i, !r->EstaMarcado(i));
            Refrescar();
        });
    // With generadas_ still empty, this disables save, copy and send until a first generation.
    Refrescar();
}

QWidget* frmGeneradorApuestas::CrearRejillas() {
    auto* panel = new QWidget(this);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    numeros_ =
        new RejillaNumeros(u"lblNumero"_s, kMaxNumeros, 5, 10, false, EstiloNumeros(), panel);
    estrellas_ = new RejillaNumeros(u"lblEstrella"_s, NumEstrellas(), 1, NumEstrellas(), false,
                                    EstiloEstrellas(), panel);
    lblTipoCombinacion_ = CrearEtiqueta(panel, u"lblTipoCombinacion"_s);
    lblApuestasIniciales_ = CrearEtiqueta(panel, u"lblApuestasIniciales"_s);
    imgININumeros_ = CrearImagen(panel, u"imgININumeros"_s, u"eraser"_s);
    imgININumeros_->setToolTip(
        En(Idioma()).translate("frmGeneradorApuestas", "Inicializa todos los números"));
    cmdAlazar_ = BotonHerramienta(
        u"cmdAlazar"_s, En(Idioma()).translate("frmGeneradorApuestas", "Azar"), {}, panel);
    cmdAlazar_->setToolTip(
        En(Idioma()).translate("frmGeneradorApuestas", "Genera X números al azar"));
    cboNumeros_ = new QComboBox(panel);
    cboNumeros_->setObjectName(u"cboNumeros"_s);
    // Entry i - 1 holds the count i, so AlAzar reads currentIndex() + 1. The preset index 4 means
    // five numbers.
    for (int i = 1; i <= kMaxNumeros; ++i) cboNumeros_->addItem(QString::number(i));
    cboNumeros_->setCurrentIndex(4);
    auto* fila = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{imgININumeros_, cmdAlazar_, cboNumeros_,
                                                      lblTipoCombinacion_, lblApuestasIniciales_})
        fila->addWidget(w);
    fila->addStretch();
    capa->addWidget(numeros_);
    capa->addLayout(fila);
    capa->addWidget(estrellas_);
    return panel;
}

void frmGeneradorApuestas::Refrescar() {
    // Both labels depend only on how many numbers are marked, not on which ones.
    const int n = numeros_->NumMarcados();
    lblTipoCombinacion_->setText(TextoNumerosMarcados(n, estado_.Idioma));
    lblApuestasIniciales_->setText(TextoApuestasIniciales(n, estado_.Idioma, QLocale()));
    const bool hay = !generadas_.empty();
    cmdGuardarApuestas_->setEnabled(hay);
    cmdCopiar_->setEnabled(hay);
    cmdEnviarPrincipal_->setEnabled(hay);
}

void frmGeneradorApuestas::AlAzar() {
    Aleatorio aleatorio;
    aleatorio.SembrarReloj();
    // NumerosAlAzar returns a bit set, passed through to_ullong into Marcas64, which replaces
    // every earlier number mark; the stars are untouched. With the list at index 4, five numbers
    // are marked.
    numeros_->FijarMarcas(
        Marcas64(NumerosAlAzar(cboNumeros_->currentIndex() + 1, aleatorio).to_ullong()));
    Refrescar();
}

void frmGeneradorApuestas::Ocupado(bool ocupado) {
    // Locks the count box, the buttons that start or use a generation, and cmdVolver while
    // GenerarApuestas runs.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdGenerar_, txtApuestas_, cmdVolver_,
                                                      cmdAlazar_, cboNumeros_, cmdGuardarApuestas_,
                                                      cmdCopiar_, cmdEnviarPrincipal_})
        w->setEnabled(!ocupado);
}

void frmGeneradorApuestas::Generar() {
    PeticionGenerador p;
    p.numeros = NumerosDe(numeros_);
    p.estrellas = EstrellasDe(estrellas_);
    p.cantidad = txtApuestas_->text();
    Icono icono = Icono::Aviso;
    // ComprobarGenerador returns an empty string for an accepted request. Otherwise its text is
    // shown with the icon it set, Aviso unless it chose another, and nothing else changes.
    const QString rechazo = ComprobarGenerador(p, estado_.Idioma, icono);
    if (!rechazo.isEmpty()) {
        plataforma_.MostrarMensaje(rechazo, icono);
        return;
    }
    Ocupado(true);
    barra_->FijarPorcentaje(0);
    Aleatorio aleatorio;
    aleatorio.SembrarReloj();
    // The progress callback gets a fraction, so 0.5 becomes 50 on the bar, truncated toward zero
    // by the cast. The other callback calls plataforma_.Ceder during the run.
    ResultadoGenerador r = GenerarApuestas(
        p, estado_.Idioma, aleatorio, [this] { plataforma_.Ceder(); },
        [this](double f) { barra_->FijarPorcentaje(static_cast<int>(f * 100)); });
    // The new result replaces any earlier one, and the bar returns to zero once the run ends.
    generadas_ = std::move(r.apuestas);
    txtApuestasGeneradas_->setPlainText(TextoListadoApuestas(generadas_, true));
    barra_->FijarPorcentaje(0);
    Ocupado(false);
    // Refrescar enables the output buttons only if the run produced bets.
    Refrescar();
}

void frmGeneradorApuestas::Guardar() {
    // Delegates the whole save to GuardarGeneradas, passing the interface language and the
    // platform.
    GuardarGeneradas(generadas_, estado_.Idioma, plataforma_);
}

void frmGeneradorApuestas::Enviar() {
    // With an empty Envio the button does nothing; otherwise the current bets are handed to it.
    if (enviar_) enviar_(generadas_);
}

}  // namespace zorvandia
