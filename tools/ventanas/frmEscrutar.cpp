// frmEscrutar: building the window and wiring its controls.
#include "tools/ventanas/frmEscrutar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "core/FiltroTeclado.h"
#include "core/Juego.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "tools/ventanas/frmEscrutarBoletos.h"
#include "widgets/Controles.h"
#include "widgets/FiltroTeclasQt.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// sesion_ is built from the state, the platform and a default QLocale, so it formats numbers with
// the system locale. Construir must run before Conectar, because Conectar connects signals from
// widgets that Construir creates. The grids are not filled here: that happens on the first show,
// through showEvent and Activar.
frmEscrutar::frmEscrutar(Estado& estado, Plataforma& plataforma, DialogosFichero& dialogos,
                         int32_t apuestasATRATAR, const MarcasEstrellas& estrellasPrincipal,
                         QWidget* parent)
    : DialogoModal(estado.Idioma, parent),
      estado_(estado),
      plataforma_(plataforma),
      dialogos_(dialogos),
      sesion_(estado, plataforma, QLocale()),
      estrellasPrincipal_(estrellasPrincipal),
      apuestasATRATAR_(apuestasATRATAR) {
    setObjectName(u"frmEscrutar"_s);
    setWindowTitle(En(Idioma()).translate("frmEscrutar", "ESCRUTADOR"));
    QuitarCierre();
    Construir();
    Conectar();
}

