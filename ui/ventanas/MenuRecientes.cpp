/*
 * Keeps a menu's recent-file items just above a given item. The constructor inserts a hidden
 * separator there, and each Mostrar call deletes the previous items and inserts one per path
 * before it. Triggering an item emits Elegido with that item's path.
 */
#include "ui/ventanas/MenuRecientes.h"

#include "core/NombreIndexado.h"
#include "ui/FicherosRecientes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

MenuRecientes::MenuRecientes(QMenu* menu, QAction* antes, QObject* padre)
    : QObject(padre), menu_(menu), separador_(menu->insertSeparator(antes)) {
    separador_->setVisible(false);
}

void MenuRecientes::Mostrar(const QStringList& rutas) {
    // The old actions are deleted, not just removed, so repeated calls do not pile up items.
    qDeleteAll(elementos_);
    elementos_.clear();
    for (int i = 0; i < rutas.size(); ++i) {
        auto* a = new QAction(TextoReciente(i, rutas[i]), menu_);
        a->setObjectName(NombreIndexado(u"menuReciente"_s, i));
        a->setToolTip(rutas[i]);
        connect(a, &QAction::triggered, this, [this, ruta = rutas[i]] { Q_EMIT Elegido(ruta); });
        // Inserting each item before the separator keeps rutas[0] at the top.
        menu_->insertAction(separador_, a);
        elementos_ << a;
    }
    separador_->setVisible(!rutas.isEmpty());
}

}  // namespace zorvandia
