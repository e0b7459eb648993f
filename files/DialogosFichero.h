// The file dialogs every caller goes through: one object holds the shared
// dialog settings (filter list, filter index, default name, title, results),
// which keep their values from one caller to the next, exactly as one dialog
// module shared by every window would. The dialogs themselves are shown by
// Plataforma; an empty path means the user cancelled.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Idioma.h"
#include "core/Plataforma.h"

namespace zorvandia {

// Path buffers hold 255 characters: 254 usable and the terminating NUL.
inline constexpr int kLongitudRuta = 254;

struct AjustesDialogo {
    QString DialogoFiltro;            // "label|pattern|" pairs
    int32_t DialogoIndiceFiltro = 1;  // 1-based; on success the filter the user chose
    QString DialogoFichero;           // in: default name (save); out: chosen path or empty
    QString DialogoTituloFichero;     // out: chosen file name without folder
    QString DialogoTitulo;
    QString DialogoExtension;  // default extension of the save dialog
    QString DialogoCarpetaInicial;
    int32_t DialogoResultado = 0;  // non-zero when a file was chosen
};

class DialogosFichero {
  public:
    AjustesDialogo ajustes;

    // The open dialog (the chosen file must exist); returns the path or empty.
    QString DialogoAbrir(Plataforma& plataforma);
    // The save dialog (asks before replacing a file); returns the path or empty.
    QString DialogoGuardar(Plataforma& plataforma);

    // The callers' settings: title, filter list, index and default name.
    QString AbrirBASE(Plataforma& plataforma, Idioma idioma);
    QString GuardarBASE(Plataforma& plataforma, Idioma idioma, const QString& nombre);
    // The save dialog of a bet file, with the ASCII filters.
    QString GuardarASCII(Plataforma& plataforma, Idioma idioma, const QString& nombre,
                         const QString& titulo);
    // The ASCII import dialog ("Abrir Sistema" in the algebra window).
    QString AbrirASCII(Plataforma& plataforma, Idioma idioma, bool algebra = false);

  private:
    QString Mostrar(Plataforma& plataforma, bool guardar);
};

// The filter lists of the BASE and ASCII dialogs in a language.
QString FiltrosBASE(Idioma idioma);
QString FiltrosASCII(Idioma idioma);
// The number of filters (label and pattern pairs) of a list.
int NumeroFiltros(const QString& lista);
// The text up to its first NUL character (all of it when there is none).
QString CortarEnNulo(const QString& texto);

}  // namespace zorvandia
