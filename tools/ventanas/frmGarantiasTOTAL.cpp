/*
 * Builds the modal guarantees window and passes every action to a SesionGarantias. Each action
 * clears or updates the session and wraps a long call in Ocupado(true) and Ocupado(false). It then
 * repaints all labels from the session's VistaGarantias in MostrarVista. The cargando_ flag is
 * true until the constructor ends and is raised again while ElegirSistema resets the level. It
 * stops programmatic changes of the radio buttons and the level list from starting calculations.
 */
#include "tools/ventanas/frmGarantiasTOTAL.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "tools/GarantiasAcciones.h"
#include "tools/GarantiasTextos.h"
#include "tools/GarantiasVista.h"
#include "widgets/AplicarTextos.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

const QColor kAzul(0, 0, 255);
const QColor kAzulOscuro(0, 0, 128);

// The row number of best result b in the control names: 6 for b = 5 down to
// 2 for b = 1; the row b = 0 is named 0 for its cases and percentage labels.
int FilaNombre(int b) {
    return b == 0 ? 0 : b + 1;
}

// Only the WindowText role changes, on a copy of the label's palette, so the label's other colours
// stay as they were.
void Colorear(QLabel* etiqueta, const QColor& color) {
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(p);
}

}  // namespace

frmGarantiasTOTAL::frmGarantiasTOTAL(const Estado& estado, Plataforma& plataforma,
                                     DialogosFichero& dialogos, int64_t condicionadas,
                                     bool desdeFichero, QWidget* padre)
    : DialogoModal(estado.Idioma, padre),
      estado_(estado),
      plataforma_(plataforma),
      dialogos_(dialogos),
      sesion_(estado, condicionadas, desdeFichero, QLocale()) {
    setObjectName(u"frmGarantiasTOTAL"_s);
    QuitarCierre();
    Montar();
    PonerTextos();
    cargando_ = false;
}

void frmGarantiasTOTAL::Montar() {
    auto* capa = new QVBoxLayout;
    auto* opciones = new QGridLayout;
    // ElegirSistema casts radio index i to SistemaReferencia, so this order must match that
    // enumeration.
    for (int i = 0; i < 3; ++i) {
        optTipoGarantias[i] = new QRadioButton(this);
        optTipoGarantias[i]->setObjectName(NombreIndexado(u"optTipoGarantias"_s, i));
        lbltitulo[i] = CrearEtiqueta(this, NombreIndexado(u"lbltitulo"_s, i));
        opciones->addWidget(optTipoGarantias[i], i, 0);
        opciones->addWidget(lbltitulo[i], i, 1);
        // toggled also fires for the button being unchecked. Testing marcada makes one switch call
        // ElegirSistema once, for the newly checked button.
        connect(optTipoGarantias[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) ElegirSistema(i);
        });
    }
    cboTipoGarantias = new QComboBox(this);
    cboTipoGarantias->setObjectName(u"cboTipoGarantias"_s);
    opciones->addWidget(cboTipoGarantias, 0, 2);
    cmdCalcularGarantias = new QPushButton(this);
    cmdCalcularGarantias->setObjectName(u"cmdCalcularGarantias"_s);
    opciones->addWidget(cmdCalcularGarantias, 1, 2, 2, 1);
    opciones->setColumnStretch(1, 1);
    capa->addLayout(opciones);
    capa->addWidget(MontarRejilla());
    // MontarProgreso must run before the connections below, because it creates cmdStop.
    capa->addWidget(MontarProgreso());

    txtResumen = new QPlainTextEdit(this);
    txtResumen->setObjectName(u"txtResumen"_s);
    txtResumen->setReadOnly(true);
    txtResumen->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResumen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResumen->setFixedHeight(fontMetrics().lineSpacing() * 8);
    capa->addWidget(txtResumen);

    auto* pie = new QHBoxLayout;
    lblTituloApuestas = CrearEtiqueta(this, u"lblTituloApuestas"_s);
    cmdVerInformeTabulado = CrearImagen(this, u"cmdVerInformeTabulado"_s, u"notebook-text"_s, 28);
    cmdGuardar = CrearImagen(this, u"cmdGuardar"_s, u"save"_s, 28);
    cboGuardarGarantias = new QComboBox(this);
    cboGuardarGarantias->setObjectName(u"cboGuardarGarantias"_s);
    cmdVolver = CrearBotonVolver();
    pie->addWidget(lblTituloApuestas, 1);
    pie->addWidget(cmdVerInformeTabulado);
    pie->addWidget(cboGuardarGarantias);
    pie->addWidget(cmdGuardar);
    pie->addSpacing(16);
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    DialogoModal::Montar(capa);

    // This signal also fires while PonerTextos fills and presets the list and while ElegirSistema
    // resets it. cargando_ filters those calls out.
    connect(cboTipoGarantias, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!cargando_) ElegirNivel(i);
    });
    connect(cmdCalcularGarantias, &QPushButton::clicked, this, [this] { Calcular(); });
    // Only the summary is refreshed here. The grid is repainted by the Calcular or ElegirNivel
    // that started the run, once its session call returns.
    connect(cmdStop, &QToolButton::clicked, this, [this] {
        sesion_.Detener();
        MostrarResumen();
    });
    connect(cmdVerInformeTabulado, &QToolButton::clicked, this,
            [this] { sesion_.VerInforme(plataforma_); });
    // The window stays locked while the session saves, then is repainted from the session's view.
    connect(cmdGuardar, &QToolButton::clicked, this, [this] {
        Ocupado(true);
        sesion_.Guardar(DebajoDeGuardado(cboGuardarGarantias->currentIndex()), dialogos_,
                        plataforma_);
        Ocupado(false);
        MostrarVista();
    });
}

