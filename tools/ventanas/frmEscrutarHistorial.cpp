/*
 * Builds a modal window that shows a given text read-only in a monospace font, with a return
 * button at the bottom right, and lets a caller add a widget beside the text after construction.
 */
#include "tools/ventanas/frmEscrutarHistorial.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Traduccion.h"
#include "widgets/Controles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmHistorial::frmHistorial(zorvandia::Idioma idioma, const QString& texto, QWidget* parent)
    : DialogoModal(idioma, parent) {
    setObjectName(u"frmHistorial"_s);
    setWindowTitle(En(Idioma()).translate("frmEscrutarHistorial", "HISTORIAL"));
    QuitarCierre();
    auto* caja = Nombrado(new QPlainTextEdit(texto, this), u"txtHistorial"_s);
    caja->setReadOnly(true);
    caja->setFont(QFont(u"monospace"_s));
    caja->setMinimumSize(TamanoTexto(caja, 64, 30));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(CrearBotonVolver());
    // Kept in fila_ so that AnadirLateral can append widgets to the right of the text in this same
    // row. Each later panel goes further right.
    fila_ = new QHBoxLayout;
    fila_->addWidget(caja);
    auto* capa = new QVBoxLayout;
    capa->addLayout(fila_);
    capa->addLayout(pie);
    Montar(capa);
}

void frmHistorial::AnadirLateral(QWidget* panel) {
    fila_->addWidget(panel);
}

}  // namespace zorvandia
