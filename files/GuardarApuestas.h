// The bet listing of the final system (GuardarApuestas): mode 1 saves it to a
// file the user chooses (Msj::ErrorGuardarReduccion on failure), mode 2 writes it to
// "ZORVAN_APUESTAS.txt" in the program's folder and opens it in the text editor
// (Msj::ErrorBlocDeNotas on failure). One bet a line, "01 02 03 04 05 06 07" with CR LF,
// which the ASCII import reads back, streamed by ListadoApuestas (memory does
// not grow with the number of bets); a failed write leaves the old file whole.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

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

// Every save of bets or of a table the user asked for ends here: when
// `escrito` is false, Msj::ErrorGuardarReduccion with the reason `error`.
// Returns `escrito`.
bool AvisarSiNoGuardado(bool escrito, const QString& error, Idioma idioma, Plataforma& plataforma);

// The listing with stars written to `ruta`, replaced safely (CR LF), or
// Msj::ErrorGuardarReduccion with the reason. True when written.
bool GuardarApuestasEn(const QString& ruta, const std::vector<uint8_t>& apuestas, Idioma idioma,
                       Plataforma& plataforma);

}  // namespace zorvandia
