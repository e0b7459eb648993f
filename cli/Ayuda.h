// The texts made from the subcommands' declarations: the usage with the
// command list, each subcommand's --help, the man page zorvandia-cli(1) and
// the bash completion script.
#pragma once

#include <QString>

#include "cli/Subcomando.h"
#include "core/Idioma.h"

namespace zorvandia::cli {

// "usage: zorvandia-cli COMMAND [options]" and one line per subcommand.
QString TextoUso(Idioma idioma);

// The help of one subcommand: usage line, description, its options, the
// common options, the exit codes.
QString TextoAyuda(const Subcomando& s, Idioma idioma);

// The man page (roff, English).
QString PaginaManual();

// The bash completion script for zorvandia-cli.
QString ScriptCompletado();

}  // namespace zorvandia::cli
