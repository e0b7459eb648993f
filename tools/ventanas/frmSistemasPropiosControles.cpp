// Construction of frmSistemasPropios's controls: the source panel, the
// target panel with its tools and outputs, the 61 order boxes and the wait
// panel.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Formatos.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "tools/ventanas/frmAlgebraPiezas.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "widgets/Controles.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Creates a read-only box for percentage text, with a fixed size taken from TamanoTexto so the box
// keeps the same size whatever text it shows.
QPlainTextEdit* CajaPorcentajes(QWidget* padre, const QString& nombre) {
    auto* caja = new QPlainTextEdit(padre);
    caja->setObjectName(nombre);
    caja->setReadOnly(true);
    caja->setFixedSize(TamanoTexto(caja, 15, 9));
    return caja;
}

}  // namespace

// Builds the window from top to bottom: the source and target panels side by side, the order panel
// under them, then the wait panel and the back button aligned right. Each Crear call fills the
// member pointers that the behaviour file uses, so this must finish before Conectar or any Mostrar
// call.
void frmSistemasPropios::Construir() {
    setObjectName(u"frmSistemasPropios"_s);
    setWindowTitle(En(Idioma()).translate("frmSistemasPropiosControles", "SISTEMAS PROPIOS"));
    QuitarCierre();
    auto* paneles = new QHBoxLayout;
    paneles->addWidget(CrearPanelOrigen());
    paneles->addWidget(CrearPanelDestino());
    auto* columna = new QVBoxLayout;
    columna->addLayout(paneles);
    columna->addWidget(CrearPanelOrden());
    espera_ = CrearPanelGuardando(this, Idioma(), barra_);
    columna->addWidget(espera_);
    volver_ = CrearBotonVolver();
    columna->addWidget(volver_, 0, Qt::AlignRight);
    Montar(columna);
}

