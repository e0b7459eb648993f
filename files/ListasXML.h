// The list forms shared by the BASE file and the text reports: the indexes set
// in a flag table joined by a separator, the seven flags of a figures table,
// the splitting of a list attribute and the escaping of attribute values.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/ConfiguracionFiltros.h"

namespace zorvandia {

// The indexes desde..hasta whose flag is 1 in `tabla`, ascending, each followed
// by `separador` except the last (or each one when `alFinal`).
template <typename Tabla>
QString ListaIndices(const Tabla& tabla, int desde, int hasta,
                     const QString& separador = QStringLiteral(","), bool alFinal = false) {
    QString texto;
    for (int i = desde; i <= hasta; ++i) {
        if (tabla[i] != 1) continue;
        if (!texto.isEmpty() && !alFinal) texto += separador;
        texto += QString::number(i);
        if (alFinal) texto += separador;
    }
    return texto;
}

// The seven values of a figures table (flags 1..7) joined by ",".
QString ListaSieteValores(const Figuras& figuras);

// Splits a list attribute at ",": an empty text has no items; otherwise every
// piece is an item, empty ones included ("1,,2" has three).
QStringList PartirLista(const QString& texto);

// Escapes a value for a single-quoted XML attribute ("&", "<", ">", "'" and the
// line-break characters), so that any text reads back unchanged.
QString EscaparAtributo(const QString& valor);

}  // namespace zorvandia
