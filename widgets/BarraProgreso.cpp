/*
 * Draws a progress bar as a sunken frame holding a blue label and a stretch. The filled share is
 * set by changing the two stretch factors of the layout.
 */
#include "widgets/BarraProgreso.h"

#include <QHBoxLayout>
#include <algorithm>

namespace zorvandia {

using namespace Qt::StringLiterals;

BarraProgreso::BarraProgreso(QWidget* padre) : QFrame(padre) {
    setObjectName(u"picFondoProgressBar"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumHeight(14);
    capa_ = new QHBoxLayout(this);
    capa_->setContentsMargins(1, 1, 1, 1);
    capa_->setSpacing(0);
    relleno_ = new QLabel(this);
    relleno_->setObjectName(u"lblProgressBar"_s);
    relleno_->setAutoFillBackground(true);
    QPalette p = relleno_->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 192));
    relleno_->setPalette(p);
    // An Ignored horizontal policy lets the stretch factors alone decide the label's width,
    // whatever its size hint.
    relleno_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    relleno_->setMinimumWidth(0);
    capa_->addWidget(relleno_);
    capa_->addStretch();
    // porcentaje_ starts at -1, so this first call is not skipped as unchanged.
    FijarPorcentaje(0);
}

void BarraProgreso::FijarPorcentaje(int porcentaje) {
    porcentaje = std::clamp(porcentaje, 0, 100);
    if (porcentaje == porcentaje_) return;
    porcentaje_ = porcentaje;
    // Index 0 is the label and 1 the empty rest; at 30 the width splits 30 : 70.
    capa_->setStretch(0, porcentaje);
    capa_->setStretch(1, 100 - porcentaje);
    // At 0 the label is hidden outright.
    relleno_->setVisible(porcentaje > 0);
}

}  // namespace zorvandia
