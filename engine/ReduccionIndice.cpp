/*
 * Builds the rank-to-candidate table and looks up candidates by mask.
 */
#include "engine/ReduccionIndice.h"

namespace zorvandia {

IndiceCandidatas::IndiceCandidatas(const Estado& estado)
    : n_(estado.NumNumeros),
      C_(estado.NumApuestasCondicionadas()),
      completo_(estado.SistemaCompleto),
      totalRangos_(n_ >= 5 ? Binomio(n_, 5) : 0),
      filas_(estado.ApuestasCondicionadas.data()) {
    // A full system needs no table, because PorRango computes the candidate from the rank.
    if (completo_) return;
    porRango_.assign(totalRangos_, -1);
    // If two candidates share a mask, the later one wins.
    for (int32_t c = 0; c < C_; ++c) porRango_[RangoMascara(Mascara(c))] = c;
}

int32_t IndiceCandidatas::Buscar(uint64_t mascara) const {
    if (__builtin_popcountll(mascara) != 5 || (mascara >> n_) != 0) return -1;
    return PorRango(RangoMascara(mascara));
}

}  // namespace zorvandia
