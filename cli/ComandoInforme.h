// `zorvandia-cli report summary|eliminated --base FILE.xml [--ascii FILE]
// [--lang es|en] [calc options]`: runs the calculation of the setting and
// prints the summary or the eliminated-bets report on stdout (LF line ends).
#pragma once

#include <QStringList>
#include <QTextStream>

#include "cli/OpcionesCalc.h"

namespace zorvandia::cli {

int EjecutarInforme(const QStringList& args, SesionCalc& sesion, QTextStream& out,
                    QTextStream& err);

QString AyudaInforme();

}  // namespace zorvandia::cli
