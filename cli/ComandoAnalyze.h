// `zorvandia-cli analyze --bets FILE`: the frequencies of the numbers, the
// stars and the pairs of stars in a bet file, as the analysis window counts them.
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoAnalyze();

}  // namespace zorvandia::cli
