// The recent BASE files in the File menu: one item a file ("&1 base.xml",
// named menuReciente(i), the whole path as tooltip) above the given item,
// set apart by a separator that shows only when the list has files.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QStringList>

namespace zorvandia {

class MenuRecientes : public QObject {
    Q_OBJECT
  public:
    // The items go into `menu` just before `antes`.
    MenuRecientes(QMenu* menu, QAction* antes, QObject* padre);

    void Mostrar(const QStringList& rutas);

  Q_SIGNALS:
    void Elegido(const QString& ruta);

  private:
    QMenu* menu_;
    QAction* separador_;
    QList<QAction*> elementos_;
};

}  // namespace zorvandia
