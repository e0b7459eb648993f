// The checker's winning combination on its grid: reading the marks into the
// 7 positions, the click rule (at most 5 numbers and 2 stars), the random
// winning combination, and the colour of each marked label.
#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Idioma.h"
#include "core/Juego.h"
#include "engine/Estrellas.h"

namespace zorvandia {

// Fills `ganadora` from the marks (numbers ascending at 0-4, stars at 5-6,
// 0 where empty). True when scoring may run: exactly 5 numbers and 2 stars,
// or nothing marked at all.
bool LeerCombinacionGanadora(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                             std::array<uint8_t, kAnchoApuestaFinal>& ganadora);

// A winning combination written as text, "N,N,N,N,N+S,S": exactly five
// different numbers of 1..50 and two different stars of 1..11 (spaces
// allowed), or "none" for nothing marked (every bet then scores 0 + 0).
// Fills `ganadora` as LeerCombinacionGanadora does and returns an empty text;
// anything else returns the reason: Msj::EscrutarCincoYDos for a wrong count, else a
// bad or repeated value (made readable).
QString LeerGanadoraEscrita(const QString& texto, Idioma idioma,
                            std::array<uint8_t, kAnchoApuestaFinal>& ganadora);

// The marks of a stored combination (values outside 1..50 / 1..11 ignored).
void MarcasDeCombinacion(const std::array<uint8_t, kAnchoApuestaFinal>& ganadora,
                         MarcasNumeros& numeros, MarcasEstrellas& estrellas);

// A click on number (star) i (0-based): a marked one is unmarked; an unmarked
// one is marked only while fewer than 5 numbers (2 stars) are marked.
void ClicNumeroGanador(MarcasNumeros& numeros, int i);
void ClicEstrellaGanadora(MarcasEstrellas& estrellas, int i);

// "Al azar": draws 5 different numbers and / or 2 different stars, each part
// only when asked, replacing that part's marks.
void CombinacionAlAzar(bool numeros, bool estrellas, MarcasNumeros& marcasNumeros,
                       MarcasEstrellas& marcasEstrellas, Aleatorio& aleatorio);

// The checker's background colours, painted by the window: light red
// (255, 192, 192), white, grey (224, 224, 224), light yellow (255, 255, 128),
// light green (192, 255, 192).
enum class ColorEscrutar { RojoClaro, Blanco, Gris, Amarillo, Verde };

// Background of a marked grid label: light green when the check set is the
// final system and the main window has the same number (star) marked,
// otherwise light red.
ColorEscrutar ColorMarcaGanadora(bool modoActual, bool marcadoEnPrincipal);

}  // namespace zorvandia
