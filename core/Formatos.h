// Number formats shown to the user, with an explicit locale: the application
// passes the user's locale, tests a fixed one.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "core/Idioma.h"

namespace zorvandia {

inline constexpr int kPrecioApuesta = 2;  // euros a bet

// "#,#,0": whole number with grouped thousands ("0" for zero).
QString FormatoEntero(int64_t valor, const QLocale& locale);
// "0.00": two decimals, the locale's decimal separator, no grouping.
QString FormatoDecimal(double valor, const QLocale& locale);
// parte / total as a percentage rounded to two decimals, without trailing
// zeros or a bare decimal point: "12.5", "100" (no "%" sign).
QString FormatoPorcentaje(int64_t parte, int64_t total, const QLocale& locale);
// "00": a number or star with two digits ("07", "42").
QString DosCifras(int valor);
// Price of a number of bets: 2 x count as "0.00" followed by " Euros" in
// Spanish and English; in the other languages the locale's own form of a sum
// of euros ("1 234,00 €", "1.234,00 €").
QString FormatoPrecio(int64_t apuestas, const QLocale& locale, Idioma idioma = Idioma::Espanol);

// The locale numbers are written in while the program speaks a language: the
// user's own in Spanish and English (as the program always did); in the other
// languages the user's when it is of that language ("fr_BE" for French),
// otherwise the language's main country's.
QLocale LocaleDelIdioma(Idioma idioma, const QLocale& usuario);

}  // namespace zorvandia
