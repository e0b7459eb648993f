// Lookups of the controls that tables register by objectName (texts, the
// controls a calculation switches off). A name no control has throws
// std::logic_error naming it, so a misspelt row stops the window that holds it
// when it is built instead of being skipped.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace zorvandia {

// The child of `raiz` named `nombre`.
QObject* ControlPorNombre(const QObject* raiz, const QString& nombre);

// The children of `raiz` with these names, in the same order.
std::vector<QObject*> ControlesPorNombre(const QObject* raiz, const QStringList& nombres);

}  // namespace zorvandia
