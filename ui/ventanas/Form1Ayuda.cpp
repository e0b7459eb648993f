// Form1: help, in the program's language: the manual (imgAyuda, menuManual),
// the web site (menuWeb), the version check (menuComprobarVersion), the about
// box (menuAcercade) and the author window (Alt + right button on cmdAlazar).
#include <QMouseEvent>
#include <QPushButton>

#include "ui/Enlaces.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelSeleccion.h"
#include "ui/ventanas/frmAcercaDe.h"
#include "ui/ventanas/frmAutor.h"
#include "ui/ventanas/frmComprobarVersion.h"

namespace zorvandia {

namespace {

// Calls `accion` when the watched widget gets the right button with Alt held.
class FiltroAltDerecho : public QObject {
  public:
    FiltroAltDerecho(QObject* padre, std::function<void()> accion)
        : QObject(padre), accion_(std::move(accion)) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonPress) {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            if (raton->button() == Qt::RightButton && (raton->modifiers() & Qt::AltModifier)) {
                accion_();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    std::function<void()> accion_;
};

}  // namespace

void Form1::ConectarAyuda() {
    AlPulsar(herramientas_->imgAyuda, menus_.menuManual,
             [this] { AbrirAyuda(plataforma_, estado_.Idioma); });
    connect(menus_.menuWeb, &QAction::triggered, this, [this] { AbrirWeb(plataforma_); });
    connect(menus_.menuComprobarVersion, &QAction::triggered, this, [this] {
        frmComprobarVersion ventana(estado_.Idioma, this);
        ventana.exec();
    });
    connect(menus_.menuAcercade, &QAction::triggered, this, [this] {
        frmAcercaDe ventana(estado_.Idioma, plataforma_, this);
        ventana.exec();
    });
    seleccion_->cmdAlazar->installEventFilter(new FiltroAltDerecho(this, [this] {
        frmAutor ventana(estado_.Idioma, this);
        ventana.exec();
    }));
}

}  // namespace zorvandia
