// The language of every text: Spanish or English. The state holds it as this
// type; numbers and codes from outside (the saved setting, the command
// line's "es"/"en") become a language through the functions below, one each
// way, so that a bad value falls back the same everywhere.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace zorvandia {

// The numbers are the ones the program has always used: 1 Spanish, 2 English.
enum class Idioma : int16_t { Espanol = 1, Ingles = 2 };

// The language rule: Spanish only for Spanish, English for anything else.
constexpr bool EsEspanol(Idioma idioma) {
    return idioma == Idioma::Espanol;
}

// The language's number as the settings store it (1 Spanish, 2 English).
constexpr int NumeroIdioma(Idioma idioma) {
    return static_cast<int>(idioma);
}

// The command line's code: "es" or "en".
QString CodigoIdioma(Idioma idioma);

// "es" or "en" into the language; nothing for any other text.
std::optional<Idioma> IdiomaDeCodigo(QStringView codigo);

}  // namespace zorvandia
