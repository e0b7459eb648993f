// Form1: the Help menu and image wired to the help controller: the manual,
// the web site, the version check, the about box, and the author window
// (Alt + right button on cmdAlazar).
#include <QMouseEvent>
#include <QPushButton>

#include "ui/ventanas/ControladorAyuda.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelSeleccion.h"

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
    ControladorAyuda* a = ayuda_.get();
    AlPulsar(herramientas_->imgAyuda, menus_.menuManual, [a] { a->AbrirManual(); });
    connect(menus_.menuWeb, &QAction::triggered, this, [a] { a->AbrirWeb(); });
    connect(menus_.menuComprobarVersion, &QAction::triggered, this, [a] { a->ComprobarVersion(); });
    connect(menus_.menuAcercade, &QAction::triggered, this, [a] { a->AcercaDe(); });
    seleccion_->cmdAlazar->installEventFilter(new FiltroAltDerecho(this, [a] { a->Autor(); }));
}

}  // namespace zorvandia
