/*
 * Builds the tool strip as a single horizontal row. Herramienta creates a 28-pixel image button,
 * wraps it in a MarcoResalte named ShapeBorde(n), stores the frame in ShapeBorde[n] and adds the
 * frame, not the button, to the row. The generator button is added bare, with no frame, and the
 * stretch pushes the two flags to the right end.
 */
#include "ui/ventanas/PanelHerramientas.h"

#include <QHBoxLayout>

#include "core/NombreIndexado.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QToolButton* PanelHerramientas::Herramienta(const QString& nombre, const QString& icono,
                                            int borde) {
    QToolButton* b = CrearImagen(this, nombre, icono, 28);
    // The constructor fills indexes 1 to 8 and leaves index 0 unset.
    ShapeBorde[borde] = new MarcoResalte(NombreIndexado(u"ShapeBorde"_s, borde), b, this);
    // layout() is the QHBoxLayout made at the start of the constructor, so Herramienta only works
    // once that layout exists.
    layout()->addWidget(ShapeBorde[borde]);
    return b;
}

PanelHerramientas::PanelHerramientas(QWidget* padre) : QWidget(padre) {
    setObjectName(u"panelHerramientas"_s);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(2);
    imgGarantias = Herramienta(u"imgGarantias"_s, u"shield-check"_s, 1);
    imgEscrutador = Herramienta(u"imgEscrutador"_s, u"list-checks"_s, 2);
    imgAnalisis = Herramienta(u"imgAnalisis"_s, u"chart-column"_s, 3);
    imgSistemasPropios = Herramienta(u"imgSistemasPropios"_s, u"layers"_s, 4);
    imgImprimir = Herramienta(u"imgImprimir"_s, u"printer"_s, 5);
    cmdGeneradorApuestas = CrearImagen(this, u"cmdGeneradorApuestas"_s, u"dices"_s, 28);
    cmdGeneradorApuestas->setText(u"G"_s);  // the caption; the image is what shows
    cmdGeneradorApuestas->setToolButtonStyle(Qt::ToolButtonIconOnly);
    capa->addWidget(cmdGeneradorApuestas);
    imgAyuda = Herramienta(u"imgAyuda"_s, u"circle-help"_s, 8);
    capa->addStretch(1);
    imgEspana = Herramienta(u"imgEspana"_s, u"es"_s, 6);
    imgInglaterra = Herramienta(u"imgInglaterra"_s, u"gb-eng"_s, 7);
    // The flags get a 32 by 24 icon size instead of the square size the other buttons use.
    for (QToolButton* bandera : {imgEspana, imgInglaterra}) bandera->setIconSize(QSize(32, 24));
    // A flag is read out as its language's own name, whatever the language shown.
    imgEspana->setAccessibleName(u"Español"_s);
    imgInglaterra->setAccessibleName(u"English"_s);
}

}  // namespace zorvandia
