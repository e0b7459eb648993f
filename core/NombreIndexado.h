// The objectName of element i of a control array, "prefijo(i)": the one
// naming rule shared by every window and by the logic that lists controls.
#pragma once

#include <QString>

namespace zorvandia {

inline QString NombreIndexado(const QString& prefijo, int i) {
    return prefijo + u'(' + QString::number(i) + u')';
}

}  // namespace zorvandia
