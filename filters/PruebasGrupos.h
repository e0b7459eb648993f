// The tests of the two groups filters, prepared from the settings: the groups
// of numbers (one loop per group in use) and the related groups (one loop per
// block with a non-empty subgroup). Their hit counts are 3-bit fields laid out
// by CamposAciertos, so a bet's hits come from adding per-number codes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ConfiguracionFiltros.h"
#include "filters/PrefijoApuesta.h"

namespace zorvandia::filtros {

class PruebaGrupos {
  public:
    PruebaGrupos(const ConfiguracionFiltros& c, CamposAciertos& campos);
    int Recorridos() const { return recorridos_; }
    bool PuedeRechazar() const { return !grupos_.empty(); }
    uint64_t Rechazos(const Prefijo& p) const;

  private:
    struct Grupo {
        CamposAciertos::Posicion campo;
        std::array<uint64_t, 8> porAciertos;  // by hits among the first four
    };
    std::vector<Grupo> grupos_;  // groups in use that can reject a bet
    int recorridos_ = 0;         // groups in use
};

class PruebaGruposRelacionados {
  public:
    PruebaGruposRelacionados(const ConfiguracionFiltros& c, CamposAciertos& campos);
    int Recorridos() const { return recorridos_; }
    bool PuedeRechazar() const { return !bloques_.empty(); }
    uint64_t Rechazos(const Prefijo& p) const;

  private:
    struct Bloque {
        CamposAciertos::Posicion campos;  // k adjacent fields, subgroup 1 first
        int bits;                         // 3 k
        // By the first four numbers' hits h1 | h2 << 3 | h3 << 6 | h4 << 9.
        std::vector<uint64_t> porAciertos;
    };
    std::vector<Bloque> bloques_;  // blocks in use that can reject a bet
    int recorridos_ = 0;           // blocks in use
};

// Per-run verdicts, inline: they run once per run of bets.

// Kept out of line: the pass's chain of tests runs faster with this loop
// apart (measured), as with the distances test.
[[gnu::noinline]] inline uint64_t PruebaGrupos::Rechazos(const Prefijo& p) const {
    uint64_t rechazos = 0;
    for (const Grupo& g : grupos_) {
        rechazos |= g.porAciertos[LeerAciertos(p, g.campo, 3)];
    }
    return rechazos;
}

inline uint64_t PruebaGruposRelacionados::Rechazos(const Prefijo& p) const {
    uint64_t rechazos = 0;
    for (const Bloque& b : bloques_) {
        rechazos |= b.porAciertos[LeerAciertos(p, b.campos, b.bits)];
    }
    return rechazos;
}

}  // namespace zorvandia::filtros
