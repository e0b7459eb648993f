// `zorvandia-cli algebra sort|add|add-unique|intersect|subtract`: the algebra
// of two bet files without a window, with the window's starting choices
// (fixed stars 1 and 2, ascending order) and the window's refusals (exit 2).
// Also the pieces own-system shares: the option walk and the output of
// bets to a file or to stdout.
#pragma once

#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <functional>
#include <vector>

namespace zorvandia::cli {

int EjecutarAlgebra(const QStringList& args, QTextStream& out, QTextStream& err);
QString AyudaAlgebra();

// One option of a subcommand: its name, whether a value follows it, and what
// it does (with the value, or an empty text); false refuses the value.
struct Opcion {
    QString nombre;
    bool conValor;
    std::function<bool(const QString&)> aplicar;
};
// Reads the arguments in order against the options; an error text (unknown
// option, missing or refused value), empty on success.
QString RecorrerOpciones(const QStringList& args, const std::vector<Opcion>& opciones);

// The bets (7-byte rows) in the listing's line format with LF line ends, to
// the file `ruta` (replaced safely) or to stdout when it is empty. False with
// the reason on stderr, after the name of the subcommand `comando`.
bool SacarApuestas(const QString& comando, const QString& ruta,
                   const std::vector<uint8_t>& apuestas, bool conEstrellas, QTextStream& out,
                   QTextStream& err);

}  // namespace zorvandia::cli
