// `zorvandia-cli generate --numbers LIST --stars S,S --count N`: the random
// bet generator without a window.
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoGenerate();

}  // namespace zorvandia::cli
