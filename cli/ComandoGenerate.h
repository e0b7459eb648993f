// `zorvandia-cli generate --numbers LIST --stars S,S --count N [--seed X]
// [--out FILE] [--lang es|en] [--json]`: the random generator's draw, with its
// refusals, written in the bet listing's line format.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace zorvandia::cli {

int EjecutarGenerate(const QStringList& args, QTextStream& out, QTextStream& err);

QString AyudaGenerate();

}  // namespace zorvandia::cli
