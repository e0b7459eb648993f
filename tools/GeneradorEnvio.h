// Sending the generated bets to the main window as its imported system: the
// bets are saved as a bet file in the program's folder and imported exactly as
// the main window's "Desde fichero" imports a file the user chose.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DesdeFichero.h"

namespace zorvandia {

inline constexpr auto kFicheroGeneradas = "ZORVAN_GENERADAS.txt";

// Asks Msj::ImportadoSeBorrara first when a file is already imported (No: nothing changes,
// and the result says nothing was chosen). Then writes the bets (7 bytes a
// bet) and imports them; a failed write shows Msj::ErrorGuardarReduccion and imports nothing.
ResultadoDesdeFichero EnviarAlPrincipal(const std::vector<uint8_t>& apuestas, Estado& estado,
                                        VistaBase& vista, ContadoresASCII& contadores,
                                        Plataforma& plataforma, ObservadorImportacion& observador);

// Asks for a file name (save dialog, bet-file filters) and saves the bets in
// the listing's line format. Cancel: false, nothing written; a failed write
// shows Msj::ErrorGuardarReduccion with the reason and keeps any old file whole.
bool GuardarGeneradas(const std::vector<uint8_t>& apuestas, Idioma idioma, Plataforma& plataforma);

}  // namespace zorvandia
