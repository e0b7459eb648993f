// The bet listing of the final system (GuardarApuestas): mode 1 saves it to a
// file the user chooses (Msj::ErrorGuardarReduccion on failure), mode 2 writes it to
// "ZORVAN_APUESTAS.txt" in the program's folder and opens it in the text editor
// (Msj::ErrorBlocDeNotas on failure). One bet a line, "01 02 03 04 05 06 07" with CR LF,
// which the ASCII import reads back, streamed by ListadoApuestas (memory does
// not grow with the number of bets); a failed write leaves the old file whole.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DialogosFichero.h"

namespace zorvandia {

inline constexpr char16_t kFicheroApuestas[] = u"ZORVAN_APUESTAS.txt";

enum ModoGuardarApuestas { kGuardarEnFichero = 1, kVerEnEditor = 2 };

// `reducidas` is the reduced count shown (txtApuestasReducidas): 0 gives
// Msj::SinApuestasGeneradas. Returns true when the bets were written (and opened, mode 2).
bool GuardarApuestas(int modo, int64_t reducidas, const Estado& estado, DialogosFichero& dialogos,
                     Plataforma& plataforma);

}  // namespace zorvandia
