// Qt's own texts (the standard buttons of message boxes, the file and print
// dialogs) in the program's language: Qt's Spanish translation is installed
// while the program speaks Spanish and removed in English, Qt's own language.
#pragma once

#include <cstdint>

#include "core/Idioma.h"

namespace zorvandia {

// Installs (Spanish) or removes (English) Qt's translation in the running
// application. Returns whether Qt's texts are now in that language: false
// when the Spanish file is missing (Qt then speaks English).
bool AplicarTraduccionQt(Idioma idioma);

}  // namespace zorvandia
