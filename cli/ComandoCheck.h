// `zorvandia-cli check --bets FILE (--winning "N,N,N,N,N+S,S" | --draws FILE)`:
// scores a bet file against a winning combination (the checker's summary) or
// against a file of past draws (the back-test table).
#pragma once

#include <array>
#include <cstdint>

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoCheck();

}  // namespace zorvandia::cli
