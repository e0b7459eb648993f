// Form1: what a desktop program offers around the described window. The keys
// of the shortcut table are set on the menus (MenusForm1); here the File
// menu's recent BASE files, the caption with the BASE file and its unsaved
// mark, and "Copiar apuestas", the final bets to the clipboard as bet lines
// (both through the files controller), and the BASE file named at start.
#include <QSettings>

#include "ui/FicherosRecientes.h"
#include "ui/TextosForm1.h"
#include "ui/ventanas/ControladorFicheros.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/MenuRecientes.h"
#include "ui/ventanas/PanelOrigen.h"

namespace zorvandia {

void Form1::ConectarEscritorio() {
    recientes_ = new MenuRecientes(menus_.menuArchivo, menus_.menuSalir, this);
    recientes_->Mostrar(LeerRecientes(QSettings()));
    connect(recientes_, &MenuRecientes::Elegido, this,
            [this](const QString& ruta) { ficheros_->AbrirReciente(ruta); });
    connect(menus_.menuCopiarApuestas, &QAction::triggered, this,
            [this] { ficheros_->CopiarApuestas(); });
}

void Form1::AbrirBaseDe(const QString& ruta) {
    ficheros_->AbrirReciente(ruta);
}

void Form1::RefrescarTitulo() {
    setWindowTitle(TituloPrincipal(origen_->txtFicheroBASE->toolTip(), estado_.BaseGuardada));
}

void Form1::MarcarSinGuardar() {
    estado_.BaseGuardada = false;
    RefrescarTitulo();
}

void Form1::MostrarRecientes(const QStringList& rutas) {
    recientes_->Mostrar(rutas);
}

}  // namespace zorvandia
