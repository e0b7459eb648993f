/*
 * Shows the slips of a job one page at a time and lets the user step through them. Mostrar stores
 * the job and the planned slips and keeps the page in range. IrA moves within the pages, and
 * Pintar redraws. Pintar builds a fixed-scale image for Imagen() and hands the canvas a drawing
 * function, so the canvas renders the slip again at its own size on each paint. Pintar also
 * updates the caption and the arrow buttons.
 */
#include "print/ventanas/PanelVistaPrevia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "print/GeometriaBoleto.h"
#include "print/VistaPreviaBoleto.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The slip's picture, drawn as large as the panel lets it (keeping its
// proportions) and at least at the built-in slip's size at kPxPorTwip.
class LienzoVistaPrevia : public QFrame {
  public:
    explicit LienzoVistaPrevia(QWidget* padre) : QFrame(padre) {
        setObjectName(u"imgVistaPrevia"_s);
        setFrameShape(QFrame::Box);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    void Mostrar(std::function<QImage(double)> dibujar) {
        dibujar_ = std::move(dibujar);
        update();
    }
    // The built-in slip at kPxPorTwip plus the frame on both sides; the minimum hint is the same,
    // so the layout never shrinks the canvas below it.
    QSize sizeHint() const override {
        const int marco = 2 * frameWidth();
        return {qRound(kAnchoBoleto * PanelVistaPrevia::kPxPorTwip) + marco,
                qRound(kAltoBoleto * PanelVistaPrevia::kPxPorTwip) + marco};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    // The scale is the smaller of the width and height ratios, so the whole slip fits and the
    // other side is centred with room to spare. It is multiplied by the device pixel ratio so the
    // image is drawn at the screen's real resolution. The image's ratio is then set back to place
    // it in logical pixels.
    void paintEvent(QPaintEvent* evento) override {
        QFrame::paintEvent(evento);
        if (!dibujar_) return;
        const QRect sitio = contentsRect();
        // Twips to pixels so that the built-in slip fills the room.
        const double escala =
            std::min(sitio.width() / double(kAnchoBoleto), sitio.height() / double(kAltoBoleto));
        const qreal dpr = devicePixelRatioF();
        QImage imagen = dibujar_(escala * dpr);
        // A null image, such as one of zero size, leaves only the frame.
        if (imagen.isNull()) return;
        imagen.setDevicePixelRatio(dpr);
        const QSizeF tamano = imagen.deviceIndependentSize();
        QPainter pintor(this);
        pintor.drawImage(QPointF(sitio.x() + (sitio.width() - tamano.width()) / 2,
                                 sitio.y() + (sitio.height() - tamano.height()) / 2),
                         imagen);
    }

  private:
    std::function<QImage(double)> dibujar_;
};

}  // namespace

PanelVistaPrevia::PanelVistaPrevia(Idioma idioma, QWidget* padre)
    : QWidget(padre), idioma_(idioma), trabajo_{} {
    setObjectName(u"picVistaPrevia"_s);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(CrearTitulo(this, u"lblTitVistaPrevia"_s));
    imgVistaPrevia_ = new LienzoVistaPrevia(this);
    columna->addWidget(imgVistaPrevia_, 1);
    auto* fila = new QHBoxLayout;
    cmdAnterior_ = Nombrado(new QToolButton(this), u"cmdVistaAnterior"_s);
    cmdAnterior_->setArrowType(Qt::LeftArrow);
    cmdSiguiente_ = Nombrado(new QToolButton(this), u"cmdVistaSiguiente"_s);
    cmdSiguiente_->setArrowType(Qt::RightArrow);
    lblPaginaVista_ = CrearEtiqueta(this, u"lblPaginaVista"_s);
    lblPaginaVista_->setAlignment(Qt::AlignCenter);
    fila->addWidget(cmdAnterior_);
    fila->addWidget(lblPaginaVista_, 1);
    fila->addWidget(cmdSiguiente_);
    columna->addLayout(fila);
    connect(cmdAnterior_, &QToolButton::clicked, this, [this] { IrA(pagina_ - 1); });
    connect(cmdSiguiente_, &QToolButton::clicked, this, [this] { IrA(pagina_ + 1); });
    Pintar();
}

void PanelVistaPrevia::Mostrar(const TrabajoBoletos& trabajo,
                               std::vector<BoletoPlanificado> boletos) {
    trabajo_ = trabajo;
    boletos_ = std::move(boletos);
    // A page past the new end moves to the last page, and an empty list gives page 0.
    pagina_ = std::clamp(pagina_, 0, std::max(Paginas() - 1, 0));
    Pintar();
}

void PanelVistaPrevia::IrA(int pagina) {
    // Out-of-range pages are ignored, so a click at either end changes nothing.
    if (pagina < 0 || pagina >= Paginas()) return;
    pagina_ = pagina;
    Pintar();
}

void PanelVistaPrevia::Pintar() {
    // False only when there are no slips, since Mostrar keeps pagina_ below Paginas() otherwise.
    const bool hay = pagina_ < Paginas();
    // A larger slip than the built-in ones is shrunk to the picture's room.
    auto dibujar = [this](double pxPorTwip) {
        const PlantillaBoleto& plantilla = *trabajo_.aspecto.modelo;
        const double escala = std::min({pxPorTwip, pxPorTwip * kAnchoBoleto / plantilla.ancho,
                                        pxPorTwip * kAltoBoleto / plantilla.alto});
        return ImagenVistaPrevia(trabajo_, boletos_[static_cast<size_t>(pagina_)], escala);
    };
    // Imagen() always holds the page at kPxPorTwip or less, whatever size the canvas has.
    imagen_ = hay ? dibujar(kPxPorTwip) : QImage();
    static_cast<LienzoVistaPrevia*>(imgVistaPrevia_)
        ->Mostrar(hay ? dibujar : std::function<QImage(double)>{});
    lblPaginaVista_->setText(TextoPaginaVista(
        pagina_, Paginas(), hay ? boletos_[static_cast<size_t>(pagina_)].numero : 0, idioma_));
    cmdAnterior_->setEnabled(pagina_ > 0);
    cmdSiguiente_->setEnabled(pagina_ + 1 < Paginas());
}

}  // namespace zorvandia
