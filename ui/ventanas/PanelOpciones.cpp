/*
 * Builds the reduction options frame as a title above a grid: the guarantee list, a radio pair
 * choosing a number of bets or a percentage, the cycles and random check boxes, and the
 * star-reduction list. The constructor only creates and places the widgets with their object names
 * and starting values; it connects no signals. Both numeric boxes go through one key filter
 * created in the constructor with a callback that beeps.
 */
#include "ui/ventanas/PanelOpciones.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"
#include "engine/AjustesReduccion.h"
#include "widgets/Controles.h"
#include "widgets/FiltroTeclasQt.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Makes a right-aligned line edit no wider than seven zeros plus 12 pixels in its own font, and
// hands it to the shared key filter through Vigilar.
QLineEdit* CrearNumero(QWidget* padre, const QString& nombre, const QString& texto,
                       FiltroTeclasNumericas* teclas) {
    auto* t = new QLineEdit(texto, padre);
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight);
    t->setMaximumWidth(t->fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    teclas->Vigilar(t);
    return t;
}

// A check box or option with its caption label beside it.
QHBoxLayout* ConTitulo(QWidget* control, QLabel* titulo) {
    auto* fila = new QHBoxLayout;
    fila->setSpacing(2);
    fila->addWidget(control);
    fila->addWidget(titulo);
    // The trailing stretch keeps the control and its caption packed at the left of the grid cell
    // instead of spreading across it.
    fila->addStretch(1);
    return fila;
}

}  // namespace

PanelOpciones::PanelOpciones(QWidget* padre) : QFrame(padre) {
    setObjectName(u"picOpcionesReduccion"_s);
    auto* capa = new QVBoxLayout(this);
    lblTitOpcionesReduccion = CrearEtiqueta(this, u"lblTitOpcionesReduccion"_s);
    // A dynamic property that style sheet selectors can match; it changes nothing by itself.
    lblTitOpcionesReduccion->setProperty("titulo", true);
    capa->addWidget(lblTitOpcionesReduccion);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    // One filter serves both number boxes; its parent is the frame, so it is deleted with the
    // frame.
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitos, [] { QApplication::beep(); }, {}, this);
    lblTitTipo = CrearEtiqueta(this, u"lblTitTipo"_s);
    cboTipoReduccion = new QComboBox(this);
    cboTipoReduccion->setObjectName(u"cboTipoReduccion"_s);
    // Counts from kGarantia5 up to kGarantia2, so item index i stands for kGarantia5 + i; the list
    // is filled only when kGarantia5 is not greater than kGarantia2.
    for (int16_t tipo = kGarantia5; tipo <= kGarantia2; ++tipo)
        cboTipoReduccion->addItem(TextoGarantia(tipo));
    rejilla->addWidget(lblTitTipo, 0, 0);
    rejilla->addWidget(cboTipoReduccion, 0, 1, 1, 2);

    // optTipo[0] has no text of its own: its caption is the separate label lblTitNApuestas, placed
    // beside it by ConTitulo.
    optTipo[0] = new QRadioButton(this);
    optTipo[1] = new QRadioButton(u"Porcentaje"_s, this);
    for (int i = 0; i < 2; ++i) optTipo[i]->setObjectName(NombreIndexado(u"optTipo"_s, i));
    lblTitNApuestas = CrearEtiqueta(this, u"lblTitNApuestas"_s);
    txtNColumnas = CrearNumero(this, u"txtNColumnas"_s, u"1"_s, teclas);
    // The bets box starts at 1 and disabled, which matches the percentage option being the one
    // checked below.
    txtNColumnas->setEnabled(false);
    rejilla->addLayout(ConTitulo(optTipo[0], lblTitNApuestas), 1, 0);
    rejilla->addWidget(txtNColumnas, 1, 1);
    txtPorcentaje = CrearNumero(this, u"txtPorcentaje"_s, u"100"_s, teclas);
    cmdPorcentaje = new QPushButton(u"%"_s, this);
    cmdPorcentaje->setObjectName(u"cmdPorcentaje"_s);
    cmdPorcentaje->setFixedWidth(cmdPorcentaje->fontMetrics().horizontalAdvance(u"%%%"_s) + 10);
    rejilla->addWidget(optTipo[1], 2, 0);
    rejilla->addWidget(txtPorcentaje, 2, 1);
    rejilla->addWidget(cmdPorcentaje, 2, 2, Qt::AlignLeft);
    optTipo[1]->setChecked(true);

    chkActivarCiclos = new QCheckBox(this);
    chkActivarCiclos->setObjectName(u"chkActivarCiclos"_s);
    chkActivarCiclos->setChecked(true);
    lblTitActivarCiclos = CrearEtiqueta(this, u"lblTitActivarCiclos"_s);
    chkAleatorio = new QCheckBox(this);
    chkAleatorio->setObjectName(u"chkAleatorio"_s);
    lblTitAleatorio = CrearEtiqueta(this, u"lblTitAleatorio"_s);
    rejilla->addLayout(ConTitulo(chkActivarCiclos, lblTitActivarCiclos), 3, 0);
    rejilla->addLayout(ConTitulo(chkAleatorio, lblTitAleatorio), 3, 1, 1, 2);

    lblTitEstrellasReduccion = CrearEtiqueta(this, u"lblTitEstrellasReduccion"_s);
    cboTipoReduccionEstrellas = new QComboBox(this);
    cboTipoReduccionEstrellas->setObjectName(u"cboTipoReduccionEstrellas"_s);
    // Four fixed item texts, not passed through any translation; their order fixes the index of
    // each star mode.
    cboTipoReduccionEstrellas->addItems({u"2 (n)"_s, u"1 (n-1)"_s, u"Random"_s, u"Secuential"_s});
    rejilla->addWidget(lblTitEstrellasReduccion, 4, 0);
    rejilla->addWidget(cboTipoReduccionEstrellas, 4, 1, 1, 2);
    // Only column 2 stretches, so the spare width goes beside the % button and columns 0 and 1
    // keep their natural size.
    rejilla->setColumnStretch(2, 1);
    capa->addLayout(rejilla);
    capa->addStretch(1);
}

}  // namespace zorvandia
