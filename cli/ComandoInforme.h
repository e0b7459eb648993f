// `zorvandia-cli report summary|eliminated --base FILE.xml [calc options]`:
// runs the calculation of the setting and prints the summary or the
// eliminated-bets report on stdout.
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoInforme();

}  // namespace zorvandia::cli
