// The File menu's list of the last BASE files opened or saved: most recent
// first, no repeats, at most kMaxRecientes. It lives in the program's
// settings (QSettings key "ficheros/recientes"), so it survives a restart;
// what is read back is bounded (count and path length), as any outside input.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include "core/Idioma.h"
#include "core/Plataforma.h"

namespace zorvandia {

inline constexpr int kMaxRecientes = 6;
inline constexpr qsizetype kLargoMaximoRuta = 4096;
inline constexpr char16_t kClaveRecientes[] = u"ficheros/recientes";

// `ruta` first, its older entry dropped, the list cut to kMaxRecientes.
QStringList AnadirReciente(QStringList lista, const QString& ruta);
QStringList QuitarReciente(QStringList lista, const QString& ruta);

// The saved list: only non-empty paths of a sane length, at most kMaxRecientes.
QStringList LeerRecientes(const QSettings& ajustes);
void GuardarRecientes(QSettings& ajustes, const QStringList& lista);

// True when the recent file is still there to open; otherwise Msj::ErroresAlAbrirBase
// with the reason (the caller drops it from the list).
bool ComprobarReciente(const QString& ruta, Idioma idioma, Plataforma& plataforma);

// The menu item of entry i (0-based): "&1 base.xml" (the whole path is its tooltip).
QString TextoReciente(int i, const QString& ruta);

}  // namespace zorvandia
