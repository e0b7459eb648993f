// The program's folder on this system (the writable application data folder,
// created on demand) and the writing of the fixed text files kept there: the
// reports and the bet listing, replaced whole and opened in the text editor.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/Idioma.h"
#include "core/Plataforma.h"

namespace zorvandia {

// The folder's path, created when missing; empty when it cannot be created.
QString CarpetaPrograma();

// Writes the text (UTF-8) to the path, replacing the file whole. On failure
// returns false and stores the reason in `error`.
bool EscribirTexto(const QString& ruta, const QString& texto, QString& error);

// Writes the text followed by one more CR LF to `nombre` in the program's
// folder and opens it in the text editor. A failure shows Msj::ErrorBlocDeNotas followed
// by " (", the reason and ")", with the error icon.
bool MostrarEnEditor(const QString& nombre, const QString& texto, Idioma idioma,
                     Plataforma& plataforma);

// The same with the file's content written by `escribir` (streamed, for
// listings too large to hold as one text); no CR LF is added.
bool MostrarEnEditor(const QString& nombre, const std::function<bool(QIODevice&)>& escribir,
                     Idioma idioma, Plataforma& plataforma);

}  // namespace zorvandia
