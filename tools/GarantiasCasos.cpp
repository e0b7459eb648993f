/*
 * Yields the cases of a reference set one at a time, with hechos_ counted against a total_ fixed
 * at construction. The total system steps combinations of NumerosBase indices in posiciones_ and
 * maps them to numbers. The imported and conditioned systems read their rows in order.
 */
#include "tools/GarantiasCasos.h"

#include "engine/ReduccionIndice.h"
#include "tools/GarantiasResultado.h"

namespace zorvandia {

int NumerosPorCaso(int nivel) {
    // Levels outside 1..kMaxAciertos, such as 0, fall back to kMaxAciertos numbers.
    return nivel >= 1 && nivel <= kMaxAciertos ? nivel : kMaxAciertos;
}

CasosGarantias::CasosGarantias(const Estado& estado, SistemaReferencia sistema, int nivel) {
    switch (sistema) {
        case SistemaReferencia::Total:
            combinaciones_ = true;
            base_ = &estado.NumerosBase;
            n_ = static_cast<int>(estado.NumerosBase.size());
            k_ = NumerosPorCaso(nivel);
            // With fewer selected numbers than k there are no cases, and Siguiente returns false
            // at once.
            total_ = n_ >= k_ ? Binomio(n_, k_) : 0;
            for (int i = 0; i < k_; ++i) posiciones_[i] = i;
            break;
        case SistemaReferencia::Importado:
            filas_ = estado.ApuestasImportadas.data();
            total_ = static_cast<int64_t>(estado.ApuestasImportadas.size() / kAnchoApuesta);
            break;
        case SistemaReferencia::Condicionado:
            filas_ = estado.ApuestasCondicionadas.data();
            base_ = &estado.NumerosBase;
            total_ = estado.NumApuestasCondicionadas();
            break;
    }
}

bool CasosGarantias::Siguiente(std::array<uint8_t, 5>& caso) {
    if (hechos_ >= total_) return false;
    if (combinaciones_) {
        for (int i = 0; i < k_; ++i) caso[i] = (*base_)[posiciones_[i]];
        // Next combination: the rightmost position that can still grow.
        int i = k_ - 1;
        while (i >= 0 && posiciones_[i] == n_ - k_ + i) --i;
        if (i >= 0) {
            ++posiciones_[i];
            for (int j = i + 1; j < k_; ++j) posiciones_[j] = posiciones_[j - 1] + 1;
        }
    } else {
        const uint8_t* fila = filas_ + hechos_ * kAnchoApuesta;
        // The conditioned system holds positions (1..n) in NumerosBase.
        for (int i = 0; i < kAnchoApuesta; ++i) caso[i] = base_ ? (*base_)[fila[i] - 1] : fila[i];
    }
    ++hechos_;
    return true;
}

}  // namespace zorvandia
