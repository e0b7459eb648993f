/*
 * Turns counts, decimals, percentages and prices into text in a locale the caller passes.
 * LocaleDelIdioma chooses such a locale from the program's language. FormatoPrecio reuses
 * FormatoDecimal for Spanish and English.
 */
#include "core/Formatos.h"

#include <cmath>

namespace zorvandia {

QString FormatoEntero(int64_t valor, const QLocale& locale) {
    // Groups every three digits whatever the locale's minimum grouping says:
    // counts of bets always show their thousands.
    const QString digitos = QString::number(valor < 0 ? -valor : valor);
    QString texto;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it. For
        // 1234567 (seven digits) that is before i=1 and i=4, giving "1,234,567".
        if (i > 0 && (digitos.size() - i) % 3 == 0) texto += locale.groupSeparator();
        texto += digitos[i];
    }
    // The digits of the absolute value are grouped first, and the locale's minus sign is put in
    // front afterwards.
    return valor < 0 ? locale.negativeSign() + texto : texto;
}

QString FormatoDecimal(double valor, const QLocale& locale) {
    QLocale sinGrupos = locale;
    // Grouping is switched off, so 1234.5 becomes "1234.50" and not "1,234.50".
    sinGrupos.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return sinGrupos.toString(valor, 'f', 2);
}

QString FormatoPorcentaje(int64_t parte, int64_t total, const QLocale& locale) {
    // Rounding is done on hundredths of a percent. For parte 1 and total 8: 10000/8 = 1250,
    // divided by 100 gives 12.5, shown as "12.50" and then trimmed to "12.5". For 8 of 8, "100.00"
    // becomes "100".
    const double valor =
        std::round(static_cast<double>(parte) * 10000.0 / static_cast<double>(total)) / 100.0;
    QString cifra = locale.toString(valor, 'f', 2);
    const QString coma = locale.decimalPoint();
    while (cifra.endsWith(u'0')) cifra.chop(1);
    if (cifra.endsWith(coma)) cifra.chop(coma.size());
    return cifra;
}

QString FormatoPrecio(int64_t apuestas, const QLocale& locale, Idioma idioma) {
    const double euros = static_cast<double>(apuestas) * kPrecioApuesta;
    if (idioma == Idioma::Espanol || idioma == Idioma::Ingles)
        return FormatoDecimal(euros, locale) + QStringLiteral(" Euros");
    return locale.toCurrencyString(euros, QStringLiteral("€"), 2);
}

QLocale LocaleDelIdioma(Idioma idioma, const QLocale& usuario) {
    QLocale propio;
    switch (idioma) {
        case Idioma::Espanol:
        case Idioma::Ingles:
            return usuario;
        case Idioma::Frances:
            propio = QLocale(QLocale::French, QLocale::France);
            break;
        case Idioma::Portugues:
            propio = QLocale(QLocale::Portuguese, QLocale::Portugal);
            break;
        case Idioma::Aleman:
            propio = QLocale(QLocale::German, QLocale::Germany);
            break;
    }
    // A user locale of the same language is kept. For example, fr_BE stays fr_BE in French, while
    // an English user locale gives fr_FR.
    return usuario.language() == propio.language() ? usuario : propio;
}

QString DosCifras(int valor) {
    return QString::number(valor).rightJustified(2, u'0');
}

}  // namespace zorvandia
