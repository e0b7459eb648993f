#include "engine/CoberturaPesos.h"

namespace zorvandia {

CoberturaPesos::CoberturaPesos(const IndiceCandidatas& indice, int radio)
    : indice_(indice), radio_(radio) {
    const int n = indice.n();
    if (radio_ >= 2) u4Inicial_.assign(Binomio(n, 4), 0);
    if (radio_ == 4) u3Inicial_.assign(Binomio(n, 3), 0);
    for (int32_t c = 0; c < indice.Total() && radio_ >= 2; ++c) {
        const auto b = indice.Bits(c);
        for (uint32_t r : RangosDe4(b)) ++u4Inicial_[r];
        if (radio_ == 4)
            for (uint32_t r : RangosDe3(b)) ++u3Inicial_[r];
    }
    Reiniciar();
}

void CoberturaPesos::Reiniciar() {
    u4_ = u4Inicial_;
    u3_ = u3Inicial_;
    cubierta_.assign(indice_.Total(), 0);
}

void CoberturaPesos::Cubrir(int32_t c) {
    cubierta_[c] = 1;
    if (radio_ < 2) return;
    const auto b = indice_.Bits(c);
    for (uint32_t r : RangosDe4(b)) --u4_[r];
    if (radio_ == 4)
        for (uint32_t r : RangosDe3(b)) --u3_[r];
}

}  // namespace zorvandia
