/*
 * Builds the author window: a black dialog with a picture and a clickable back image that swaps to
 * a highlighted picture while hovered. Entering and leaving the back image switch the highlight
 * through Resaltar, a click calls Volver, and a mouse move that reaches the dialog itself clears
 * the highlight. The highlighted picture lives in a hidden label and is copied from it on each
 * highlight.
 */
#include "ui/ventanas/frmAutor.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"
#include "ui/AcercaDe.h"
#include "widgets/Controles.h"

// The pictures are compiled into the static window library: their resource
// is registered by name, outside any namespace, before the first use.
static void RegistrarImagenesAutor() {
    // C++ initializes a function-local static once, even with concurrent callers, so
    // Q_INIT_RESOURCE runs on the first call only and later calls do nothing.
    static const bool registradas = [] {
        Q_INIT_RESOURCE(acercade);
        return true;
    }();
    (void)registradas;
}

namespace zorvandia {

using namespace Qt::StringLiterals;

frmAutor::frmAutor(zorvandia::Idioma idioma, QWidget* padre) : DialogoModal(idioma, padre) {
    QuitarCierre();
    // Must come before the first ":/acercade/" path below is loaded; an unregistered resource
    // loads as an empty pixmap.
    RegistrarImagenesAutor();
    setObjectName(u"frmAutor"_s);
    // Tracking delivers mouseMoveEvent with no button held, which the highlight reset depends on.
    setMouseTracking(true);
    // The black comes both from the style sheet and from the Window palette colour, which autofill
    // paints.
    setStyleSheet(u"frmAutor { background: black; }"_s);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    const TextosAutor t = TextosDeAutor(idioma);
    setWindowTitle(t.titulo);

    auto* foto = new QLabel(this);
    foto->setObjectName(u"picAutor"_s);
    foto->setPixmap(QIcon(u":/acercade/autor.svg"_s).pixmap(240, 240));
    foto->setToolTip(t.tooltipImagen);

    normal_ = QIcon(u":/acercade/volver.svg"_s).pixmap(48, 48);
    cmdVolver1_ = new QLabel(this);
    cmdVolver1_->setObjectName(NombreIndexado(u"cmdVolver"_s, 1));
    cmdVolver1_->setPixmap(QIcon(u":/acercade/volver-resaltado.svg"_s).pixmap(48, 48));
    cmdVolver1_->hide();
    cmdVolver0_ = new EtiquetaPulsable(this);
    cmdVolver0_->setObjectName(NombreIndexado(u"cmdVolver"_s, 0));
    cmdVolver0_->setToolTip(t.tooltipVolver);
    cmdVolver0_->setCursor(Qt::PointingHandCursor);
    cmdVolver0_->setPixmap(normal_);
    connect(cmdVolver0_, &EtiquetaPulsable::Entrada, this, [this] { Resaltar(true); });
    connect(cmdVolver0_, &EtiquetaPulsable::Salida, this, [this] { Resaltar(false); });
    connect(cmdVolver0_, &EtiquetaPulsable::Pulsada, this, [this] { Volver(); });

    auto* capa = new QVBoxLayout;
    capa->setContentsMargins(24, 24, 24, 16);
    capa->addWidget(foto, 0, Qt::AlignHCenter);
    capa->addWidget(cmdVolver0_, 0, Qt::AlignHCenter);
    Montar(capa);
}

frmAutor::~frmAutor() {
    cmdVolver0_->disconnect(this);
}

void frmAutor::Resaltar(bool resaltado) {
    resaltado_ = resaltado;
    // The highlighted picture is read back from the hidden cmdVolver1_ each time; the normal one
    // comes from normal_.
    cmdVolver0_->setPixmap(resaltado ? cmdVolver1_->pixmap() : normal_);
}

void frmAutor::mouseMoveEvent(QMouseEvent* evento) {
    Resaltar(false);  // the area around the back image shows its normal picture
    DialogoModal::mouseMoveEvent(evento);
}

}  // namespace zorvandia
