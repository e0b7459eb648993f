// Where the program's help document and the vendor's web site are, and how the
// main window opens them. The web address is one setting (QSettings key
// "web/direccion") so that it can be changed without a rebuild.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Plataforma.h"

namespace zorvandia {

inline constexpr char16_t kClaveDireccionWeb[] = u"web/direccion";
inline constexpr char16_t kDireccionWebPorDefecto[] = u"https://www.kestrova.com/";
inline constexpr char16_t kNombreAyuda[] = u"ayudaZORVANDIA.pdf";

// The vendor's web address: the setting, or the default when it is not set.
QString DireccionWeb();
// The help document in the program's data folder.
QString RutaAyuda();

// Opens the help document; message 40 (error icon) when it is missing or
// cannot be opened. Returns whether it was opened.
bool AbrirAyuda(Plataforma& plataforma, int16_t idioma);
// Opens the web site; failures are ignored.
void AbrirWeb(Plataforma& plataforma);

}  // namespace zorvandia
