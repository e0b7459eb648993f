// The setting files on the command line: `--base FILE.xml` loads a BASE file
// (numbers, stars, filters with their switches, reduction options) and
// `--ascii FILE` starts from an imported system as the main window's
// "Desde fichero" does. Both are read where they appear among the options, so
// options given after them override what they set. The program's messages go
// to stderr in the run's language; the import's star question is answered Yes.
#pragma once

#include <QString>

#include "cli/Opciones.h"
#include "cli/SesionCalc.h"
#include "files/ImportarASCII.h"
#include "files/VistaBase.h"

namespace zorvandia::cli {

// What the reports need to know about the files read.
struct FicherosCli {
    QString ficheroBASE = QString::fromUtf16(kBaseSinGuardar);  // name of the BASE file
    QString rutaASCII;                                          // path of the imported ASCII file
    bool baseLeida = false;
    ContadoresASCII contadores;
};

// The options --base and --ascii. A BASE file with error lines, or an import
// that keeps no bet, refuses the input.
TablaOpciones OpcionesFicheros(SesionCalc& sesion, FicherosCli& ficheros);

// The main window's view of a command-line setting (for the BASE reader and the reports).
VistaBase VistaDeEntrada(const EntradaCalculo& entrada, const FicherosCli& ficheros);

// With an imported system, every number of its bets must stay marked (a
// --numbers after --ascii may unmark some): the refusal's text, or empty.
QString ImportadasFueraDeNumeros(const SesionCalc& sesion);

}  // namespace zorvandia::cli
