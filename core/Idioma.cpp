#include "core/Idioma.h"

#include <QVariant>

namespace zorvandia {

Idioma IdiomaDeAjuste(const QVariant& valor) {
    bool ok = false;
    const int numero = valor.toInt(&ok);
    return ok && numero == NumeroIdioma(Idioma::Ingles) ? Idioma::Ingles : Idioma::Espanol;
}

QString CodigoIdioma(Idioma idioma) {
    return EsEspanol(idioma) ? QStringLiteral("es") : QStringLiteral("en");
}

std::optional<Idioma> IdiomaDeCodigo(QStringView codigo) {
    if (codigo == u"es") return Idioma::Espanol;
    if (codigo == u"en") return Idioma::Ingles;
    return std::nullopt;
}

}  // namespace zorvandia
