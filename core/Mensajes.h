// The numbered message catalogue (1..70) in Spanish and English, and the
// language rule: Idioma 1 is Spanish, any other value English.
#pragma once

#include <QString>
#include <cstdint>

namespace zorvandia {

inline constexpr int16_t kEspanol = 1;
inline constexpr int16_t kIngles = 2;

inline bool EsEspanol(int16_t idioma) {
    return idioma == kEspanol;
}

// Catalogue entry n in the given language; "ERROR 1" outside 1..70.
QString Mensaje(int16_t n, int16_t idioma);

// Picks the Spanish or the English text by the language rule (by value: the
// arguments are often temporaries).
inline QString Texto(int16_t idioma, const QString& es, const QString& en) {
    return EsEspanol(idioma) ? es : en;
}

// A value from outside (a piece of a file, an option) as a message may echo
// it: control characters (NUL, line ends, escapes) become '?' and a value
// longer than `maximo` characters is cut, ending in "…".
QString ValorLegible(QStringView valor, qsizetype maximo = 40);

// The title shown while a long step runs: "Analizando ..." / "Generating ...".
inline QString TextoAnalizando(int16_t idioma) {
    return Texto(idioma, QStringLiteral("Analizando ..."), QStringLiteral("Generating ..."));
}

}  // namespace zorvandia
