// `zorvandia-cli algebra sort|add|add-unique|intersect|subtract`: the algebra
// of two bet files without a window, with the window's starting choices
// (fixed stars 1 and 2, ascending order) and the window's refusals (exit 2).
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoAlgebra();

}  // namespace zorvandia::cli