QWidget* frmGarantiasTOTAL::MontarRejilla() {
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setHorizontalSpacing(0);  // the cells sit side by side under lblDe
    const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lblApuestas = CrearEtiqueta(marco, u"lblApuestas"_s);
    lblPorcentajes = CrearEtiqueta(marco, u"lblPorcentajes"_s);
    lblDe = CrearEtiqueta(marco, u"lblDe"_s);
    lblDe->setFont(fija);
    lblApuestas->setContentsMargins(0, 0, 12, 0);
    rejilla->addWidget(lblApuestas, 0, 0, Qt::AlignRight);
    rejilla->addWidget(lblPorcentajes, 0, 1);
    rejilla->addWidget(lblDe, 0, 2, 1, 6);
    // Best result b takes row kMaxAciertos - b + 1, and its cell j takes column 2 + kMaxAciertos -
    // j, so every row ends in the last column. For kMaxAciertos = 5, b = 5 fills columns 2..7 of
    // row 1 and b = 1 fills columns 6..7 of row 5.
    for (int b = kMaxAciertos; b >= 0; --b) {
        const int fila = kMaxAciertos - b + 1;
        const int nombre = FilaNombre(b);
        lblApu[b] = CrearEtiqueta(marco, u"lblApu%1"_s.arg(nombre));
        lblPor[b] = CrearEtiqueta(marco, u"lblPor%1"_s.arg(nombre));
        lblApu[b]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblApu[b]->setContentsMargins(0, 0, 12, 0);
        lblPor[b]->setContentsMargins(0, 0, 12, 0);
        // Room for the widest count and percentage a result shows, so that
        // nothing moves when the results come.
        lblApu[b]->setMinimumWidth(TamanoCelda(lblApu[b], u"0000000"_s).width() + 12);
        lblPor[b]->setMinimumWidth(
            TamanoCelda(lblPor[b], TextoPorcentaje(100.0, b, b, Idioma(), QLocale())).width() + 12);
        rejilla->addWidget(lblApu[b], fila, 0);
        rejilla->addWidget(lblPor[b], fila, 1);
        for (int j = b; j >= 0; --j) {
            // Both indices are 1-based in the name: b = 5, j = 0 gives lblde6_1.
            QLabel* celda = CrearEtiqueta(marco, u"lblde%1_%2"_s.arg(b + 1).arg(j + 1));
            celda->setFont(fija);
            celda->setAlignment(Qt::AlignCenter);
            celda->setFrameShape(QFrame::Panel);
            celda->setFrameShadow(QFrame::Sunken);
            // A hidden row keeps its place, so the columns stay under the heading.
            QSizePolicy politica = celda->sizePolicy();
            politica.setRetainSizeWhenHidden(true);
            celda->setSizePolicy(politica);
            rejilla->addWidget(celda, fila, 2 + kMaxAciertos - j);
            lblde[b][j] = celda;
        }
    }
    return marco;
}

