// `zorvandia-cli calc`: one calculation without a window, its summary on
// stdout (readable lines or JSON), the program's messages on stderr.
#pragma once

#include "cli/ComandoFicheros.h"
#include "cli/Progreso.h"
#include "cli/SesionCalc.h"
#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoCalc();

// The options of a calculation (calc's, and report's after its word), bound
// to the session and the files read.
TablaOpciones TablaCalc(SesionCalc& sesion, FicherosCli& ficheros);

// Before a prepared session runs: a refusal (imported bets outside
// --numbers), empty when it may run. With the origin from a file the stars go
// in sequence: another star mode asked for is replaced, with a note.
QString PrepararSesion(SesionCalc& sesion, Contexto& c);

// Writes the final bets to --out when it was given: nullopt when written or
// not asked for, otherwise the exit code after saying why.
std::optional<int> GuardarSalida(const SesionCalc& sesion, Contexto& c);

// The exit code of a calculation's end: refusals (Msj::MinimoCincoNumeros, Msj::MinimoDosEstrellas,
// Msj::CeroApuestasTrasFiltrar) are 2.
int CodigoSalida(FinCalculo fin);

// Runs the calculation of an already prepared session (no parsing, no
// summary), drawing its progress on `progreso` when given. Returns the result,
// the seconds it took and the cycles run.
ResultadoCalculo CalcularSesion(SesionCalc& sesion, double& segundos, double& ciclos,
                                LineaProgreso* progreso = nullptr);

}  // namespace zorvandia::cli
