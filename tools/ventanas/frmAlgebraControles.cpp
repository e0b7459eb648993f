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
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmAlgebraPiezas.h"
#include "widgets/CajaElidida.h"
#include "widgets/Controles.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

void frmAlgebra::Construir() {
    setObjectName(u"frmAlgebra"_s);
    setWindowTitle(Texto(u"ALGEBRA DE COMBINACIONES"_s, u"ALGEBRA"_s));
    QuitarCierre();
    auto* sistemas = new QHBoxLayout;
    sistemas->addWidget(CrearPanelSistema(0));
    sistemas->addWidget(CrearPanelSistema(1));
    auto* columna = new QVBoxLayout;
    columna->addLayout(sistemas);
    auto* nota = new QLabel(
        Texto(u"Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los "
              u"números."_s,
              u"Note: In the calculations only generate the numbers, the stars will be ignored"_s),
        this);
    nota->setObjectName(u"lblNota"_s);
    columna->addWidget(nota);
    columna->addWidget(CrearPanelOperaciones());
    espera_ = CrearPanelGuardando(this, Idioma(), barra_);
    columna->addWidget(espera_);
    auto* pie = new QHBoxLayout;
    calcular_ = CrearBoton(this, u"cmdCalcular"_s, Texto(u"&Calcular"_s, u"&Generate"_s));
    guardar_ = CrearBoton(this, u"cmdGuardar"_s, Texto(u"&Guardar"_s, u"&Save"_s));
    copiar_ = CrearBoton(this, u"cmdCopiar"_s, Texto(u"Copiar"_s, u"Copy"_s));
    copiar_->setToolTip(Texto(u"Copia el sistema resultante al portapapeles"_s,
                              u"Copy the final system to the clipboard"_s));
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
    p.titulo = CrearTitulo(panel, i == 0 ? u"lblTitSistema1"_s : u"lblTitSistema2"_s,
                           Texto(u"Sistema "_s, u"System "_s) + QString::number(i + 1));
    auto* apu = new QLabel(Texto(u"Apue.:"_s, u"Tick.:"_s), panel);
    apu->setObjectName(NombreIndexado(u"lblTitApu"_s, i));
    p.cargadas = CajaBloqueada(panel, NombreIndexado(u"txtApuCargadas"_s, i), 90);
    p.cargadas->setText(u"0"_s);
    p.desdeFichero = CrearBoton(panel, NombreIndexado(u"cmdDesdeFichero"_s, i), u"Ascii"_s);
    p.desdeFichero->setToolTip(Texto(u"Abrir una combinación en ASCII"_s, u"Open ASCII File"_s));
    p.fichero = new CajaElidida(panel, NombreIndexado(u"txtFicheroASCII"_s, i));
    p.fichero->setFixedWidth(TamanoTexto(p.fichero, 21, 1).width());
    p.cargarEstrellas = new QCheckBox(panel);
    p.cargarEstrellas->setObjectName(NombreIndexado(u"chkCargarEstrellas"_s, i));
    p.cargarEstrellas->setChecked(true);
    p.cargarEstrellas->setToolTip(Texto(u"Importar Estrellas"_s, u"Import Stars"_s));
    p.limpiar = CrearImagenEstandar(panel, NombreIndexado(u"imgINICombinacion"_s, i),
                                    QStyle::SP_DialogResetButton, u"X"_s,
                                    Texto(u"Inicializa toda la combinación"_s, u"Ini. All"_s));
    const QString sufijo = i == 0 ? QString() : u"S2"_s;
    p.numeros = CrearRejilla(panel, u"lblNumero"_s + sufijo, false, EstiloNumeros());
    p.estrellas = CrearRejilla(panel, u"lblEstrella"_s + sufijo, true, EstiloNumeros());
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
    const std::array<std::pair<QString, QString>, 5> textos{{
        {u"Ordenar sistema 1:"_s, u"Order System 1 ... :"_s},
        {u"Sumar Sistemas (directo)"_s, u"Sum Systems(direct)"_s},
        {u"Sumar Sistemas (quitando repetidas)"_s, u"Sum Systems(without duplicated tickets)"_s},
        {u"Intersección Sistemas (apu. comunes)"_s, u"Intersection Systems(common tickets)"_s},
        {u"Restar Sistemas (sistema 1-sistema 2)"_s, u"Subtract Systems(system 1-system 2)"_s},
    }};
    for (int i = 0; i < 5; ++i) {
        auto* opcion = new QRadioButton(panel);
        opcion->setObjectName(NombreIndexado(u"optTipo"_s, i));
        auto* etiqueta = new QLabel(
            Texto(textos[static_cast<size_t>(i)].first, textos[static_cast<size_t>(i)].second),
            panel);
        etiqueta->setObjectName(NombreIndexado(u"lblUtilidad"_s, i));
        etiqueta->setBuddy(opcion);
        rejilla->addWidget(opcion, i, 0);
        rejilla->addWidget(etiqueta, i, 1);
        operaciones_[static_cast<size_t>(i)] = opcion;
    }
    operaciones_[0]->setChecked(true);
    ordenacion_ = new QComboBox(panel);
    ordenacion_->setObjectName(u"cboTipoOrdenacion"_s);
    ordenacion_->addItems(
        {Texto(u"Ascendente"_s, u"Ascending"_s), Texto(u"Descendente"_s, u"Descending"_s)});
    rejilla->addWidget(ordenacion_, 0, 2);

    auto* estrellas = new QVBoxLayout;
    estrellas->addWidget(CrearTitulo(panel, u"lblTitEstrellas"_s,
                                     Texto(u"Estrellas combinación resultante :"_s,
                                           u"Final System Stars .................. :"_s)));
    estrellasResultado_ = CrearRejilla(panel, u"lblEstrellaRESULTANTES"_s, true, EstiloNumeros());
    estrellasResultado_->FijarMarcas(Marcas64(sesion_.estrellasResultado.to_ullong()));
    estrellas->addWidget(estrellasResultado_);
    tipoEstrellas_ = new QComboBox(panel);
    tipoEstrellas_->setObjectName(u"cboTipoEstrellas"_s);
    tipoEstrellas_->addItems({Texto(u"Dos Fijas"_s, u"Two Exacts"_s),
                              Texto(u"Al Azar"_s, u"Random"_s),
                              Texto(u"Sin Estrellas"_s, u"Without Stars"_s)});
    estrellas->addWidget(tipoEstrellas_, 0, Qt::AlignLeft);
    estrellas->addStretch();

    resultados_ = new QPlainTextEdit(panel);
    resultados_->setObjectName(u"txtVentanaResultados"_s);
    resultados_->setReadOnly(true);
    resultados_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultados_->setMinimumSize(TamanoTexto(resultados_, 43, 12));
    calculando_ = new QLabel(Texto(u"Calculando ..."_s, u"Processing ..."_s), panel);
    calculando_->setObjectName(u"lblCalculando"_s);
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
    fila->addLayout(derecha, 1);
    return panel;
}

}  // namespace zorvandia
