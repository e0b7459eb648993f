/*
 * Builds the waiting panel in its hidden state, with a bold title 1.3 times the normal size above
 * a progress bar. Mostrar sets the title, resets its colour to dark blue, shows or hides the bar,
 * starts Timer1 and raises the panel. Each tick then paints the title a random colour until
 * Ocultar stops the timer.
 */
#include "ui/ventanas/PanelEspera.h"

#include <QVBoxLayout>

#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

PanelEspera::PanelEspera(QWidget* padre) : QFrame(padre) {
    setObjectName(u"picVentanaEspera"_s);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 16, 24, 16);
    lbltituloProgress = CrearEtiqueta(this, u"lbltituloProgress"_s);
    lbltituloProgress->setAlignment(Qt::AlignCenter);
    QFont letra = lbltituloProgress->font();
    letra.setBold(true);
    letra.setPointSizeF(letra.pointSizeF() * 1.3);
    lbltituloProgress->setFont(letra);
    capa->addWidget(lbltituloProgress);
    picFondoProgressBar = new BarraProgreso(this);
    capa->addWidget(picFondoProgressBar);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, [this] { CambiarColor(); });
    // The generator is seeded from the clock once, here, and each colour change draws from it
    // again.
    aleatorio_.SembrarReloj();
    hide();
}

void PanelEspera::Mostrar(const QString& titulo, bool conBarra) {
    lbltituloProgress->setText(titulo);
    QPalette p = lbltituloProgress->palette();
    // Each new showing starts in the same dark blue before the timer's random colours take over.
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    lbltituloProgress->setPalette(p);
    picFondoProgressBar->setVisible(conBarra);
    Timer1->start();
    show();
    // Raising the panel draws it over sibling widgets that were added after it.
    raise();
}

void PanelEspera::Ocultar() {
    Timer1->stop();
    hide();
}

void PanelEspera::CambiarColor() {
    const int r = aleatorio_.Posicion(256) - 1;
    const int g = aleatorio_.Posicion(256) - 1;
    const int b = aleatorio_.Posicion(256) - 1;
    QPalette p = lbltituloProgress->palette();
    p.setColor(QPalette::WindowText, QColor(r, g, b));
    lbltituloProgress->setPalette(p);
}

}  // namespace zorvandia
