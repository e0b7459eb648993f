#include "core/TextosAccesibles.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString NombreCelda(Idioma idioma, bool estrella, int valor, bool marcado) {
    const QString numero = QString::number(valor);
    if (estrella)
        return En(idioma).translate("TextosAccesibles", "Estrella ") + numero +
               Texto(idioma, marcado ? u", marcada"_s : u", sin marcar"_s,
                     marcado ? u", marked"_s : u", not marked"_s);
    return En(idioma).translate("TextosAccesibles", "Número ") + numero +
           Texto(idioma, marcado ? u", marcado"_s : u", sin marcar"_s,
                 marcado ? u", marked"_s : u", not marked"_s);
}

QString DescripcionCelda(Idioma idioma) {
    return En(idioma).translate("TextosAccesibles",
                                "Las flechas mueven; Espacio o Intro marca o desmarca");
}

QString NombreRejilla(Idioma idioma, bool estrella) {
    return estrella ? En(idioma).translate("TextosAccesibles", "Estrellas")
                    : En(idioma).translate("TextosAccesibles", "Números");
}

}  // namespace zorvandia
