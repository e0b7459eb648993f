// Construction of frmAlgebra's controls: the two system panels, the operations
// with the result stars and the results box, the wait panel and the buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmAlgebraPiezas.h"
#include "widgets/CajaElidida.h"
#include "widgets/Controles.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// The window has no close box, so only the back button leaves it.
void frmAlgebra::Construir() {
    setObjectName(u"frmAlgebra"_s);
    setWindowTitle(En(Idioma()).translate("frmAlgebraControles", "ALGEBRA DE COMBINACIONES"));
    QuitarCierre();
    auto* sistemas = new QHBoxLayout;
    // System 0 goes on the left and system 1 on the right, and each fills paneles_ at its own
    // index.
    sistemas->addWidget(CrearPanelSistema(0));
    sistemas->addWidget(CrearPanelSistema(1));
    auto* columna = new QVBoxLayout;
    columna->addLayout(sistemas);
    auto* nota = new QLabel(
        En(Idioma()).translate(
            "frmAlgebraControles",
            "Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los "
            "números."),
        this);
    nota->setObjectName(u"lblNota"_s);
    columna->addWidget(nota);
    columna->addWidget(CrearPanelOperaciones());
    // The wait panel is returned, and its progress bar is stored in barra_ through the reference
    // argument.
    espera_ = CrearPanelGuardando(this, Idioma(), barra_);
    columna->addWidget(espera_);
    auto* pie = new QHBoxLayout;
    calcular_ = CrearBoton(this, u"cmdCalcular"_s,
                           En(Idioma()).translate("frmAlgebraControles", "&Calcular"));
    guardar_ = CrearBoton(this, u"cmdGuardar"_s,
                          En(Idioma()).translate("frmAlgebraControles", "&Guardar"));
    copiar_ =
        CrearBoton(this, u"cmdCopiar"_s, En(Idioma()).translate("frmAlgebraControles", "Copiar"));
    copiar_->setToolTip(En(Idioma()).translate("frmAlgebraControles",
                                               "Copia el sistema resultante al portapapeles"));
    volver_ = CrearBotonVolver();
    pie->addStretch();
    for (QPushButton* b : {calcular_, guardar_, copiar_, volver_}) pie->addWidget(b);
    columna->addLayout(pie);
    Montar(columna);
}

QWidget* frmAlgebra::CrearPanelSistema(int i) {
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    PanelSistema& p = paneles_.at(static_cast<size_t>(i));
    const QString n = QString::number(i);
    // The title shows i + 1, so panel 0 reads "Sistema 1".
    p.titulo = CrearTitulo(
        panel, i == 0 ? u"lblTitSistema1"_s : u"lblTitSistema2"_s,
        En(Idioma()).translate("frmAlgebraControles", "Sistema ") + QString::number(i + 1));
    auto* apu = new QLabel(En(Idioma()).translate("frmAlgebraControles", "Apue.:"), panel);
    apu->setObjectName(NombreIndexado(u"lblTitApu"_s, i));
    // A locked box 90 pixels wide, starting at "0" until MostrarSistema writes the formatted
    // count.
    p.cargadas = CajaBloqueada(panel, NombreIndexado(u"txtApuCargadas"_s, i), 90);
    p.cargadas->setText(u"0"_s);
    p.desdeFichero = CrearBoton(panel, NombreIndexado(u"cmdDesdeFichero"_s, i), u"Ascii"_s);
    p.desdeFichero->setToolTip(
        En(Idioma()).translate("frmAlgebraControles", "Abrir una combinación en ASCII"));
    p.fichero = new CajaElidida(panel, NombreIndexado(u"txtFicheroASCII"_s, i));
    // The file box is fixed to a width of about 21 characters; longer paths are shown by
    // CajaElidida.
    p.fichero->setFixedWidth(TamanoTexto(p.fichero, 21, 1).width());
    p.cargarEstrellas = new QCheckBox(panel);
    p.cargarEstrellas->setObjectName(NombreIndexado(u"chkCargarEstrellas"_s, i));
    // Checked by default, and CargarSistema reads this box to decide whether stars are imported.
    p.cargarEstrellas->setChecked(true);
    p.cargarEstrellas->setToolTip(
        En(Idioma()).translate("frmAlgebraControles", "Importar Estrellas"));
    p.limpiar = CrearImagenEstandar(
        panel, NombreIndexado(u"imgINICombinacion"_s, i), QStyle::SP_DialogResetButton, u"X"_s,
        En(Idioma()).translate("frmAlgebraControles", "Inicializa toda la combinación"));
    // The first panel's grids have no suffix and the second's end in "S2": lblNumero and
    // lblNumeroS2.
    const QString sufijo = i == 0 ? QString() : u"S2"_s;
    p.numeros = CrearRejilla(panel, u"lblNumero"_s + sufijo, false, EstiloNumeros());
    p.estrellas = CrearRejilla(panel, u"lblEstrella"_s + sufijo, true, EstiloNumeros());
    // The titles use S1 or S2 instead, for example lblTitNumerosS1 for panel 0.
    const QString s = u"S"_s + QString::number(i + 1);
    p.tituloNumeros = CrearTitulo(panel, u"lblTitNumeros"_s + s);
    p.tituloEstrellas = CrearTitulo(panel, u"lblTitEstrellas"_s + s);

    auto* fila = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{apu, p.cargadas, p.desdeFichero, p.fichero,
                                                      p.cargarEstrellas, p.limpiar})
        fila->addWidget(w);
    fila->addStretch();
    auto* c = new QVBoxLayout(panel);
    c->addWidget(p.titulo);
    c->addLayout(fila);
    c->addWidget(p.tituloNumeros);
    c->addWidget(p.numeros);
    c->addWidget(p.tituloEstrellas);
    c->addWidget(p.estrellas);
    return panel;
}

