#include "ui/TextosForm1.h"

#include "core/Mensajes.h"
#include "core/Version.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

std::optional<QString> TextoDeTabla(const QString& control, Propiedad propiedad, int16_t idioma) {
    for (const TextoControl& t : TextosPrincipal())
        if (t.control == control && t.propiedad == propiedad) return Texto(idioma, t.es, t.en);
    return std::nullopt;
}

QString TituloPrincipal() {
    return NombreYVersion();
}

}  // namespace zorvandia
