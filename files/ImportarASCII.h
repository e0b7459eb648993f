// The import of bets from an ASCII text file, shared by the main window, the
// checker, the algebra and own systems. One bet a line; the first line decides
// the format for the whole file:
//  - compact (no space in the first line): "*", "-", ",", "+" and spaces are
//    removed and fixed two-digit fields are read ("01020304050607",
//    "0102030405*0607", "01,02,03,04,05+06,07");
//  - spaced: "*", "+" and "-" become spaces and the pieces between spaces are
//    the values ("01 02 03 04 05 06 07", "1 2 3 4 5 10 11").
// Lines may end in CR LF, LF or CR; a leading UTF-8 byte-order mark is ignored.
// Lines shorter than 14 characters (10 without stars) are skipped; one less in
// the spaced format, where "1 2 3 4 5 6 7" is a whole bet.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Idioma.h"
#include "core/Juego.h"
#include "core/Plataforma.h"

namespace zorvandia {

// The most bets an import keeps: the 5-number combinations of 50.
inline constexpr int32_t kMaxApuestasImportadas = kCombinacionesJuego;
inline constexpr int kAnchoImportada = kAnchoApuestaFinal;  // columns of the imported matrix

// Counters of the last import (of any window).
struct ContadoresASCII {
    std::array<int32_t, kMaxNumeros + 1> ContadorNumeros{};      // 1..50: bets holding it
    std::array<int32_t, kMaxEstrellas + 1> ContadorEstrellas{};  // 1..11 (1..12): stars stored
    bool FormatoCompacto = false;
    void Vaciar() {
        ContadorNumeros.fill(0);
        ContadorEstrellas.fill(0);
    }
};

// Reads the file into `destino` (kAnchoImportada bytes a bet: five numbers
// ascending, then two stars, 0 and 0 without stars) and fills the counters.
// Returns the number of bets stored, or 0 after any error, with its message
// already shown: Msj::ErrorImportarFichero with the reason for a bad line or an unreadable
// file, Msj::CeroApuestasImportadasFormato when no bet was found, Msj::SoloSePuedenImportar and
// Msj::SufijoApuestas when the limit of 2,118,760 bets is reached (the bets read so far are kept).
// `progreso` gets the count every 8000 bets, followed by Plataforma::Ceder.
int32_t ImportarASCII(const QString& ruta, std::vector<uint8_t>& destino, bool conEstrellas,
                      ContadoresASCII& contadores, Idioma idioma, Plataforma& plataforma,
                      const std::function<void(int32_t)>& progreso = {});

// Receives each bet read (kAnchoImportada bytes, valid during the call), in
// the order of the file.
using ReceptorApuestas = std::function<void(const uint8_t* apuesta)>;

// The same import handing each bet to `receptor` as it is read instead of
// storing it: the caller keeps what it needs. After an error (0 returned) the
// bets already handed over are to be discarded.
int32_t ImportarASCII(const QString& ruta, const ReceptorApuestas& receptor, bool conEstrellas,
                      ContadoresASCII& contadores, Idioma idioma, Plataforma& plataforma,
                      const std::function<void(int32_t)>& progreso = {});

}  // namespace zorvandia
