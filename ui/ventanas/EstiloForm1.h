// The main window's look: light cards on a soft background, bold section
// titles and a prominent "Calcular". Only selectors by name or property are
// used, so the grid labels keep the colours their palettes give them.
#pragma once

#include <QString>

namespace zorvandia {

QString HojaEstiloPrincipal();

}  // namespace zorvandia