QWidget* frmEscrutar::CrearRejillas() {
    auto* panel = new QWidget(this);
    auto* capa = new QVBoxLayout(panel);
    // Zero margins let this panel line up with the origin panel and the bet panel stacked under it
    // in the same column.
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(CrearTitulo(panel, u"lblTitNumerosGanadores"_s,
                                En(Idioma()).translate("frmEscrutar", "Números Ganadores")));
    capa->addWidget(
        CrearTitulo(panel, u"lblTitNumeros"_s, En(Idioma()).translate("frmEscrutar", "Números")));
    // numeros_ and estrellas_ exist only after this runs, so Conectar and PintarRejillas depend on
    // Construir having called CrearRejillas first.
    numeros_ =
        new RejillaNumeros(u"lblNumero"_s, kMaxNumeros, 5, 10, false, EstiloNumeros(), panel);
    capa->addWidget(numeros_);
    capa->addWidget(CrearTitulo(panel, u"lblTitEstrellasGanadoras"_s,
                                En(Idioma()).translate("frmEscrutar", "Estrellas Ganadoras")));
    capa->addWidget(CrearTitulo(panel, u"lblTitEstrellas"_s,
                                En(Idioma()).translate("frmEscrutar", "Estrellas")));
    estrellas_ = new RejillaNumeros(u"lblEstrella"_s, NumEstrellas(), 1, NumEstrellas(), false,
                                    EstiloEstrellas(), panel);
    capa->addWidget(estrellas_);

    auto* azar = new QHBoxLayout;
    chkNumeros_ = new QCheckBox(En(Idioma()).translate("frmEscrutar", "Números"), panel);
    chkNumeros_->setObjectName(u"chkNumeros"_s);
    chkEstrellas_ = new QCheckBox(En(Idioma()).translate("frmEscrutar", "Estrellas"), panel);
    chkEstrellas_->setObjectName(u"chkEstrellas"_s);
    // Both boxes start checked. AlAzar reads their states and passes them to CombinacionAlAzar.
    chkNumeros_->setChecked(true);
    chkEstrellas_->setChecked(true);
    cmdAlazar_ = BotonHerramienta(
        u"cmdAlazar"_s, En(Idioma()).translate("frmEscrutar", "&Al azar"),
        En(Idioma()).translate("frmEscrutar", "Genera automáticamente una combinación ganadora"),
        panel);
    imgININumeros_ = CrearImagen(panel, u"imgININumeros"_s, u"eraser"_s);
    imgININumeros_->setToolTip(
        En(Idioma()).translate("frmEscrutar", "Inicializa todos los números"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{imgININumeros_, cmdAlazar_, chkNumeros_, chkEstrellas_})
        azar->addWidget(w);
    // The stretch after the four widgets keeps the eraser, the random button and the check boxes
    // packed to the left.
    azar->addStretch();
    capa->addLayout(azar);
    return panel;
}

// This builds a grid of two rows. Row 0 holds optModo_[0], its label and the current-combination
// count box. Row 1 holds optModo_[1], its label, the new-combination count box, and then the ASCII
// button and file-name box in columns 3 and 4. Index 0 is the "current" mode, because Conectar
// passes i == 0 to CambiarModo.
QWidget* frmEscrutar::CrearOrigen() {
    auto* panel = new QWidget(this);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    const QString titulos[2] = {En(Idioma()).translate("frmEscrutar", "Combinación actual : "),
                                En(Idioma()).translate("frmEscrutar", "Combinación nueva : ")};
    const QString nombres[2] = {u"lblTitCombinacionActual"_s, u"lblTitCombinacionNueva"_s};
    for (int i = 0; i < 2; ++i) {
        // The casts are needed because optModo_ is a std::array indexed by size_t, while i also
        // serves as an int grid row and as the NombreIndexado suffix.
        optModo_[static_cast<size_t>(i)] = new QRadioButton(panel);
        optModo_[static_cast<size_t>(i)]->setObjectName(NombreIndexado(u"optModo"_s, i));
        auto* l = new QLabel(titulos[i], panel);
        l->setObjectName(nombres[i]);
        rejilla->addWidget(optModo_[static_cast<size_t>(i)], i, 0);
        rejilla->addWidget(l, i, 1);
    }
    // This is only the initial state; Activar later sets both options from sesion_.ModoActual().
    optModo_[0]->setChecked(true);
    txtApuCombinacionActual_ = CrearCaja(panel, u"txtApuCombinacionActual"_s);
    txtApuCombinacionNueva_ = CrearCaja(panel, u"txtApuCombinacionNueva"_s);
    rejilla->addWidget(txtApuCombinacionActual_, 0, 2);
    rejilla->addWidget(txtApuCombinacionNueva_, 1, 2);
    cmdDesdeFichero_ = BotonHerramienta(
        u"cmdDesdeFichero"_s, u"Ascii"_s,
        En(Idioma()).translate("frmEscrutar", "Abrir una combinación en ASCII"), panel);
    txtFicheroASCII_ = new CajaElidida(panel, u"txtFicheroASCII"_s);
    // A fixed width of 25 characters keeps a long file path from widening the grid's last column.
    txtFicheroASCII_->setFixedWidth(TamanoTexto(txtFicheroASCII_, 25, 1).width());
    rejilla->addWidget(cmdDesdeFichero_, 1, 3);
    rejilla->addWidget(txtFicheroASCII_, 1, 4);
    return panel;
}

// An empty std::function converts to false, so each print button is enabled only when its callback
// is set. Ocupado checks the same condition again each time it re-enables the window, so a missing
// callback keeps its button disabled after every check. cmdImprimir_ and cmdImprimirPDF_ already
// exist, because the constructor ran Construir.
void frmEscrutar::FijarImpresion(std::function<void()> boletos,
                                 std::function<void(const QString& resumen)> informe) {
    imprimirBoletos_ = std::move(boletos);
    imprimirInforme_ = std::move(informe);
    cmdImprimir_->setEnabled(static_cast<bool>(imprimirBoletos_));
    cmdImprimirPDF_->setEnabled(static_cast<bool>(imprimirInforme_));
}

// The layout has a top row with two columns: the grids, origin panel and bet panel on the left,
// and the prize title, caption and summary on the right. The button row sits below it, with
// lblEscrutando_ and the back button pushed to the right by the stretch.
void frmEscrutar::Construir() {
    boletos_ = new PanelBoletos(estado_.Idioma, this);
    txtPremios_ = new QPlainTextEdit(this);
    txtPremios_->setObjectName(u"txtPremios"_s);
    txtPremios_->setReadOnly(true);
    // The summary box is read-only, and its size is fixed from 30 columns by 24 lines of text.
    txtPremios_->setFixedSize(TamanoTexto(txtPremios_, 30, 24));
    lblEscrutando_ = new QLabel(En(Idioma()).translate("frmEscrutar", "Escrutando ..."), this);
    lblEscrutando_->setObjectName(u"lblEscrutando"_s);
    lblEscrutando_->setVisible(false);
    temporizador_ = new QTimer(this);
    // The timeout handler in Conectar recolours lblEscrutando_. Escrutar starts the timer before
    // the check and stops it afterwards.
    temporizador_->setInterval(5);

    cmdEscrutar_ =
        BotonHerramienta(u"cmdEscrutar"_s, En(Idioma()).translate("frmEscrutar", "&Escrutar"),
                         En(Idioma()).translate("frmEscrutar", "Escruta la combinación"), this);
    const QString imprimir = En(Idioma()).translate("frmEscrutar", "Imprime la combinación");
    const QString pdf =
        En(Idioma()).translate("frmEscrutar", "Imprime un informe de apuestas detallado");
    cmdImprimir_ = BotonHerramienta(
        u"cmdImprimir"_s, En(Idioma()).translate("frmEscrutar", "&Imprimir"), imprimir, this);
    cmdImprimirPDF_ = BotonHerramienta(u"cmdImprimirPDF"_s, u"&PDF"_s, pdf, this);
    // Both stay disabled until FijarImpresion supplies callbacks.
    cmdImprimir_->setEnabled(false);  // until FijarImpresion says how to print
    cmdImprimirPDF_->setEnabled(false);
    cmdHistorial_ = BotonHerramienta(
        u"cmdHistorial"_s, En(Idioma()).translate("frmEscrutar", "Historial"),
        En(Idioma()).translate("frmEscrutar", "Cómo habrían ido estas apuestas en sorteos pasados"),
        this);
    cmdVolver_ = CrearBotonVolver();

    auto* botones = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEscrutar_, cmdHistorial_, cmdImprimir_,
                                                      cmdImprimirPDF_})
        botones->addWidget(w);
    botones->addStretch();
    botones->addWidget(lblEscrutando_);
    botones->addWidget(cmdVolver_);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearRejillas());
    izquierda->addWidget(CrearOrigen());
    izquierda->addWidget(boletos_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(
        CrearTitulo(this, u"lblTitPremios"_s, En(Idioma()).translate("frmEscrutar", "Premios")));
    derecha->addWidget(
        new QLabel(En(Idioma()).translate("frmEscrutar", "Resumen de Premios"), this));
    derecha->addWidget(txtPremios_);
    derecha->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda);
    arriba->addLayout(derecha);
    auto* todo = new QVBoxLayout;
    todo->addLayout(arriba);
    todo->addLayout(botones);
    Montar(todo);
}

