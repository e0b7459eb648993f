/*
 * Builds the main window's texts: table lookups, the caption from NombreYVersion with the base
 * file name and the unsaved mark, and the copy item.
 */
#include "ui/TextosForm1.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "core/Version.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

std::optional<QString> TextoDeTabla(const QString& control, Propiedad propiedad, Idioma idioma) {
    // Linear search; the first row matching both control and property wins.
    for (const TextoControl& t : TextosPrincipal())
        if (t.control == control && t.propiedad == propiedad) return t.EnIdioma(idioma);
    return std::nullopt;
}

QString TituloPrincipal() {
    return NombreYVersion();
}

QString TituloPrincipal(const QString& rutaBase, bool guardada) {
    QString titulo = TituloPrincipal();
    if (!rutaBase.isEmpty()) titulo += u" - "_s + QFileInfo(rutaBase).fileName();
    // Example: an unsaved base at /d/base.xml gives the name and version, then " - base.xml *".
    return guardada ? titulo : titulo + u" *"_s;
}

QString TextoCopiarApuestas(Idioma idioma) {
    return En(idioma).translate("TextosForm1", "Copiar apuestas");
}

}  // namespace zorvandia
