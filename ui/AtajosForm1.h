// The main window's keyboard shortcuts, one table: each menu item (by its
// objectName) and its key. The menus show the keys beside their items; the
// keys do what the items do. Modal windows keep their own Escape rules.
#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

namespace zorvandia {

struct AtajoMenu {
    QString accion;  // the menu item's objectName
    QKeySequence tecla;
};

const std::vector<AtajoMenu>& AtajosPrincipal();

}  // namespace zorvandia