QWidget* frmAlgebra::CrearPanelOperaciones() {
    auto* panel = new QWidget(this);
    auto* rejilla = new QGridLayout;
    // The texts are only marked for translation here and are translated when each label is made.
    // Their order is the OperacionAlgebra order that Conectar relies on.
    static constexpr std::array<const char*, 5> textos{
        QT_TRANSLATE_NOOP("frmAlgebraControles", "Ordenar sistema 1:"),
        QT_TRANSLATE_NOOP("frmAlgebraControles", "Sumar Sistemas (directo)"),
        QT_TRANSLATE_NOOP("frmAlgebraControles", "Sumar Sistemas (quitando repetidas)"),
        QT_TRANSLATE_NOOP("frmAlgebraControles", "Intersección Sistemas (apu. comunes)"),
        QT_TRANSLATE_NOOP("frmAlgebraControles", "Restar Sistemas (sistema 1-sistema 2)"),
    };
    for (int i = 0; i < 5; ++i) {
        auto* opcion = new QRadioButton(panel);
        opcion->setObjectName(NombreIndexado(u"optTipo"_s, i));
        auto* etiqueta = new QLabel(
            En(Idioma()).texto("frmAlgebraControles", textos[static_cast<size_t>(i)]), panel);
        etiqueta->setObjectName(NombreIndexado(u"lblUtilidad"_s, i));
        // The buddy gives each label's mnemonic focus to its radio button.
        etiqueta->setBuddy(opcion);
        rejilla->addWidget(opcion, i, 0);
        rejilla->addWidget(etiqueta, i, 1);
        operaciones_[static_cast<size_t>(i)] = opcion;
    }
    // The first operation is checked before Conectar runs, so this check does not reach the
    // session.
    operaciones_[0]->setChecked(true);
    ordenacion_ = new QComboBox(panel);
    ordenacion_->setObjectName(u"cboTipoOrdenacion"_s);
    // Item order matters: Conectar treats index 1 as descending.
    ordenacion_->addItems({En(Idioma()).translate("frmAlgebraControles", "Ascendente"),
                           En(Idioma()).translate("frmAlgebraControles", "Descendente")});
    // The order combo sits in row 0, beside "Ordenar sistema 1:".
    rejilla->addWidget(ordenacion_, 0, 2);

    auto* estrellas = new QVBoxLayout;
    estrellas->addWidget(CrearTitulo(
        panel, u"lblTitEstrellas"_s,
        En(Idioma()).translate("frmAlgebraControles", "Estrellas combinación resultante :")));
    estrellasResultado_ = CrearRejilla(panel, u"lblEstrellaRESULTANTES"_s, true, EstiloNumeros());
    // The result-star grid starts with whatever stars the session already holds.
    estrellasResultado_->FijarMarcas(Marcas64(sesion_.estrellasResultado.to_ullong()));
    estrellas->addWidget(estrellasResultado_);
    tipoEstrellas_ = new QComboBox(panel);
    tipoEstrellas_->setObjectName(u"cboTipoEstrellas"_s);
    // Item order matters: Conectar casts the index to ReglaEstrellas.
    tipoEstrellas_->addItems({En(Idioma()).translate("frmAlgebraControles", "Dos Fijas"),
                              En(Idioma()).translate("frmAlgebraControles", "Al Azar"),
                              En(Idioma()).translate("frmAlgebraControles", "Sin Estrellas")});
    estrellas->addWidget(tipoEstrellas_, 0, Qt::AlignLeft);
    estrellas->addStretch();

    resultados_ = new QPlainTextEdit(panel);
    resultados_->setObjectName(u"txtVentanaResultados"_s);
    resultados_->setReadOnly(true);
    resultados_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sized for about 43 by 12 characters of result text.
    resultados_->setMinimumSize(TamanoTexto(resultados_, 43, 12));
    calculando_ =
        new QLabel(En(Idioma()).translate("frmAlgebraControles", "Calculando ..."), panel);
    calculando_->setObjectName(u"lblCalculando"_s);
    // Hidden until Calcular shows it for the length of the calculation.
    calculando_->hide();

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(rejilla);
    izquierda->addLayout(estrellas);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(resultados_);
    derecha->addWidget(calculando_);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addLayout(izquierda);
    // The result box takes all the extra width through its stretch factor.
    fila->addLayout(derecha, 1);
    return panel;
}

}  // namespace zorvandia
