// The vendor's web address: one setting (QSettings key "web/direccion") so that
// it can be changed without a rebuild and tests can point it at a local
// server. The summary report prints it, the main window opens it, the version
// check fetches from it.
#pragma once

#include <QString>

namespace zorvandia {

inline constexpr char16_t kClaveDireccionWeb[] = u"web/direccion";
inline constexpr char16_t kDireccionWebPorDefecto[] = u"https://www.kestrova.com/";

// The setting, or the default when it is not set.
QString DireccionWeb();

// The address as a text shows it: without the user information ("name:password@")
// that an address may carry, and with control characters made readable.
QString DireccionVisible(const QString& direccion);

}  // namespace zorvandia
