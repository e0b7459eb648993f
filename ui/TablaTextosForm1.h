// The main window's captions and tooltips, as data: one row per control
// (objectName) and property with its Spanish source, read in any language
// through the translations. The window applies them on a change
// of language; three controls start with a designed Spanish text of their own.
#pragma once

#include <vector>

#include "core/TextoControl.h"

namespace zorvandia {

const std::vector<TextoControl>& TextosPrincipal();

// The Spanish texts the main window shows at start-up where they differ from
// the table (they take the table's text after the first change of language).
const std::vector<TextoControl>& TextosPrincipalIniciales();

}  // namespace zorvandia
