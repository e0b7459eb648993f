// Where the program's help document is, and how the main window opens it and
// the vendor's web site (core/DireccionWeb.h).
#pragma once

#include <QString>
#include <cstdint>

#include "core/DireccionWeb.h"
#include "core/Idioma.h"
#include "core/Plataforma.h"

namespace zorvandia {

inline constexpr char16_t kNombreAyuda[] = u"ayudaZORVANDIA.pdf";

// The help document of a language: kNombreAyuda, written in Spanish and
// English, for both; "ayudaZORVANDIA-fr.pdf" and so on for the others.
QString NombreAyuda(Idioma idioma);

// The help document in the program's data folder.
QString RutaAyuda(Idioma idioma = Idioma::Espanol);
// The help document the build places beside the program (empty without an
// application object).
QString RutaAyudaJuntoAlPrograma(Idioma idioma = Idioma::Espanol);
// The help document where an installed program's documentation folder is
// (../share/doc/zorvandia/ from the program); empty without an application object.
QString RutaAyudaInstalada(Idioma idioma = Idioma::Espanol);
// The help document to open: the one beside the program, else the installed
// one, else a copy in the data folder; the language's own, else the Spanish
// and English one; empty when none exists.
QString RutaAyudaDisponible(Idioma idioma = Idioma::Espanol);

// Opens the help document (RutaAyudaDisponible); Msj::ErrorFicheroAyuda (error icon) when
// it is missing. When the desktop has no PDF viewer, says so and offers to
// open the folder that holds it; when it has no launcher (or the launcher
// fails), says so with the document's path. Returns whether it was opened.
bool AbrirAyuda(Plataforma& plataforma, Idioma idioma);
// Opens the web site; failures are ignored.
void AbrirWeb(Plataforma& plataforma);

}  // namespace zorvandia
