// The texts made from the subcommands' declarations: the usage with the
// command list, each subcommand's --help, the man page zorvandia-cli(1) and
// the bash completion script.
#pragma once

#include <QString>

#include "cli/Subcomando.h"

namespace zorvandia::cli {

// "usage: zorvandia-cli COMMAND [options]" and one line per subcommand.
QString TextoUso(int16_t idioma);

// The help of one subcommand: usage line, description, its options, the
// common options, the exit codes.
QString TextoAyuda(const Subcomando& s, int16_t idioma);

// The man page (roff, English).
QString PaginaManual();

// The bash completion script for zorvandia-cli.
QString ScriptCompletado();

}  // namespace zorvandia::cli
