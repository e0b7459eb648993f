// The main window's texts beyond the language table: a lookup in the table
// and the window's caption.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/TablaTextosForm1.h"

namespace zorvandia {

// The table's text of a control's property in a language, if the table has it.
std::optional<QString> TextoDeTabla(const QString& control, Propiedad propiedad, int16_t idioma);

// The window's caption: the product name and its version, in every language.
QString TituloPrincipal();

}  // namespace zorvandia
