/*
 * Builds the about box as white labels over a black window on which a star field is painted. The
 * constructor lays out the labels and sets up the timer; showEvent creates the field once, sized
 * to the window, and starts the timer; each tick steps the field and asks for a repaint, and
 * paintEvent draws the stars and counts its calls. hideEvent and done both stop the timer.
 */
#include "ui/ventanas/frmAcercaDe.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/Enlaces.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Templated so it returns the caller's own label type, letting the link keep its EtiquetaPulsable
// signals after styling; the transparent background lets the painted stars show behind the text.
template <typename T>
T* Blanca(T* etiqueta, const QString& nombre, int puntos) {
    etiqueta->setObjectName(nombre);
    etiqueta->setStyleSheet(u"color: white; background: transparent;"_s);
    QFont letra = etiqueta->font();
    letra.setPointSize(puntos);
    etiqueta->setFont(letra);
    etiqueta->setAlignment(Qt::AlignCenter);
    return etiqueta;
}

}  // namespace

frmAcercaDe::frmAcercaDe(zorvandia::Idioma idioma, Plataforma& plataforma, QWidget* padre)
    : DialogoModal(idioma, padre), plataforma_(plataforma) {
    CargarRecursos();  // the program's icon
    setObjectName(u"frmAcercaDe"_s);
    // paintEvent fills the whole rect itself, so Qt does not need to erase the background before
    // each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The title-bar button closes it, and Escape does the same.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const TextosAcercaDe t = TextosDeAcercaDe(idioma, DireccionWeb());
    setWindowTitle(t.titulo);

    auto* icono = new QLabel(this);
    icono->setObjectName(u"imgIcono"_s);
    icono->setPixmap(QIcon(u":/recursos/clover.svg"_s).pixmap(64, 64));
    icono->setStyleSheet(u"background: white; border-radius: 8px; padding: 4px;"_s);
    auto* programa = Blanca(new QLabel(t.programa, this), u"lblPrograma"_s, 20);
    auto* fecha = Blanca(new QLabel(t.fecha, this), u"lblFecha"_s, 10);
    auto* enlace = Blanca(new EtiquetaPulsable(t.enlace, this), u"lblLinkKestrova"_s, 10);
    enlace->setCursor(Qt::PointingHandCursor);
    enlace->setToolTip(t.tooltipEnlace);
    // The dialog is the connection's context, so the connection ends when the dialog is destroyed.
    connect(enlace, &EtiquetaPulsable::Pulsada, this, [this] { AbrirWeb(plataforma_); });

    auto* capa = new QVBoxLayout;
    capa->addStretch(1);
    capa->addWidget(icono, 0, Qt::AlignHCenter);
    capa->addWidget(programa);
    capa->addWidget(fecha);
    capa->addStretch(1);
    capa->addWidget(enlace);
    Montar(capa);

    // Seeded here, before showEvent builds the field from this random source.
    aleatorio_.SembrarReloj();
    reloj_.setInterval(kIntervaloMs);
    // Each tick, every kIntervaloMs (15 ms), steps the field and schedules a repaint; it needs
    // campo_ to exist, which showEvent ensures by creating it before starting the timer.
    connect(&reloj_, &QTimer::timeout, this, [this] {
        campo_->Avanzar();
        update();
    });
}

void frmAcercaDe::showEvent(QShowEvent* evento) {
    DialogoModal::showEvent(evento);
    // The window has its size from its layout now: the star field fills it.
    if (!campo_) campo_ = std::make_unique<CampoEstrellas>(width(), height(), aleatorio_);
    reloj_.start();
}

void frmAcercaDe::hideEvent(QHideEvent* evento) {
    reloj_.stop();
    DialogoModal::hideEvent(evento);
}

void frmAcercaDe::done(int resultado) {
    reloj_.stop();  // no step and no drawing once the window is closing
    DialogoModal::done(resultado);
}

void frmAcercaDe::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    // Before the first show there is no field and only the black fill is painted; each star is a
    // white circle of radius e.s centred at (e.x, e.y).
    if (campo_)
        for (const Estrella& e : campo_->Estrellas())
            pintor.drawEllipse(QPointF(e.x, e.y), e.s, e.s);
    // Counts every paint, with stars or without, for Dibujos().
    ++dibujos_;
}

}  // namespace zorvandia
