// `zorvandia-cli own-system`: translates a stored system (a bet file) onto
// target numbers and stars given as lists or taken from a BASE file, by the
// default order or by chosen source:target pairs; the window's refusals
// (messages 32 to 37) exit 2.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace zorvandia::cli {

int EjecutarSistemaPropio(const QStringList& args, QTextStream& out, QTextStream& err);
QString AyudaSistemaPropio();

}  // namespace zorvandia::cli
