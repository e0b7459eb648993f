// `zorvandia-cli check --bets FILE (--winning "N,N,N,N,N+S,S" | --draws FILE)`:
// scores a bet file against a winning combination (the checker's summary) or
// against a file of past draws (the back-test table).
#pragma once

#include <array>
#include <cstdint>

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoCheck();

// Parses "N,N,N,N,N+S,S" (or "" for nothing marked) into the marks of the
// checker's grid and reads them as the checker does. Returns 1 when scoring
// may run, 0 for a count refused with message 62, -1 for a value that is not a
// number of 1..50 (numbers) or 1..11 (stars).
int LeerGanadora(const QString& texto, std::array<uint8_t, 7>& ganadora);

}  // namespace zorvandia::cli
