// The main window's texts beyond the language table: a lookup in the table,
// the tools that are not available yet (present, disabled, with a tooltip
// that says so) and that tooltip's wording in both languages.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/TablaTextosForm1.h"

namespace zorvandia {

// The table's text of a control's property in a language, if the table has it.
std::optional<QString> TextoDeTabla(const QString& control, Propiedad propiedad, int16_t idioma);

// The tools and menu items whose windows do not exist yet.
const QStringList& ControlesNoDisponibles();

// "<base> : disponible próximamente" / "<base> : coming soon".
QString AvisoNoDisponible(const QString& base, int16_t idioma);

// The window's caption: the product name and its version, in every language.
QString TituloPrincipal();

}  // namespace zorvandia