void frmEscrutar::Conectar() {
    // A click reads the marks as a bitset and lets ClicNumeroGanador change cell i by its own
    // rules. It writes the result back through to_ullong, stores numbers and stars into
    // estado_.CombinacionGanadora, and repaints. No check runs on a grid click; the check waits
    // for cmdEscrutar_ or another action.
    connect(numeros_, &RejillaNumeros::Pulsado, this, [this](int i) {
        MarcasNumeros n = NumerosDe(numeros_);
        ClicNumeroGanador(n, i);
        numeros_->FijarMarcas(Marcas64(n.to_ullong()));
        LeerCombinacionGanadora(n, EstrellasDe(estrellas_), estado_.CombinacionGanadora);
        PintarRejillas();
    });
    // This handles stars the same way, reading the numbers from numeros_ so the stored combination
    // stays whole.
    connect(estrellas_, &RejillaNumeros::Pulsado, this, [this](int i) {
        MarcasEstrellas e = EstrellasDe(estrellas_);
        ClicEstrellaGanadora(e, i);
        estrellas_->FijarMarcas(Marcas64(e.to_ullong()));
        LeerCombinacionGanadora(NumerosDe(numeros_), e, estado_.CombinacionGanadora);
        PintarRejillas();
    });
    connect(cmdEscrutar_, &QPushButton::clicked, this, [this] { Escrutar(); });
    connect(cmdAlazar_, &QPushButton::clicked, this, [this] { AlAzar(); });
    connect(imgININumeros_, &QToolButton::clicked, this, [this] { LimpiarNumeros(); });
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, [this] { DesdeFichero(); });
    connect(cmdHistorial_, &QPushButton::clicked, this, [this] { VerHistorial(); });
    // Calling an empty std::function throws std::bad_function_call. The button is disabled in that
    // case, and this guard also keeps a programmatic click harmless.
    connect(cmdImprimir_, &QPushButton::clicked, this, [this] {
        if (imprimirBoletos_) imprimirBoletos_();
    });
    connect(cmdImprimirPDF_, &QPushButton::clicked, this, [this] {
        // The report receives the summary text exactly as it stands in txtPremios_ at click time.
        if (imprimirInforme_) imprimirInforme_(txtPremios_->toPlainText());
    });
    // i is captured by value, so each option keeps its own index: option 0 asks for the current
    // mode and option 1 for the new one.
    for (int i = 0; i < 2; ++i)
        connect(optModo_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { CambiarModo(i == 0); });
    // First goes to page 1 and last to sesion_.Paginas(). Back and forward are relative to
    // sesion_.BoletoActual(). MostrarBoleto raises anything below 1 to 1; for example, going back
    // from page 1 gives 0, which shows page 1 again.
    connect(boletos_->cmdPrimero, &QPushButton::clicked, this, [this] { MostrarBoleto(1); });
    connect(boletos_->cmdUltimo, &QPushButton::clicked, this,
            [this] { MostrarBoleto(sesion_.Paginas()); });
    connect(boletos_->cmdRetroceder, &QPushButton::clicked, this,
            [this] { MostrarBoleto(sesion_.BoletoActual() - 1); });
    connect(boletos_->cmdAvanzar, &QPushButton::clicked, this,
            [this] { MostrarBoleto(sesion_.BoletoActual() + 1); });
    connect(boletos_->txtIrBoleto, &QLineEdit::returnPressed, this, [this] { IrABoleto(); });
    // A single filter is created here in kModoDigitosIntro mode, with Pitar as its callback, and
    // it watches txtIrBoleto.
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitosIntro, [this] { Pitar(); }, {}, this);
    teclas->Vigilar(boletos_->txtIrBoleto);
    // QRandomGenerator::bounded(256) returns 0..255, so each tick picks an arbitrary RGB text
    // colour. Escrutar restores (0,0,192) once the timer is stopped.
    connect(temporizador_, &QTimer::timeout, this, [this] {
        auto* azar = QRandomGenerator::global();
        QPalette p = lblEscrutando_->palette();
        p.setColor(QPalette::WindowText,
                   QColor(azar->bounded(256), azar->bounded(256), azar->bounded(256)));
        lblEscrutando_->setPalette(p);
    });
}

}  // namespace zorvandia
