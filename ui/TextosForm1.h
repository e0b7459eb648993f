// The main window's texts beyond the language table: a lookup in the table
// and the window's caption with the BASE file.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/Idioma.h"
#include "ui/TablaTextosForm1.h"

namespace zorvandia {

// The table's text of a control's property in a language, if the table has it.
std::optional<QString> TextoDeTabla(const QString& control, Propiedad propiedad, Idioma idioma);

// The window's caption: the product name and its version, in every language.
QString TituloPrincipal();
// The caption with the BASE file: "ZORVANDIA 3.8 - base.xml", without a name
// when no file was opened or saved (`rutaBase` empty), and " *" at the end
// while the setting is unsaved.
QString TituloPrincipal(const QString& rutaBase, bool guardada);

// The main window's items beyond the language table: the File menu's
// "Copiar apuestas" / "Copy tickets".
QString TextoCopiarApuestas(Idioma idioma);

}  // namespace zorvandia
