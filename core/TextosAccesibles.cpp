/*
 * Builds each screen-reader text from Spanish sources looked up in the "TextosAccesibles" context,
 * joining a translated prefix, the value and a translated state.
 */
#include "core/TextosAccesibles.h"

#include "core/Traduccion.h"

namespace zorvandia {

QString NombreCelda(Idioma idioma, bool estrella, int valor, bool marcado) {
    const QString numero = QString::number(valor);
    // The unmarked suffix is the same Spanish for stars and numbers, so it carries "star" or
    // "number" as disambiguation and each can get its own translation; the marked forms already
    // differ in Spanish.
    if (estrella)
        return En(idioma).translate("TextosAccesibles", "Estrella ") + numero +
               (marcado ? En(idioma).translate("TextosAccesibles", ", marcada")
                        : En(idioma).translate("TextosAccesibles", ", sin marcar", "star"));
    return En(idioma).translate("TextosAccesibles", "Número ") + numero +
           (marcado ? En(idioma).translate("TextosAccesibles", ", marcado")
                    : En(idioma).translate("TextosAccesibles", ", sin marcar", "number"));
}

QString DescripcionCelda(Idioma idioma) {
    return En(idioma).translate("TextosAccesibles",
                                "Las flechas mueven; Espacio o Intro marca o desmarca");
}

QString DescripcionImagen(Idioma idioma) {
    return En(idioma).translate("TextosAccesibles", "Botón de imagen; Espacio o Intro lo pulsa");
}

QString NombreRejilla(Idioma idioma, bool estrella) {
    return estrella ? En(idioma).translate("TextosAccesibles", "Estrellas")
                    : En(idioma).translate("TextosAccesibles", "Números");
}

}  // namespace zorvandia
