#include "core/Formatos.h"

namespace zorvandia {

QString FormatoEntero(int64_t valor, const QLocale& locale) {
    // Groups every three digits whatever the locale's minimum grouping says:
    // counts of bets always show their thousands.
    const QString digitos = QString::number(valor < 0 ? -valor : valor);
    QString texto;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) texto += locale.groupSeparator();
        texto += digitos[i];
    }
    return valor < 0 ? locale.negativeSign() + texto : texto;
}

QString FormatoDecimal(double valor, const QLocale& locale) {
    QLocale sinGrupos = locale;
    sinGrupos.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return sinGrupos.toString(valor, 'f', 2);
}

QString FormatoPrecio(int64_t apuestas, const QLocale& locale) {
    return FormatoDecimal(static_cast<double>(apuestas) * kPrecioApuesta, locale) +
           QStringLiteral(" Euros");
}

}  // namespace zorvandia
