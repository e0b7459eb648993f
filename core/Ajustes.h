// The program's settings file (QSettings: organisation Kestrova, application
// ZORVANDIA, ~/.config/Kestrova/ZORVANDIA.conf on Linux), read under the same
// rules as every other input:
// - before Qt opens it, each file QSettings would read is checked: one that
//   is not a regular file (a FIFO would block the start for ever) or is
//   larger than kTamanoMaximoAjustes is set aside and the defaults rule;
// - a saved value outside what the matching command-line option accepts is
//   ignored for its default, with one note on stderr per key and process.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Idioma.h"

namespace zorvandia {

// The settings hold a few keys and ten recent file names.
inline constexpr int64_t kTamanoMaximoAjustes = 1 << 20;

// The language of the notes below (the program's language once it is known).
void FijarIdiomaAvisos(Idioma idioma);

// Checks the settings files of the application's names and sets a damaged one
// aside (renamed with ".damaged"; when that fails, the settings of this run
// are kept in a private folder instead). Call once at start, after the
// application's names are set and before anything reads a setting. Returns
// the notes, in the notes' language, also written to stderr.
std::vector<QString> ProtegerFicheroAjustes();

// The saved whole number under `clave` when it lies in minimo..maximo; absent
// gives nothing silently, anything else gives nothing after the note.
std::optional<int64_t> EnteroGuardado(const QString& clave, int64_t minimo, int64_t maximo);

// The language the desktop program shows at start (key "interfaz/idioma":
// 1 Spanish, 2 English, 3 French, 4 Portuguese, 5 German; Spanish when absent),
// saved when the flags or the language menu change it.
inline constexpr char16_t kClaveIdioma[] = u"interfaz/idioma";
Idioma IdiomaGuardado();
void GuardarIdioma(Idioma idioma);

// Writes "PROGRAM: TEXT" on stderr once per `clave` in this process.
void AvisarUnaVez(const QString& clave, const QString& texto);

}  // namespace zorvandia
