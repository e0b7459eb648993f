#include "core/Filtros.h"

#include <array>

#include "core/ConfiguracionFiltros.h"
#include "core/Mensajes.h"

namespace zorvandia {

namespace {

struct NombresFiltro {
    const char16_t* xml;
    const char16_t* seccionEs;
    const char16_t* seccionEn;
    const char16_t* filtrandoEs;
    const char16_t* filtrandoEn;
};

const std::array<NombresFiltro, kNumFiltros> kNombres = {{
    {u"ALTOSBAJOS", u"ALTOS Y BAJOS", u"LOW AND HIGH NUMBERS", u"Filtrando ... Bajos y Altos",
     u"Filtering ... Low & High numbers"},
    {u"DECENAS", u"DECENAS", u"TENS", u"Filtrando ... Decenas", u"Filtering ... Tens"},
    {u"DISTANCIAS", u"DISTANCIAS", u"DISTANCES", u"Filtrando ... Distancias",
     u"Filtering ... Distances"},
    {u"GRUPOS", u"GRUPOS DE NUMEROS", u"GROUPS OF NUMBERS", u"Filtrando ... Grupos de Números",
     u"Filtering ... Groups of numbers"},
    {u"PARESIMPARES", u"PARES E IMPARES", u"ODD AND EVEN NUMBERS", u"Filtrando ... Pares e Impares",
     u"Filtering ... Odd & Even numbers"},
    {u"SEGUIDOS", u"SEGUIDOS", u"FOLLOWED NUMBERS", u"Filtrando ... Seguidos",
     u"Filtering ... Followed numbers"},
    {u"SUMAS", u"SUMAS", u"SUMS", u"Filtrando ... Sumas", u"Filtering ... Sums"},
    {u"TERMINACIONES", u"TERMINACIONES", u"COMPLETIONS", u"Filtrando ... Terminaciones",
     u"Filtering ... Completions"},
    {u"GRUPOSRELACIONADOS", u"GRUPOSRELACIONADOS", u"RELATEDGROUPS",
     u"Filtrando ... Grupos Relacionados", u"Filtering ... Related Groups"},
    {u"POSICIONES", u"POSICIONES", u"POSITIONS", u"Filtrando ... Posiciones",
     u"Filtering ... Positions"},
}};

const NombresFiltro& De(Filtro f) {
    return kNombres[static_cast<size_t>(Indice(f))];
}

}  // namespace

QString NombreFiltroXML(Filtro f) {
    return QString::fromUtf16(De(f).xml);
}

QString SeccionFiltro(Filtro f, Idioma idioma) {
    return Texto(idioma, QString::fromUtf16(De(f).seccionEs), QString::fromUtf16(De(f).seccionEn));
}

QString TextoFiltrando(Filtro f, Idioma idioma) {
    return Texto(idioma, QString::fromUtf16(De(f).filtrandoEs),
                 QString::fromUtf16(De(f).filtrandoEn));
}

}  // namespace zorvandia
