// The main window's two BASE actions as logic over its view: GuardarBase (save
// dialog, extension fix, writer, XML save, Msj::ErrorGuardarFichero on failure) and AbrirBase
// (Msj::BaseSinGuardarContinuar while unsaved, open dialog, the load with its error list in
// Msj::ErroresAlAbrirBase and the ASCII warning of Msj::BaseImportadaDeASCII and
// Msj::ImportarDeNuevoDesdeFichero).
#pragma once

#include <QString>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DialogosFichero.h"
#include "files/VistaBase.h"

namespace zorvandia {

// The save path with its extension fixed: a dot among the last six characters
// of the file name cuts the path before its last dot, then ".xml" is appended
// ("a.XML" -> "a.xml", "a" -> "a.xml", "a.b.c.d.long" keeps "long"). Dots in
// folder names are never taken for an extension.
QString CorregirExtensionXML(const QString& ruta);

// Returns true when the file was saved (vista.ficheroBASE / rutaBASE updated,
// BaseGuardada true); false when cancelled or failed (nothing changed).
bool GuardarBase(VistaBase& vista, Estado& estado, DialogosFichero& dialogos,
                 Plataforma& plataforma);

// Returns true when a file was chosen and loaded (whatever errors it had).
bool AbrirBase(VistaBase& vista, Estado& estado, DialogosFichero& dialogos, Plataforma& plataforma);
// The same load for a file already known (a recent file): Msj::BaseSinGuardarContinuar while
// unsaved, then the file at `ruta`. True when it was loaded.
bool AbrirBaseEn(const QString& ruta, VistaBase& vista, Estado& estado, Plataforma& plataforma);

}  // namespace zorvandia
