// Literal transcription of the reduction, the oracle of the fast engine: the
// driver's preparation of the weighted reduction (incidence matrix, key table,
// visiting order), the weighted, sequential and sequential percentage
// reductions with every observer call at its documented point, the key search
// and the shuffle between cycles. Slow on purpose: tables of 2^n doubles,
// coverage recomputed against every chosen bet, linear scans.
#pragma once

#include <cstdint>

#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/ObservadorReduccion.h"

#include <vector>

namespace zorvandia::referencia {

// The weighted reduction's structures in their plain layout: the C x n
// incidence matrix, the key table, the weights and the working bet vector.
struct TablasLiterales {
    int32_t NumColumnasMatriz = 0;
    std::vector<uint8_t> MatrizIncidencia;  // C x n
    std::vector<double> TablaMascaras;
    int32_t ClaveMinima = 0;
    double ClaveMaxima = 0;
    std::vector<int32_t> PesosCobertura;
    std::vector<int32_t> PesosIniciales;
    std::vector<uint8_t> VectorApuesta;
};

// The driver's preparation before the reduction window opens: for the
// guarantees served by the weighted reduction, MatrizIncidencia, NumColumnasMatriz
// and TablaMascaras (presence table of 2^n + 1 entries for n <= 24; ascending
// key list with ClaveMinima / ClaveMaxima for n >= 25); for every guarantee
// Estado::OrdenApuestas = 0, 1, 2, ..., C.
TablasLiterales PrepararReduccion(Estado& estado, int16_t tipoReduccion);

// The reduction on a prepared state. Returns the size of the best system
// found in this run, 0 when none.
int32_t Reducir(Estado& estado, TablasLiterales& tablas, const AjustesReduccion& ajustes,
                ObservadorReduccion& observador);

}  // namespace zorvandia::referencia
