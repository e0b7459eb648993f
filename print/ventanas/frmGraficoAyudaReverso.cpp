#include "print/ventanas/frmGraficoAyudaReverso.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "print/TextosImprimir.h"
#include "print/ventanas/RecursosImprimir.h"
#include "widgets/AplicarTextos.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// Builds the modal help window with the back-of-slip picture and a close button. The SVG is
// rendered once, at its default size, onto a white pixmap shown in a label.
frmGraficoAyudaReverso::frmGraficoAyudaReverso(Idioma idioma, QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmGraficoAyudaReverso"_s);
    setModal(true);
    // Must come before the SVG is loaded from the resource path, or the picture cannot be found.
    RegistrarRecursosImprimir();
    auto* disposicion = new QVBoxLayout;
    QSvgRenderer svg(u":/print/reverso.svg"_s);
    QPixmap imagen(svg.defaultSize());
    // A new pixmap's contents are undefined, and the white shows through any transparent part of
    // the SVG.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    svg.render(&pintor);
    pintor.end();
    auto* dibujo = new QLabel(this);
    dibujo->setObjectName(u"imgReverso"_s);
    dibujo->setPixmap(imagen);
    auto* cerrar = new QPushButton(this);
    cerrar->setObjectName(u"cmdCerrar"_s);
    disposicion->addWidget(dibujo);
    disposicion->addWidget(cerrar, 0, Qt::AlignRight);
    FijarTamano(this, disposicion);
    // The captions are looked up by object name, so every control must be named before this call.
    AplicarTextos(this, TextosGraficoAyuda(), idioma);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zorvandia
