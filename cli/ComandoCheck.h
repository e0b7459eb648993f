// `zorvandia-cli check --bets FILE (--winning "N,N,N,N,N+S,S" | --draws FILE)
// [--lang es|en] [--json]`: scores a bet file against a winning combination
// (the checker's summary) or against a file of past draws (the back-test
// table).
#pragma once

#include <QStringList>
#include <QTextStream>

namespace zorvandia::cli {

int EjecutarCheck(const QStringList& args, QTextStream& out, QTextStream& err);

QString AyudaCheck();

}  // namespace zorvandia::cli
