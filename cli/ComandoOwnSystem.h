// `zorvandia-cli own-system --source FILE (--numbers LIST --stars LIST |
// --base FILE.xml)`: translates a system onto other numbers and stars as the
// own-systems window does.
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoSistemaPropio();

}  // namespace zorvandia::cli