QWidget* frmSistemasPropios::CrearPanelOrigen() {
    // Builds the source panel: a grid with the file row, the loaded-count row and the library row,
    // then the titles and grids of source numbers and stars, and the two percentage boxes side by
    // side.
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* titulo =
        CrearTitulo(panel, u"lblTitSistemaOrigen"_s,
                    En(Idioma()).translate("frmSistemasPropiosControles", "Sistema Origen"));
    auto* abrir = new QLabel(
        En(Idioma()).translate("frmSistemasPropiosControles", "Abrir fichero en ASCII :"), panel);
    abrir->setObjectName(u"lblTitAbrirFicheroASCII"_s);
    // The button text stays "Ascii" in both languages; only its tooltip is translated.
    desdeFichero_ = CrearBoton(panel, u"cmdDesdeFichero"_s, u"Ascii"_s);
    desdeFichero_->setToolTip(
        En(Idioma()).translate("frmSistemasPropiosControles", "Abrir una combinación en ASCII"));
    fichero_ = CajaBloqueada(panel, u"txtFicheroASCII"_s, 160);
    auto* apuestas = new QLabel(
        En(Idioma()).translate("frmSistemasPropiosControles", "Apuestas cargadas :"), panel);
    apuestas->setObjectName(u"lblTitApuestasCargadas"_s);
    cargadas_ = CajaBloqueada(panel, u"txtApuCargadas"_s, 100);
    auto* biblioteca =
        new QLabel(En(Idioma()).translate("frmSistemasPropiosControles", "Biblioteca :"), panel);
    biblioteca->setObjectName(u"lblTitBiblioteca"_s);
    desdeBiblioteca_ = CrearBoton(panel, u"cmdDesdeBiblioteca"_s,
                                  En(Idioma()).translate("frmSistemasPropiosControles", "Cargar"));
    desdeBiblioteca_->setToolTip(En(Idioma()).translate(
        "frmSistemasPropiosControles", "Carga el sistema elegido de la biblioteca"));
    cboBiblioteca_ = new QComboBox(panel);
    cboBiblioteca_->setObjectName(u"cboBiblioteca"_s);
    // The library is read once here. Combo items are added in the same order as biblioteca_, so
    // CargarBiblioteca can use the combo index directly as the vector index.
    biblioteca_ = SistemasBiblioteca();
    for (const SistemaBiblioteca& s : biblioteca_)
        cboBiblioteca_->addItem(DescripcionSistemaBiblioteca(s, Idioma(), locale_));
    // With an empty library the load button starts disabled, and HabilitarControles keeps the same
    // rule afterwards.
    desdeBiblioteca_->setEnabled(!biblioteca_.empty());
    // The third argument is false for the number grid and true for the star grid.
    numerosOrigen_ = CrearRejilla(panel, u"lblNumero"_s, false, EstiloNumeros());
    estrellasOrigen_ = CrearRejilla(panel, u"lblEstrella"_s, true, EstiloNumeros());
    // The titles start without text until MostrarOrigen fills them with the counts.
    tituloNumerosOrigen_ = CrearTitulo(panel, u"lblTitNumerosORIGEN"_s);
    tituloEstrellasOrigen_ = CrearTitulo(panel, u"lblTitEstrellasORIGEN"_s);
    porcentajesNumeros_ = CajaPorcentajes(panel, u"txtPorcentajesNumeros"_s);
    porcentajesEstrellas_ = CajaPorcentajes(panel, u"txtPorcentajesEstrellas"_s);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(abrir, 0, 0);
    rejilla->addWidget(desdeFichero_, 0, 1);
    rejilla->addWidget(fichero_, 0, 2);
    rejilla->addWidget(apuestas, 1, 0);
    // The count box spans columns 1 and 2 but is aligned left, so it keeps its own width instead
    // of stretching.
    rejilla->addWidget(cargadas_, 1, 1, 1, 2, Qt::AlignLeft);
    rejilla->addWidget(biblioteca, 2, 0);
    rejilla->addWidget(desdeBiblioteca_, 2, 1);
    rejilla->addWidget(cboBiblioteca_, 2, 2);
    auto* porcentajes = new QHBoxLayout;
    porcentajes->addWidget(porcentajesNumeros_);
    porcentajes->addWidget(porcentajesEstrellas_);
    // The stretch keeps the two fixed-size boxes packed to the left.
    porcentajes->addStretch();
    auto* c = new QVBoxLayout(panel);
    c->addWidget(titulo);
    c->addLayout(rejilla);
    c->addWidget(tituloNumerosOrigen_);
    c->addWidget(numerosOrigen_);
    c->addWidget(tituloEstrellasOrigen_);
    c->addWidget(estrellasOrigen_);
    c->addLayout(porcentajes);
    return panel;
}

