// The ten filters by name, in their fixed order (the index of chkFiltros,
// lblFiltro and every per-filter table), and the one table of their names:
// the BASE file's element name, the title of their section in the load-error
// list, and the progress text of the filter pass, in both languages.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Idioma.h"

namespace zorvandia {

enum class Filtro : int {
    BajosAltos = 0,
    Decenas,
    Distancias,
    Grupos,
    ParesImpares,
    Seguidos,
    Sumas,
    Terminaciones,
    GruposRelacionados,
    Posiciones,
};

constexpr int Indice(Filtro f) {
    return static_cast<int>(f);
}
// The filter of index 0..9.
constexpr Filtro FiltroDe(int indice) {
    return static_cast<Filtro>(indice);
}

// "ALTOSBAJOS" .. "POSICIONES": the nombre attribute of a BASE file's Filtro.
QString NombreFiltroXML(Filtro f);
// "ALTOS Y BAJOS" / "LOW AND HIGH NUMBERS" ..: a section of the load errors.
QString SeccionFiltro(Filtro f, Idioma idioma);
// "Filtrando ... Bajos y Altos" / "Filtering ... Low & High numbers" ..
QString TextoFiltrando(Filtro f, Idioma idioma);

}  // namespace zorvandia
