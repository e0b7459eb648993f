// Logic of the groups editor: the closing validation of the 120 groups, the
// usage summary shown in the captions of both group editors, and the rule that
// drops from a group the numbers no longer marked on the main window.
#pragma once

#include <QString>
#include <bitset>
#include <cstdint>

#include "core/ConfiguracionFiltros.h"
#include "core/Estado.h"

namespace zorvandia {

inline constexpr int kGruposPorBloque = 3;

// Group shown in column k (0..2) of block b (1..40): 3(b-1) + k + 1.
inline int GrupoDeColumna(int bloque, int columna) {
    return kGruposPorBloque * (bloque - 1) + columna + 1;
}

// How many numbers 1..50 of the set are 1.
int ContarNumeros(const FlagsNumeros& numeros);

// "u/120" for the name "GRUPOS DE NUMEROS" (u = groups with at least one hit
// flag), "u/40" for "GRUPOS RELACIONADOS" (u = related-groups blocks with at
// least one number in a subgroup). The name is always the Spanish one; any
// other name gives an empty text.
QString ResumenUsoGrupos(const ConfiguracionFiltros& filtros, const QString& nombre);

// Closing validation over groups 1..120: the first group with hit counts but no
// numbers gives 24 + g + 26, with numbers but no hit counts 24 + g + 25. Empty
// when every group passes.
QString ValidarGrupos(const ConfiguracionFiltros& filtros, Idioma idioma);

// What a grid shows of a stored set when its block is shown: numbers that are
// not marked on the main window are cleared from the set; the rest stay. Bit
// i of the result (and of `marcados`) stands for number i+1.
std::bitset<kMaxNumeros> AjustarAMarcados(FlagsNumeros& numeros,
                                          const std::bitset<kMaxNumeros>& marcados);

}  // namespace zorvandia