QWidget* frmSistemasPropios::CrearPanelDestino() {
    // Builds the target panel: a tool row with the random button, the count combo and the XML open
    // on the left, and view, save and print on the right, followed by the titles and grids of
    // target numbers and stars.
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* titulo =
        CrearTitulo(panel, u"lblTitSistemaDestino"_s,
                    En(Idioma()).translate("frmSistemasPropiosControles", "Sistema Destino"));
    // The target grids use EstiloDestino, so marked targets are drawn differently from the marked
    // source values.
    numerosDestino_ = CrearRejilla(panel, u"lblNumeroFINAL"_s, false, EstiloDestino());
    estrellasDestino_ = CrearRejilla(panel, u"lblEstrellaFINAL"_s, true, EstiloDestino());
    tituloNumerosDestino_ = CrearTitulo(panel, u"lblTitNumerosDESTINO"_s);
    tituloEstrellasDestino_ = CrearTitulo(panel, u"lblTitEstrellasDESTINO"_s);
    alAzar_ = CrearBoton(panel, u"cmdAlazar"_s,
                         En(Idioma()).translate("frmSistemasPropiosControles", "Azar"));
    alAzar_->setToolTip(
        En(Idioma()).translate("frmSistemasPropiosControles", "Genera X números al azar"));
    cboNumeros_ = new QComboBox(panel);
    cboNumeros_->setObjectName(u"cboNumeros"_s);
    // The items read 1 to kMaxNumeros, so a combo index plus one is the count of numbers that
    // DestinosAlAzar draws.
    for (int i = 1; i <= kMaxNumeros; ++i) cboNumeros_->addItem(QString::number(i));
    cboNumeros_->setCurrentIndex(4);
    cargarXML_ = CrearImagenEstandar(
        panel, u"cmdCargarNumerosXML"_s, QStyle::SP_DirOpenIcon, u"XML"_s,
        En(Idioma()).translate("frmSistemasPropiosControles",
                               "Abre un fichero XML con los números y estrellas"));
    ver_ = CrearImagenEstandar(
        panel, u"cmdVer"_s, QStyle::SP_FileDialogContentsView, u"Ver"_s,
        En(Idioma()).translate("frmSistemasPropiosControles",
                               "Visualiza las apuestas finales en el Bloc de Notas"));
    guardar_ = CrearImagenEstandar(
        panel, u"cmdGuardar"_s, QStyle::SP_DialogSaveButton, u"Guardar"_s,
        En(Idioma()).translate("frmSistemasPropiosControles", "Guarda las apuestas finales"));
    imprimir_ = CrearImagenEstandar(
        panel, u"cmdImprimir"_s, QStyle::SP_FileIcon, u"Imprimir"_s,
        En(Idioma()).translate("frmSistemasPropiosControles", "Imprime las apuestas finales"));
    imprimir_->setEnabled(false);  // until FijarImpresion says how slips are printed

    auto* herramientas = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{alAzar_, cboNumeros_, cargarXML_})
        herramientas->addWidget(w);
    // The stretch pushes the three output buttons to the right edge of the row.
    herramientas->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{ver_, guardar_, imprimir_})
        herramientas->addWidget(w);
    auto* c = new QVBoxLayout(panel);
    c->addWidget(titulo);
    c->addLayout(herramientas);
    c->addWidget(tituloNumerosDestino_);
    c->addWidget(numerosDestino_);
    c->addWidget(tituloEstrellasDestino_);
    c->addWidget(estrellasDestino_);
    c->addStretch();
    return panel;
}

// Builds the order panel: the tick box, then a grid with one labelled combo per number position
// and one per star position, all disabled until order mode is on.
QWidget* frmSistemasPropios::CrearPanelOrden() {
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    elegirOrden_ = new QCheckBox(
        En(Idioma()).translate("frmSistemasPropiosControles", "Elegir orden :"), panel);
    elegirOrden_->setObjectName(u"chkElegirOrden"_s);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(2);
    rejilla->setVerticalSpacing(2);
    // Makes one labelled box for 0-based position i. Each cell uses two grid columns, with the
    // label at 2 × columna and the box just to its right, so ten cells per row take twenty
    // columns.
    auto caja = [&](const QString& prefijo, int i, int fila, int columna) {
        auto* etiqueta = new QLabel(DosCifras(i + 1), panel);
        auto* cbo = new QComboBox(panel);
        // Names are built from a prefix plus the index, so each box can be found by objectName.
        cbo->setObjectName(NombreIndexado(prefijo, i));
        // RellenarOrden replaces this placeholder on the first load.
        cbo->addItem(u"------"_s);
        cbo->setEnabled(false);
        rejilla->addWidget(etiqueta, fila, columna * 2, Qt::AlignRight);
        rejilla->addWidget(cbo, fila, columna * 2 + 1);
        return cbo;
    };
    for (int i = 0; i < kMaxNumeros; ++i)
        ordenNumeros_[static_cast<size_t>(i)] = caja(u"cboOrden"_s, i, i / 10, i % 10);
    for (int i = 0; i < NumEstrellas(); ++i)  // one box per star of the game
        ordenEstrellas_[static_cast<size_t>(i)] =
            caja(u"cboOrdenEstrella"_s, i, 5 + i / 10, i % 10);
    auto* c = new QVBoxLayout(panel);
    c->addWidget(elegirOrden_, 0, Qt::AlignLeft);
    c->addLayout(rejilla);
    return panel;
}

}  // namespace zorvandia
