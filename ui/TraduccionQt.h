// Qt's own texts (the standard buttons of message boxes, the file and print
// dialogs) in the program's language: Qt's translation of that language is
// installed, and none in English, Qt's own language. Numbers follow the
// language too: the default locale becomes the one core/Formatos gives it.
#pragma once

#include <cstdint>

#include "core/Idioma.h"

namespace zorvandia {

// Installs Qt's translation of the language in the running application
// (removing the one of the previous language) and sets the default locale.
// Returns whether Qt's texts are now in that language: false when Qt's file
// for it is missing (Qt then speaks English).
bool AplicarTraduccionQt(Idioma idioma);

}  // namespace zorvandia
