/*
 * Builds the grid rows, footer and captions shared by process windows. FilaProceso appends at the
 * grid's next row, CrearPieProceso returns a layout that the caller must add itself, and
 * TextosComunesProceso sets Spanish or English captions on labels that already exist.
 */
#include "engine/ventanas/PiezasProceso.h"

#include "core/Mensajes.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

void FilaProceso(QWidget* padre, QGridLayout* rejilla, QLabel*& titulo, QWidget* valor,
                 const QString& nombreTitulo) {
    // rowCount() gives the next free row, so each call appends below the earlier rows.
    const int r = rejilla->rowCount();
    titulo = CrearEtiqueta(padre, nombreTitulo);
    PonerNegrita(valor);
    rejilla->addWidget(titulo, r, 0);
    rejilla->addWidget(valor, r, 1);
}

QHBoxLayout* CrearPieProceso(QWidget* padre, BarraProgreso*& barra, QToolButton*& detener,
                             std::function<void()> alDetener) {
    auto* pie = new QHBoxLayout;
    barra = new BarraProgreso(padre);
    // The bar is at least 36 digit widths wide in the parent's font.
    barra->setMinimumWidth(padre->fontMetrics().horizontalAdvance(u'0') * 36);
    barra->FijarPorcentaje(0);
    detener = CrearImagen(padre, u"cmdDETENER"_s, u"circle-stop"_s, 28);
    // padre is the connection's context, so the handler is disconnected when padre is destroyed.
    QObject::connect(detener, &QToolButton::clicked, padre, std::move(alDetener));
    pie->addWidget(barra, 1);
    pie->addWidget(detener);
    return pie;
}

void TextosComunesProceso(int16_t idioma, QLabel* tipo, QLabel* apuestas, QLabel* precio,
                          QToolButton* detener) {
    tipo->setText(Texto(idioma, u"Tipo :"_s, u"Type :"_s));
    apuestas->setText(Texto(idioma, u"Apuestas :"_s, u"Tickets :"_s));
    precio->setText(Texto(idioma, u"Precio :"_s, u"Price :"_s));
    detener->setToolTip(Texto(idioma, u"Detener el proceso"_s, u"Stop"_s));
}

}  // namespace zorvandia
