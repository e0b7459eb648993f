// A row of a window's table of texts: the control it names (objectName), the
// property it sets (caption or tooltip) and its Spanish source, marked for
// lupdate with QT_TRANSLATE_NOOP (QT_TRANSLATE_NOOP3 when the same Spanish has
// two meanings in the table's context). The table gives its rows their
// context (EnContexto); a row reads its text in a language with EnIdioma.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "core/Traduccion.h"

namespace zorvandia {

enum class Propiedad { Caption, Tooltip };

// A Spanish source and, when the same Spanish has two meanings, the comment
// that tells them apart (the two fields QT_TRANSLATE_NOOP3 gives).
struct FuenteTexto {
    const char* texto = "";
    const char* desambiguacion = nullptr;
};

struct TextoControl {
    QString control;  // objectName, e.g. "lblFiltro(3)"
    Propiedad propiedad;
    FuenteTexto es;
    const char* contexto = "";  // the table's translation context

    // The row's text in a language (the Spanish source in Spanish).
    QString EnIdioma(Idioma idioma) const {
        return En(idioma).texto(contexto, es.texto, es.desambiguacion);
    }
};

// The rows of a table, each given the table's translation context.
inline std::vector<TextoControl> EnContexto(const char* contexto, std::vector<TextoControl> filas) {
    for (TextoControl& f : filas) f.contexto = contexto;
    return filas;
}

}  // namespace zorvandia
