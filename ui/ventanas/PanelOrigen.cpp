/*
 * Builds the origin panel in three rows: the two origin radio buttons with their caption labels
 * inside picOptionButton, the ASCII file box with its import button, and the BASE file box with
 * its open and save images. Margins are zero so the panel lines up with its parent's layout; the
 * constructor connects no signals.
 */
#include "ui/ventanas/PanelOrigen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"
#include "files/VistaBase.h"
#include "widgets/CajaElidida.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

PanelOrigen::PanelOrigen(QWidget* padre) : QWidget(padre) {
    setObjectName(u"panelOrigen"_s);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);

    picOptionButton = new QFrame(this);
    picOptionButton->setObjectName(u"picOptionButton"_s);
    auto* opciones = new QHBoxLayout(picOptionButton);
    opciones->setContentsMargins(0, 0, 0, 0);
    // The radio buttons have no text; each caption is a separate label placed right after its
    // button, with 12 pixels between the two pairs.
    for (int i = 0; i < 2; ++i) {
        optBase[i] = new QRadioButton(picOptionButton);
        optBase[i]->setObjectName(NombreIndexado(u"optBase"_s, i));
    }
    lblTitDesdeCero = CrearEtiqueta(picOptionButton, u"lblTitDesdeCero"_s);
    lblTitDesdeFichero = CrearEtiqueta(picOptionButton, u"lblTitDesdeFichero"_s);
    opciones->addWidget(optBase[0]);
    opciones->addWidget(lblTitDesdeCero);
    opciones->addSpacing(12);
    opciones->addWidget(optBase[1]);
    opciones->addWidget(lblTitDesdeFichero);
    opciones->addStretch(1);
    // The from-scratch option starts checked; both buttons share the parent picOptionButton, so
    // Qt's auto-exclusive radio buttons uncheck one when the other is chosen.
    optBase[0]->setChecked(true);
    capa->addWidget(picOptionButton);

    auto* ascii = new QHBoxLayout;
    lblTitFichero = CrearEtiqueta(this, u"lblTitFichero"_s);
    txtFicheroASCII = new CajaElidida(this, u"txtFicheroASCII"_s);
    cmdDesdeFichero = new QPushButton(u"Ascii"_s, this);
    cmdDesdeFichero->setObjectName(u"cmdDesdeFichero"_s);
    cmdDesdeFichero->setIcon(QIcon(u":/recursos/file-input.svg"_s));
    ascii->addWidget(lblTitFichero);
    // Stretch factor 1 gives the file box all the width its neighbours leave over; the BASE row
    // below does the same.
    ascii->addWidget(txtFicheroASCII, 1);
    ascii->addWidget(cmdDesdeFichero);
    capa->addLayout(ascii);

    auto* base = new QHBoxLayout;
    txtFicheroBASE =
        new CajaElidida(this, u"txtFicheroBASE"_s, QString::fromUtf16(kBaseSinGuardar));
    cmdAbrirBASE = CrearImagen(this, u"cmdAbrirBASE"_s, u"folder-open"_s, 20);
    cmdGuardarBASE = CrearImagen(this, u"cmdGuardarBASE"_s, u"save"_s, 20);
    base->addWidget(txtFicheroBASE, 1);
    base->addWidget(cmdAbrirBASE);
    base->addWidget(cmdGuardarBASE);
    capa->addLayout(base);
}

}  // namespace zorvandia
