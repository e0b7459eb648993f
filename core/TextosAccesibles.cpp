#include "core/TextosAccesibles.h"

#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString NombreCelda(Idioma idioma, bool estrella, int valor, bool marcado) {
    const QString numero = QString::number(valor);
    if (estrella)
        return Texto(idioma, u"Estrella "_s, u"Star "_s) + numero +
               Texto(idioma, marcado ? u", marcada"_s : u", sin marcar"_s,
                     marcado ? u", marked"_s : u", not marked"_s);
    return Texto(idioma, u"Número "_s, u"Number "_s) + numero +
           Texto(idioma, marcado ? u", marcado"_s : u", sin marcar"_s,
                 marcado ? u", marked"_s : u", not marked"_s);
}

QString DescripcionCelda(Idioma idioma) {
    return Texto(idioma, u"Las flechas mueven; Espacio o Intro marca o desmarca"_s,
                 u"The arrows move; Space or Enter marks or unmarks"_s);
}

QString DescripcionImagen(Idioma idioma) {
    return Texto(idioma, u"Botón de imagen; Espacio o Intro lo pulsa"_s,
                 u"Image button; Space or Enter presses it"_s);
}

QString NombreRejilla(Idioma idioma, bool estrella) {
    return estrella ? Texto(idioma, u"Estrellas"_s, u"Stars"_s)
                    : Texto(idioma, u"Números"_s, u"Numbers"_s);
}

}  // namespace zorvandia
