// The command line's application: the organisation and application names of
// the desktop program, so that it reads the same settings (web address,
// worker threads, language) and uses the same data folder.
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <memory>

#include "core/Idioma.h"

namespace zorvandia::cli {

// The settings key of the program's language: 1 Spanish, 2 English.
inline constexpr char16_t kClaveIdioma[] = u"interfaz/idioma";

// For "print" the application drawing needs (offscreen when there is no
// display), a core application otherwise; named as the desktop program.
std::unique_ptr<QCoreApplication> Aplicacion(int& argc, char** argv);

// The saved language, Spanish when none is saved.
Idioma IdiomaGuardado();

}  // namespace zorvandia::cli
