// The bet listing's line format, written as a stream: one bet a line,
// "01 02 03 04 05 06 07" (or the five numbers alone without stars) with CR LF,
// which the ASCII import reads back. Memory does not grow with the number of
// bets.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace zorvandia {

// How each line ends: CR LF in the program's files, LF on the command line.
enum class FinLinea { CRLF, LF };

// Called with the number of bets written so far, after every block written.
using ProgresoListado = std::function<void(int64_t escritas)>;

// Writes the bets (7 bytes a bet: five numbers, two stars) to the device;
// without stars only the five numbers of each bet. False on a failed write.
bool EscribirListadoApuestas(QIODevice& destino, const std::vector<uint8_t>& apuestas,
                             bool conEstrellas, FinLinea fin = FinLinea::CRLF,
                             const ProgresoListado& progreso = {});

// The listing as text (for the clipboard and the result boxes).
QString TextoListadoApuestas(const std::vector<uint8_t>& apuestas, bool conEstrellas,
                             FinLinea fin = FinLinea::LF);

// Replaces the file at `ruta` with the listing, safely (the old file stays
// whole on failure). False with the reason in `error`.
bool GuardarListadoApuestas(const QString& ruta, const std::vector<uint8_t>& apuestas,
                            bool conEstrellas, QString& error, FinLinea fin = FinLinea::CRLF,
                            const ProgresoListado& progreso = {});

}  // namespace zorvandia
