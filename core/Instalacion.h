// Where an installed program finds what was installed with it. The value
// comes from the install folders (GNUInstallDirs) of the top CMakeLists,
// written by CMake into the generated Version.cpp.
#pragma once

namespace zorvandia {

// The documentation folder (the manual) relative to the program's folder,
// e.g. "../share/doc/zorvandia".
extern const char16_t kCarpetaDocumentacion[];

}  // namespace zorvandia
