// Frequencies of the numbers and stars in a final system: the counts, the two
// views (count, or percentage of the bets), the star pairs (55 in the 11-star
// game, 66 in the 12-star one) and the text of the analysis file opened in the
// text editor.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/Juego.h"
#include "core/Plataforma.h"

namespace zorvandia {

inline constexpr auto kFicheroAnalisis = "ZORVAN_ANALISIS.txt";

struct Frecuencias {
    int32_t apuestas = 0;
    std::array<int32_t, kMaxNumeros> numeros{};  // entry i: number i+1
    // Entry i: star i+1, one entry per star of the game being played.
    std::vector<int32_t> estrellas = std::vector<int32_t>(static_cast<size_t>(NumEstrellas()));
    std::array<int32_t, kMaxParesEstrellas> parejas{};  // pairs in order 01-02 ... 10-11 (11-12)
};

// Counts the first `apuestas` bets (rows of final bets); stars outside the
// game's (none given) count nowhere.
Frecuencias ContarFrecuencias(const std::vector<uint8_t>& finales, int32_t apuestas);

// The two stars (ascending) of pair p (0-based, in the order 01-02 ...).
std::array<int, 2> ParejaEstrellas(int p);

// A value label's text: empty for 0; the count, or count x 100 / bets rounded
// to 2 decimals without trailing zeros, in the locale, followed by " %".
QString TextoFrecuencia(int32_t cuenta, int32_t apuestas, bool porcentaje, const QLocale& locale);

// The pair list: " 1. 01 - 02: 0", one line each, CR LF between lines.
QString TextoParejas(const Frecuencias& f);

// The analysis file: every number and star with its count and percentage,
// then the same sorted from the most to the least frequent, then the pairs.
QString TextoAnalisis(const Frecuencias& f, Idioma idioma, const QLocale& locale);

// Writes the analysis file in the program's folder and opens it in the editor
// (Msj::ErrorBlocDeNotas on failure).
bool VerAnalisis(const Frecuencias& f, Idioma idioma, const QLocale& locale,
                 Plataforma& plataforma);

}  // namespace zorvandia
