#include "core/Idioma.h"

namespace zorvandia {

QString CodigoIdioma(Idioma idioma) {
    return EsEspanol(idioma) ? QStringLiteral("es") : QStringLiteral("en");
}

std::optional<Idioma> IdiomaDeCodigo(QStringView codigo) {
    if (codigo == u"es") return Idioma::Espanol;
    if (codigo == u"en") return Idioma::Ingles;
    return std::nullopt;
}

}  // namespace zorvandia
