// Form1: what a desktop program offers around the described window. The keys
// of the shortcut table are set on the menus (MenusForm1); here the File
// menu's recent BASE files, the caption with the BASE file and its unsaved
// mark, and "Copiar apuestas", the final bets to the clipboard as bet lines.
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

#include "files/AccionesBase.h"
#include "ui/FicherosRecientes.h"
#include "ui/PortapapelesApuestas.h"
#include "ui/TextosForm1.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/MenuRecientes.h"
#include "ui/ventanas/PanelOrigen.h"

namespace zorvandia {

void Form1::ConectarEscritorio() {
    recientes_ = new MenuRecientes(menus_.menuArchivo, menus_.menuSalir, this);
    recientes_->Mostrar(LeerRecientes(QSettings()));
    connect(recientes_, &MenuRecientes::Elegido, this,
            [this](const QString& ruta) { AbrirBaseReciente(ruta); });
    connect(menus_.menuCopiarApuestas, &QAction::triggered, this, [this] {
        const QString lineas =
            LineasApuestasFinales(recuentos_.reducidas.apuestas, estado_, plataforma_);
        if (!lineas.isEmpty()) QGuiApplication::clipboard()->setText(lineas);
    });
}

void Form1::RefrescarTitulo() {
    setWindowTitle(TituloPrincipal(origen_->txtFicheroBASE->toolTip(), estado_.BaseGuardada));
}

void Form1::MarcarSinGuardar() {
    estado_.BaseGuardada = false;
    RefrescarTitulo();
}

void Form1::AnotarReciente(const QString& ruta) {
    QSettings ajustes;
    const QStringList lista = AnadirReciente(LeerRecientes(ajustes), ruta);
    GuardarRecientes(ajustes, lista);
    recientes_->Mostrar(lista);
}

void Form1::AbrirBaseReciente(const QString& ruta) {
    if (!ComprobarReciente(ruta, estado_.Idioma, plataforma_)) {
        QSettings ajustes;
        const QStringList lista = QuitarReciente(LeerRecientes(ajustes), ruta);
        GuardarRecientes(ajustes, lista);
        recientes_->Mostrar(lista);
        return;
    }
    AbrirBaseCon([&](VistaBase& vista) { return AbrirBaseEn(ruta, vista, estado_, plataforma_); });
}

}  // namespace zorvandia
