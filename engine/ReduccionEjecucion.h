// State of one run of the reduction shared by its three algorithms: the
// settings, the observer, the candidate index, the cycles completed, the best
// size found, the generator of the orders, and the writing of a better system.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/ObservadorReduccion.h"
#include "engine/ReduccionIndice.h"

namespace zorvandia {

struct EjecucionReduccion {
    EjecucionReduccion(Estado& e, const AjustesReduccion& a, ObservadorReduccion& o);

    Estado& estado;
    AjustesReduccion ajustes;  // Porcentaje capped at 100
    ObservadorReduccion& observador;
    IndiceCandidatas indice;
    const int32_t C;
    double CiclosHechos = 0;
    int32_t MejorNumApuestas;
    Aleatorio generador{1234};

    // Whole percent of parte over C, truncated (Fix).
    int32_t PorCiento(int64_t parte) const {
        return static_cast<int32_t>(static_cast<double>(parte) / C * 100);
    }
    // New visiting order for the next cycle: the generator reseeded with
    // 1234 + CiclosHechos (or the clock when Aleatorio), then C swaps.
    void Barajar();
    // ApuestasFinales becomes the given candidates (0-based), in order.
    void EscribirFinales(const std::vector<int32_t>& candidatas);
};

// ApuestasFinales becomes the given candidates (0-based), in order: their
// numbers through NumerosBase, stars 0.
void EscribirCandidatasFinales(Estado& estado, const IndiceCandidatas& indice,
                               const std::vector<int32_t>& candidatas);

}  // namespace zorvandia
