/*
 * Maps each language to its command-line code and to its own name, and turns stored numbers and
 * codes back into languages. The lookups scan a single table whose order is the same as kIdiomas.
 */
#include "core/Idioma.h"

#include <QStringList>

namespace zorvandia {

namespace {

struct DatosIdioma {
    Idioma idioma;
    const char16_t* codigo;
    const char16_t* nombre;
};

constexpr DatosIdioma kDatos[] = {
    {Idioma::Espanol, u"es", u"Español"},  {Idioma::Ingles, u"en", u"English"},
    {Idioma::Frances, u"fr", u"Français"}, {Idioma::Portugues, u"pt", u"Português"},
    {Idioma::Aleman, u"de", u"Deutsch"},
};

const DatosIdioma& Datos(Idioma idioma) {
    for (const DatosIdioma& d : kDatos)
        if (d.idioma == idioma) return d;
    // A value missing from the table reads as the Spanish entry.
    return kDatos[0];
}

}  // namespace

std::optional<Idioma> IdiomaDeNumero(int numero) {
    for (const DatosIdioma& d : kDatos)
        if (NumeroIdioma(d.idioma) == numero) return d.idioma;
    return std::nullopt;
}

QString CodigoIdioma(Idioma idioma) {
    return QString::fromUtf16(Datos(idioma).codigo);
}

std::optional<Idioma> IdiomaDeCodigo(QStringView codigo) {
    for (const DatosIdioma& d : kDatos)
        if (codigo == QStringView(d.codigo)) return d.idioma;
    return std::nullopt;
}

QString CodigosIdiomas() {
    QStringList codigos;
    for (const DatosIdioma& d : kDatos) codigos << QString::fromUtf16(d.codigo);
    // Gives "es, en, fr, pt, de", in table order.
    return codigos.join(u", ");
}

QString NombrePropioIdioma(Idioma idioma) {
    return QString::fromUtf16(Datos(idioma).nombre);
}

}  // namespace zorvandia
