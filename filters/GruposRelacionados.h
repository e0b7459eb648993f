// Logic of the related groups editor: the slot numbering of blocks, the
// validation of the 40 blocks run by its return button, and the compaction that
// moves every block's non-empty subgroups to the front, the layout the filter
// pass relies on.
#pragma once

#include <QString>
#include <cstdint>

#include "core/ConfiguracionFiltros.h"
#include "core/Idioma.h"

namespace zorvandia {

inline constexpr int kSubgruposPorBloque = 4;

// Slot of subgroup (and condition) s (0..3) of block b (1..40): (b-1)*4 + s + 1.
inline int SlotRelacionado(int bloque, int columna) {
    return kSubgruposPorBloque * (bloque - 1) + columna + 1;
}

// How many of block b's four subgroups hold at least one number.
int SubgruposConNumeros(const ConfiguracionFiltros& filtros, int bloque);
// How many of block b's four conditions have at least one non-zero flag.
int CondicionesActivas(const ConfiguracionFiltros& filtros, int bloque);

// Validation over blocks 1..40, first failure only: more conditions than
// non-empty subgroups gives 24 + b + " : " + 43; subgroups without any
// condition gives 24 + b + " : " + 44. Empty when every block passes.
QString ValidarGruposRelacionados(const ConfiguracionFiltros& filtros, Idioma idioma);

// In every block, moves the non-empty subgroups to the front in their order
// and leaves the empty ones, cleared, at the end. The conditions stay in their
// slots.
void CompactarSubgrupos(ConfiguracionFiltros& filtros);

}  // namespace zorvandia
