// `zorvandia-cli version [--site URL]`: the version check of the program
// without a window. Prints the state text and the news (or, with --json, one
// object with the current and latest labels, whether a newer version exists
// and the news). Exit 0 when the check ran, 1 with the failure text on stderr
// when the request or the file failed, 2 on bad options.
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoVersion();

}  // namespace zorvandia::cli
