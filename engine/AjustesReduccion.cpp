/*
 * Turns the option texts typed in the main window into reduction settings, writing corrected texts
 * back into the options, and gives the list text of each guarantee.
 */
#include "engine/AjustesReduccion.h"

#include <algorithm>
#include <limits>

namespace zorvandia {

namespace {

// The whole-number value of a text of digits; nullopt-like -1 when empty or
// not a number. Values too large for 64 bits read as the largest value.
int64_t ValorEntero(const QString& texto) {
    // Surrounding spaces are ignored. "-5" parses as -5, which callers reject, while "5a" falls
    // through and gives -1.
    if (texto.trimmed().isEmpty()) return -1;
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (ok) return v;
    const QString t = texto.trimmed();
    const bool soloDigitos = std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    // toLongLong also fails on overflow, so an all-digit text that failed is too large and reads
    // as the maximum.
    return soloDigitos ? std::numeric_limits<int64_t>::max() : -1;
}

}  // namespace

AjustesReduccion LeerAjustesReduccion(OpcionesReduccionTexto& o) {
    int64_t porcentaje = ValorEntero(o.porcentaje);
    if (porcentaje < 0 || porcentaje > 100) {
        o.porcentaje = QStringLiteral("100");
        porcentaje = 100;
    }
    int64_t columnas = ValorEntero(o.nColumnas);
    if (columnas < 1) {
        o.nColumnas = QStringLiteral("1");
        columnas = 1;
    }
    AjustesReduccion a;
    // A type of -1 (nothing selected) clamps to 0, so no selection reads as 5 (n).
    a.TipoReduccion = static_cast<int16_t>(std::clamp<int>(o.tipo, 0, 3));
    a.Porcentaje = static_cast<int16_t>(porcentaje);
    // A huge bet count is left as typed but capped at the int32 maximum here.
    a.NumApuestasObjetivo =
        static_cast<int32_t>(std::min<int64_t>(columnas, std::numeric_limits<int32_t>::max()));
    a.ModoNumApuestas = o.modoNumApuestas;
    a.CiclosActivados = o.ciclos;
    a.Aleatorio = o.aleatorio;
    return a;
}

QString TextoGarantia(int16_t tipo) {
    switch (tipo) {
        case kGarantia4:
            return QStringLiteral("4 (n-1)");
        case kGarantia3:
            return QStringLiteral("3 (n-2)");
        case kGarantia2:
            return QStringLiteral("2 (n-3)");
        default:
            return QStringLiteral("5 (n)");
    }
}

}  // namespace zorvandia
