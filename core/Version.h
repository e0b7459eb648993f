// The program's name, version and release date. Their values come from the
// top CMakeLists (project(VERSION) and ZORVANDIA_FECHA), the one place each is
// set: CMake writes them into the generated Version.cpp. The window title, the BASE file, the
// version check, the command line and the about box read them here.
#pragma once

#include <QString>

namespace zorvandia {

extern const char16_t kNombrePrograma[];   // "ZORVANDIA"
extern const char16_t kVersionPrograma[];  // "3.8"
extern const char16_t kFechaPrograma[];    // the release date, "2013-11-16"

// "ZORVANDIA 3.8": the name and the version as the main window's title, the
// about box and the manual show them.
inline QString NombreYVersion() {
    return QString::fromUtf16(kNombrePrograma) + u' ' + QString::fromUtf16(kVersionPrograma);
}

}  // namespace zorvandia
