/*
 * Holds one table of the ten filters' names and reads it by filter index. Each row has the element
 * name used in the BASE file, which stays untranslated, and two Spanish texts: the section title
 * and the progress text. These two are translated on every call for the requested language.
 * QT_TRANSLATE_NOOP only marks the strings for the translation tools, so the table keeps the
 * Spanish sources and En(idioma) turns them into the language's text.
 */
#include "core/Filtros.h"

#include <array>

#include "core/ConfiguracionFiltros.h"
#include "core/Traduccion.h"

namespace zorvandia {

namespace {

// A filter's name in the BASE file (not translated), the title of its
// section in the summaries and the text shown while it filters.
struct NombresFiltro {
    const char16_t* xml;
    const char* seccion;
    const char* filtrando;
};

// Rows must follow the order of the Filtro enum, because De reads row Indice(f). A row moved out
// of that order would give one filter another filter's names.
const std::array<NombresFiltro, kNumFiltros> kNombres = {{
    {u"ALTOSBAJOS", QT_TRANSLATE_NOOP("Filtros", "ALTOS Y BAJOS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Bajos y Altos")},
    {u"DECENAS", QT_TRANSLATE_NOOP("Filtros", "DECENAS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Decenas")},
    {u"DISTANCIAS", QT_TRANSLATE_NOOP("Filtros", "DISTANCIAS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Distancias")},
    {u"GRUPOS", QT_TRANSLATE_NOOP("Filtros", "GRUPOS DE NUMEROS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Grupos de Números")},
    {u"PARESIMPARES", QT_TRANSLATE_NOOP("Filtros", "PARES E IMPARES"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Pares e Impares")},
    {u"SEGUIDOS", QT_TRANSLATE_NOOP("Filtros", "SEGUIDOS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Seguidos")},
    {u"SUMAS", QT_TRANSLATE_NOOP("Filtros", "SUMAS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Sumas")},
    {u"TERMINACIONES", QT_TRANSLATE_NOOP("Filtros", "TERMINACIONES"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Terminaciones")},
    {u"GRUPOSRELACIONADOS", QT_TRANSLATE_NOOP("Filtros", "GRUPOSRELACIONADOS"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Grupos Relacionados")},
    {u"POSICIONES", QT_TRANSLATE_NOOP("Filtros", "POSICIONES"),
     QT_TRANSLATE_NOOP("Filtros", "Filtrando ... Posiciones")},
}};

// Precondition: f is one of the ten enumerators, so its index is within 0..9.
const NombresFiltro& De(Filtro f) {
    return kNombres[static_cast<size_t>(Indice(f))];
}

}  // namespace

QString NombreFiltroXML(Filtro f) {
    return QString::fromUtf16(De(f).xml);
}

QString SeccionFiltro(Filtro f, Idioma idioma) {
    return En(idioma).texto("Filtros", De(f).seccion);
}

QString TextoFiltrando(Filtro f, Idioma idioma) {
    return En(idioma).texto("Filtros", De(f).filtrando);
}

}  // namespace zorvandia
