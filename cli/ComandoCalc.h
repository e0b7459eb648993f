// `zorvandia-cli calc`: one calculation without a window, its summary on
// stdout (readable lines or JSON), the program's messages on stderr.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

#include "cli/OpcionesCalc.h"

namespace zorvandia::cli {

inline constexpr int kSalidaBien = 0;
inline constexpr int kSalidaFallo = 1;
inline constexpr int kSalidaRechazo = 2;

// One JSON object on one line, as every subcommand's --json prints it.
void SacarJson(QTextStream& out, const QJsonObject& j);

// The exit code of a calculation's end: refusals (messages 9, 11, 12) are 2.
int CodigoSalida(FinCalculo fin);

// Parses the options into `sesion` and runs the calculation. Returns the exit code.
int EjecutarCalc(const QStringList& args, SesionCalc& sesion, QTextStream& out, QTextStream& err,
                 const LectorExtra& extra = {});

// Runs the calculation of an already prepared session (no parsing, no summary).
// Returns the result and the seconds it took through `segundos`.
ResultadoCalculo CalcularSesion(SesionCalc& sesion, double& segundos, double& ciclos);

}  // namespace zorvandia::cli