void frmGarantiasTOTAL::AjustarColumnas() {
    // The heading is one text whose words "de 5" .. "de 0" stand at fixed
    // character positions: each cell takes the distance between two words
    // and the heading is indented so that every word centres over its column.
    const QString cabecera = lblDe->text();
    // A word start is a non-space that opens the text or follows a space and is not a digit, so
    // only the "de" of each "de n" counts. Its centre is taken two characters on, the middle of
    // the four-character word.
    std::vector<qsizetype> centros;
    for (qsizetype i = 0; i + 1 < cabecera.size(); ++i)
        if (cabecera[i] != u' ' && (i == 0 || cabecera[i - 1] == u' ') && !cabecera[i].isDigit())
            centros.push_back(i + 2);
    // Any other count leaves the cell widths and the indent as they were.
    if (centros.size() != 6) return;
    // The advance of a space stands for every character of the fixed-pitch font. Centres 2, 8, 14,
    // 20, 26, 32 give paso = 30 / 5 = 6, so each cell is six spaces wide. The indent is then 3 - 2
    // = 1 space, which puts the first centre at 3, the middle of the first cell.
    const double caracter = QFontMetricsF(lblDe->font()).horizontalAdvance(u' ');
    const double paso = double(centros.back() - centros.front()) / 5.0;
    for (const auto& fila : lblde)
        for (QLabel* celda : fila)
            if (celda) celda->setFixedWidth(qRound(paso * caracter));
    // A first word that sits left of half a cell would need a negative indent, so the indent is
    // clamped to zero.
    lblDe->setIndent(qMax(0, qRound((paso / 2.0 - double(centros.front())) * caracter)));
}

QWidget* frmGarantiasTOTAL::MontarProgreso() {
    picVentanaGarantias = new QFrame(this);
    picVentanaGarantias->setObjectName(u"picVentanaGarantias"_s);
    picVentanaGarantias->setFrameShape(QFrame::StyledPanel);
    auto* capa = new QHBoxLayout(picVentanaGarantias);
    lbltituloProgress = CrearEtiqueta(picVentanaGarantias, u"lbltituloProgress"_s);
    picFondoProgressBar = new BarraProgreso(picVentanaGarantias);
    cmdStop = CrearImagen(picVentanaGarantias, u"cmdStop"_s, u"circle-stop"_s, 24);
    capa->addWidget(lbltituloProgress);
    capa->addWidget(picFondoProgressBar, 1);
    capa->addWidget(cmdStop);
    picVentanaGarantias->hide();
    return picVentanaGarantias;
}

// Runs with cargando_ still true, so the preset level and the check of the first radio button
// start nothing. AjustarColumnas must follow AplicarTextos because it measures the translated
// heading.
void frmGarantiasTOTAL::PonerTextos() {
    const zorvandia::Idioma idioma = estado_.Idioma;
    setWindowTitle(TituloVentanaGarantias(idioma));
    AplicarTextos(this, TextosGarantias(), idioma);
    cboTipoGarantias->addItems(NivelesGarantias(idioma));
    cboTipoGarantias->setCurrentIndex(kMaxAciertos);
    cboGuardarGarantias->addItems(OpcionesGuardarGarantias(idioma));
    cboGuardarGarantias->setCurrentIndex(IndiceGuardado(kMaxAciertos));
    const TitulosGarantias titulos = sesion_.Titulos();
    for (int i = 0; i < 3; ++i) lbltitulo[i]->setText(titulos.titulos[i]);
    optTipoGarantias[1]->setEnabled(titulos.importadoDisponible);
    lblTituloApuestas->setText(
        TextoApuestasActuales(estado_.NumApuestasFinales(), idioma, QLocale()));
    // This reaches ElegirSistema(0), which returns at once while loading, so the session keeps its
    // initial system and the level list stays visible.
    optTipoGarantias[0]->setChecked(true);
    AjustarColumnas();
    PintarTitulos();
    MostrarVista();
}

