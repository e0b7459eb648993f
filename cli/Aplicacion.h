// The command line's application: the organisation and application names of
// the desktop program, so that it reads the same settings (web address,
// worker threads, language) and uses the same data folder.
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <memory>

namespace zorvandia::cli {

// For "print" the application drawing needs (offscreen when there is no
// display), a core application otherwise; named as the desktop program.
std::unique_ptr<QCoreApplication> Aplicacion(int& argc, char** argv);
}  // namespace zorvandia::cli
