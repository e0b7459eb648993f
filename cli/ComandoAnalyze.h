// `zorvandia-cli analyze --bets FILE [--lang es|en] [--json]`: the frequency
// of every number and star in a bet file, from most to least frequent too,
// and the 55 star pairs, as the analysis window counts them.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace zorvandia::cli {

int EjecutarAnalyze(const QStringList& args, QTextStream& out, QTextStream& err);

QString AyudaAnalyze();

}  // namespace zorvandia::cli
