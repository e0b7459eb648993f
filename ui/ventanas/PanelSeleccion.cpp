/*
 * Builds the selection area: a numbers column and a stars column side by side, each a
 * RejillaNumeros of labels with a row of all, none, random button and count list beneath it. The
 * numbers grid also gets row and column toggle images placed inside the grid's own layout, each
 * described for screen readers by the numbers it covers. Only widgets are made here; what a click
 * does is handled elsewhere.
 */
#include "ui/ventanas/PanelSeleccion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/TextosAccesibles.h"
#include "ui/LogicaForm1.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Items are the texts "1" to hasta, so index i stands for i + 1 and elegido is selected as index
// elegido - 1; with hasta 50 and elegido 5, "5" is current. The opened list shows 12 items at a
// time and scrolls for the rest.
QComboBox* CrearLista(QWidget* padre, const QString& nombre, int hasta, int elegido) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    for (int i = 1; i <= hasta; ++i) c->addItem(QString::number(i));
    c->setCurrentIndex(elegido - 1);
    c->setMaxVisibleItems(12);
    return c;
}

// The random buttons get only the dice icon here, no text.
QPushButton* CrearBoton(QWidget* padre, const QString& nombre) {
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setIcon(QIcon(u":/recursos/dices.svg"_s));
    return b;
}

// "all", "none", the random button and its list, in one row.
QHBoxLayout* FilaControles(QToolButton* todos, QToolButton* ninguno, QPushButton* azar,
                           QComboBox* lista) {
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    fila->addWidget(todos);
    fila->addWidget(ninguno);
    // The stretch pushes the random button and its list to the right edge, leaving all and none at
    // the left.
    fila->addStretch(1);
    fila->addWidget(azar);
    fila->addWidget(lista);
    return fila;
}

}  // namespace

PanelSeleccion::PanelSeleccion(QWidget* padre) : QWidget(padre) {
    setObjectName(u"panelSeleccion"_s);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    lblTitNumeros = CrearEtiqueta(this, u"lblTitNumeros"_s);
    lblTitNumeros->setProperty("titulo", true);
    capa->addWidget(lblTitNumeros);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(14);
    // Top alignment keeps the shorter stars column from being stretched or centred against the
    // numbers column.
    fila->addWidget(CrearNumeros(), 0, Qt::AlignTop);
    fila->addWidget(CrearEstrellas(), 0, Qt::AlignTop);
    capa->addLayout(fila);
    capa->addStretch(1);
}

QWidget* PanelSeleccion::CrearNumeros() {
    auto* caja = new QWidget(this);
    auto* capa = new QVBoxLayout(caja);
    capa->setContentsMargins(0, 0, 0, 0);
    numeros = new RejillaNumeros(u"lblNumero"_s, kMaxNumeros, kFilasRejilla, kColumnasRejilla, true,
                                 EstiloNumeros(), caja);
    // The toggles share the grid's own layout so that they line up with the
    // labels: row toggles to the right of each row, column toggles below.
    auto* rejilla = qobject_cast<QGridLayout*>(numeros->layout());
    for (int r = 0; r < kFilasRejilla; ++r) {
        imgINIFila[r] =
            CrearImagen(numeros, NombreIndexado(u"imgINIFila"_s, r), u"arrow-left"_s, 14);
        // The numbers the toggle acts on tell a screen reader which row it is.
        imgINIFila[r]->setAccessibleDescription(ListaMarcados(NumerosDeFila(r)));
        // Row toggles take column kColumnasRejilla, one past the last label column; column toggles
        // below take row kFilasRejilla, one past the last label row. With 9 rows and 6 columns
        // they fill column 6 and row 9.
        rejilla->addWidget(imgINIFila[r], r, kColumnasRejilla);
    }
    for (int c = 0; c < kColumnasRejilla; ++c) {
        imgINIColumna[c] =
            CrearImagen(numeros, NombreIndexado(u"imgINIColumna"_s, c), u"arrow-up"_s, 14);
        imgINIColumna[c]->setAccessibleDescription(ListaMarcados(NumerosDeColumna(c)));
        rejilla->addWidget(imgINIColumna[c], kFilasRejilla, c, Qt::AlignHCenter);
    }
    capa->addWidget(numeros);
    imgALLNumeros = CrearImagen(caja, u"imgALLNumeros"_s, u"check-check"_s, 18);
    imgININumeros = CrearImagen(caja, u"imgININumeros"_s, u"eraser"_s, 18);
    cmdAlazar = CrearBoton(caja, u"cmdAlazar"_s);
    // The numbers list runs from 1 to kMaxNumeros, with 5 preselected.
    cboNumeros = CrearLista(caja, u"cboNumeros"_s, kMaxNumeros, 5);
    capa->addLayout(FilaControles(imgALLNumeros, imgININumeros, cmdAlazar, cboNumeros));
    return caja;
}

QWidget* PanelSeleccion::CrearEstrellas() {
    auto* caja = new QWidget(this);
    auto* capa = new QVBoxLayout(caja);
    capa->setContentsMargins(0, 0, 0, 0);
    estrellas =
        new RejillaNumeros(u"lblEstrella"_s, NumEstrellas(), 4, 3, true, EstiloEstrellas(), caja);
    capa->addWidget(estrellas, 0, Qt::AlignLeft);
    imgALLEstrellas = CrearImagen(caja, u"imgALLEstrellas"_s, u"check-check"_s, 18);
    imgINIEstrellas = CrearImagen(caja, u"imgINIEstrellas"_s, u"eraser"_s, 18);
    cmdAlazarEstrellas = CrearBoton(caja, u"cmdAlazarEstrellas"_s);
    // The stars list runs from 1 to NumEstrellas(), with 2 preselected.
    cboEstrellas = CrearLista(caja, u"cboEstrellas"_s, NumEstrellas(), 2);
    capa->addLayout(
        FilaControles(imgALLEstrellas, imgINIEstrellas, cmdAlazarEstrellas, cboEstrellas));
    capa->addStretch(1);
    return caja;
}

}  // namespace zorvandia