void frmGarantiasTOTAL::PintarTitulos() {
    // Casting the session's system to int gives the radio index, the inverse of the cast in
    // ElegirSistema.
    const int elegido = static_cast<int>(sesion_.Sistema());
    for (int i = 0; i < 3; ++i) Colorear(lbltitulo[i], i == elegido ? kAzul : kAzulOscuro);
}

void frmGarantiasTOTAL::ElegirSistema(int indice) {
    // Only the loading-time call for the first set is ignored; any later choice passes.
    if (cargando_ && indice == 0) return;
    const auto sistema = static_cast<SistemaReferencia>(indice);
    const bool total = sistema == SistemaReferencia::Total;
    cboTipoGarantias->setVisible(total);
    if (!total) {
        cargando_ = true;  // the level goes back to 5 without a calculation
        cboTipoGarantias->setCurrentIndex(kMaxAciertos);
        cargando_ = false;
    }
    sesion_.ElegirSistema(sistema);
    PintarTitulos();
    MostrarVista();
}

// The save option follows the level through IndiceGuardado. Old results are shown cleared before
// the calculation starts.
void frmGarantiasTOTAL::ElegirNivel(int indice) {
    cboGuardarGarantias->setCurrentIndex(IndiceGuardado(indice));
    sesion_.Limpiar();
    MostrarVista();
    Ocupado(true);
    sesion_.ElegirNivel(indice, plataforma_, [this](int p) { Progreso(p); });
    Ocupado(false);
    MostrarVista();
}

void frmGarantiasTOTAL::Calcular() {
    sesion_.Limpiar();
    MostrarVista();
    Ocupado(true);
    sesion_.Calcular(plataforma_, [this](int p) { Progreso(p); });
    Ocupado(false);
    MostrarVista();
}

void frmGarantiasTOTAL::Progreso(int porcentaje) {
    picFondoProgressBar->FijarPorcentaje(porcentaje);
}

// AlCerrar returns !calculando_, so the window will not close mid-run. cmdStop is not in the list
// below and stays usable while busy.
void frmGarantiasTOTAL::Ocupado(bool si) {
    calculando_ = si;
    picFondoProgressBar->FijarPorcentaje(0);
    picVentanaGarantias->setVisible(si);
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtResumen, cmdVolver, cmdCalcularGarantias, cboTipoGarantias, cmdVerInformeTabulado,
             cmdGuardar, cboGuardarGarantias, optTipoGarantias[0], optTipoGarantias[2]})
        w->setEnabled(!si);
    // Left out of the list above so that it is re-enabled only if the session still reports the
    // imported set available.
    optTipoGarantias[1]->setEnabled(!si && sesion_.Titulos().importadoDisponible);
}

void frmGarantiasTOTAL::MostrarVista() {
    const VistaGarantias& v = sesion_.Vista();
    // Row b has cells j = 0..b only. A row the view hides keeps its space, as set in
    // MontarRejilla.
    for (int b = 0; b <= kMaxAciertos; ++b) {
        lblApu[b]->setText(v.apuestas[b]);
        lblPor[b]->setText(v.porcentajes[b]);
        lblApu[b]->setVisible(v.visibles[b]);
        lblPor[b]->setVisible(v.visibles[b]);
        for (int j = 0; j <= b; ++j) {
            lblde[b][j]->setText(v.celdas[b][j]);
            // The tooltip repeats the text, so it can still be read where the fixed cell width
            // cuts it.
            lblde[b][j]->setToolTip(v.celdas[b][j]);
            lblde[b][j]->setVisible(v.visibles[b]);
        }
    }
    MostrarResumen();
}

void frmGarantiasTOTAL::MostrarResumen() {
    // Copied because the view is const and replace works in place. CRLF pairs become single
    // newlines before display.
    QString texto = sesion_.Vista().resumen;
    txtResumen->setPlainText(texto.replace(u"\r\n"_s, u"\n"_s));
}

}  // namespace zorvandia
