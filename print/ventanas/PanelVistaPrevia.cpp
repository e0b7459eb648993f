#include "print/ventanas/PanelVistaPrevia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "print/VistaPreviaBoleto.h"
#include "widgets/Controles.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

PanelVistaPrevia::PanelVistaPrevia(Idioma idioma, QWidget* padre)
    : QWidget(padre), idioma_(idioma), trabajo_{} {
    setObjectName(u"picVistaPrevia"_s);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(CrearTitulo(this, u"lblTitVistaPrevia"_s));
    imgVistaPrevia_ = CrearEtiqueta(this, u"imgVistaPrevia"_s);
    imgVistaPrevia_->setFixedSize(static_cast<int>(kAnchoBoleto * kPxPorTwip) + 2,
                                  static_cast<int>(kAltoBoleto * kPxPorTwip) + 2);
    imgVistaPrevia_->setFrameShape(QFrame::Box);
    imgVistaPrevia_->setAlignment(Qt::AlignCenter);
    columna->addWidget(imgVistaPrevia_);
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
    columna->addStretch();
    connect(cmdAnterior_, &QToolButton::clicked, this, [this] { IrA(pagina_ - 1); });
    connect(cmdSiguiente_, &QToolButton::clicked, this, [this] { IrA(pagina_ + 1); });
    Pintar();
}

void PanelVistaPrevia::Mostrar(const TrabajoBoletos& trabajo,
                               std::vector<BoletoPlanificado> boletos) {
    trabajo_ = trabajo;
    boletos_ = std::move(boletos);
    pagina_ = std::clamp(pagina_, 0, std::max(Paginas() - 1, 0));
    Pintar();
}

void PanelVistaPrevia::IrA(int pagina) {
    if (pagina < 0 || pagina >= Paginas()) return;
    pagina_ = pagina;
    Pintar();
}

void PanelVistaPrevia::Pintar() {
    const bool hay = pagina_ < Paginas();
    // A larger slip than the built-in ones is shrunk to the panel's picture.
    const PlantillaBoleto& plantilla = *trabajo_.aspecto.modelo;
    const double escala = std::min({kPxPorTwip, kPxPorTwip * kAnchoBoleto / plantilla.ancho,
                                    kPxPorTwip * kAltoBoleto / plantilla.alto});
    imagen_ = hay ? ImagenVistaPrevia(trabajo_, boletos_[static_cast<size_t>(pagina_)], escala)
                  : QImage();
    imgVistaPrevia_->setPixmap(hay ? QPixmap::fromImage(imagen_) : QPixmap());
    lblPaginaVista_->setText(TextoPaginaVista(
        pagina_, Paginas(), hay ? boletos_[static_cast<size_t>(pagina_)].numero : 0, idioma_));
    cmdAnterior_->setEnabled(pagina_ > 0);
    cmdSiguiente_->setEnabled(pagina_ + 1 < Paginas());
}

}  // namespace zorvandia
