// The language of every text. The state holds it as this type; numbers and
// codes from outside (the saved setting, the command line's "es", "en", "fr",
// "pt", "de") become a language through the functions below, one each way, so
// that a bad value falls back the same everywhere.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zorvandia {

// 1 Spanish and 2 English are the numbers the program has always saved; the
// languages added later follow them.
enum class Idioma : int16_t { Espanol = 1, Ingles = 2, Frances = 3, Portugues = 4, Aleman = 5 };

// Every language, in the order menus and help list them.
inline constexpr std::array<Idioma, 5> kIdiomas{Idioma::Espanol, Idioma::Ingles, Idioma::Frances,
                                                Idioma::Portugues, Idioma::Aleman};

// The language's place in kIdiomas (0 for a value outside it).
constexpr std::size_t IndiceIdioma(Idioma idioma) {
    for (std::size_t i = 0; i < kIdiomas.size(); ++i)
        if (kIdiomas[i] == idioma) return i;
    return 0;
}

// Spanish is the language the texts are written in; every other one is a
// translation of it.
constexpr bool EsEspanol(Idioma idioma) {
    return idioma == Idioma::Espanol;
}

// The language's number as the settings store it (1 Spanish … 5 German).
constexpr int NumeroIdioma(Idioma idioma) {
    return static_cast<int>(idioma);
}

// The language of a stored number; nothing outside 1..5.
std::optional<Idioma> IdiomaDeNumero(int numero);

// The command line's code: "es", "en", "fr", "pt" or "de".
QString CodigoIdioma(Idioma idioma);

// A code into the language; nothing for any other text.
std::optional<Idioma> IdiomaDeCodigo(QStringView codigo);

// Every code, as a refusal lists them: "es, en, fr, pt, de".
QString CodigosIdiomas();

// The language's name in that language ("Español", "English", "Français",
// "Português", "Deutsch"), as the language menu lists it.
QString NombrePropioIdioma(Idioma idioma);

}  // namespace zorvandia
