// `zorvandia-cli print`: prints a bet file as lottery slips (one page a slip)
// or the summary page, to an A4 PDF file whose page origin is the paper's
// top-left corner, or to a system printer queue. Runs the print window's
// logic; needs a QGuiApplication (see Aplicacion).
#pragma once

#include "cli/Subcomando.h"

namespace zorvandia::cli {

Subcomando SubcomandoPrint();

}  // namespace zorvandia::cli
