// Bet files on the command line: reading one with stars as the checker's
// import does, and writing bets to a file or to stdout. Files get the CR LF
// line ends of the program's windows, stdout the LF of text output.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "cli/Contexto.h"
#include "core/Idioma.h"
#include "files/ListadoApuestas.h"

namespace zorvandia::cli {

// Reads a bet file with stars (7 bytes a bet) as the checker's import does;
// the import shows its own messages. Returns the number of bets, 0 on failure.
int32_t LeerApuestasConEstrellas(const QString& ruta, std::vector<uint8_t>& apuestas, Idioma idioma,
                                 PlataformaCli& plataforma);

// The bets (7-byte rows) in the listing's line format to the file `ruta`
// (replaced safely, CR LF) or to stdout (LF) when it is empty; `progreso` gets
// the bets written. The exit code: 0, or 1 after saying why on stderr.
int SacarApuestas(const QString& ruta, const std::vector<uint8_t>& apuestas, bool conEstrellas,
                  Contexto& contexto, const ProgresoListado& progreso = {});

}  // namespace zorvandia::cli
