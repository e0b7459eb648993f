// `zorvandia-cli guarantees`: the guarantees tool without a window. The final
// system comes from a bet file (only the numbers count); the reference set is
// the total system of --numbers at --level, or a bet file read as the main
// window's import reads it. Prints the summary text (or one JSON object) and
// can save the cases the final system does not guarantee as bet lines.
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoGarantias();

}  // namespace zorvandia::cli
