/*
 * Finds named children recursively with findChild and throws std::logic_error naming both the
 * missing control and the root. The list form keeps the order of the names and stops at the first
 * missing one.
 */
#include "widgets/ControlPorNombre.h"

#include <stdexcept>

namespace zorvandia {

QObject* ControlPorNombre(const QObject* raiz, const QString& nombre) {
    QObject* o = raiz->findChild<QObject*>(nombre);
    if (!o)
        throw std::logic_error("no control named \"" + nombre.toStdString() + "\" in " +
                               raiz->objectName().toStdString());
    return o;
}

std::vector<QObject*> ControlesPorNombre(const QObject* raiz, const QStringList& nombres) {
    std::vector<QObject*> controles;
    controles.reserve(static_cast<size_t>(nombres.size()));
    for (const QString& nombre : nombres) controles.push_back(ControlPorNombre(raiz, nombre));
    return controles;
}

}  // namespace zorvandia
