// Every visible text goes through Qt's translation system. Spanish is the
// source language: a text is written in the code in Spanish, inside a call
// lupdate finds,
//
//     En(idioma).translate("frmEscrutar", "Comprobar")
//
// and its English, French, Portuguese and German come from the translation
// sources (translations/zorvandia_<code>.ts), compiled into the program. The
// language is explicit (the command line, the tests and the pictures of the
// manual speak a language of their own, not the one the window shows).
// Tables of texts mark their Spanish with QT_TRANSLATE_NOOP("Contexto", "…")
// and read it with En(idioma).texto("Contexto", fila.texto).
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/Idioma.h"

namespace zorvandia {

class Traductor {
  public:
    explicit Traductor(Idioma idioma) : idioma_(idioma) {}

    // The text in this language; the Spanish source when the language is
    // Spanish. `desambiguacion` tells apart two texts with the same Spanish.
    QString translate(const char* contexto, const char* fuente,
                      const char* desambiguacion = nullptr) const;

    // The same lookup for a text a table marked (lupdate reads the mark).
    QString texto(const char* contexto, const char* fuente,
                  const char* desambiguacion = nullptr) const {
        return translate(contexto, fuente, desambiguacion);
    }

    Idioma idioma() const { return idioma_; }

  private:
    Idioma idioma_;
};

// The translator of a language.
inline Traductor En(Idioma idioma) {
    return Traductor(idioma);
}

// Loads every language's compiled translation now (they are loaded on first
// use otherwise); stops the program when one is missing from its resources,
// which is a fault of the build.
void CargarTraducciones();

}  // namespace zorvandia
