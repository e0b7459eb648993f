// What the library of systems is made of: the full system of the numbers
// 1..n, reduced by the one-pass reduction at 100 %, then optimized with a
// move budget and fixed seed and thread count (never a time limit), so the
// same call always gives the same system.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Estado.h"
#include "engine/Optimizador.h"

namespace zorvandia {

struct SistemaOptimizado {
    std::vector<std::array<uint8_t, 5>> apuestas;  // numbers 1..n, ascending
    int32_t reducida = 0;                          // size of the reduction's system
    int64_t movimientos = 0;                       // moves made, all chains together
};

// The state the calculation leaves for the full system of the numbers 1..n.
Estado EstadoSistemaCompleto(int n);

// Reduces `estado` with the one-pass reduction at 100 % for the guarantee of
// `ajustes` (its size into `reducida`), then optimizes the result.
ResultadoOptimizacion ReducirYOptimizar(Estado& estado, const AjustesOptimizador& ajustes,
                                        ObservadorReduccion& observador, int32_t& reducida);

// The system for n numbers (5..50) and the guarantee `ajustes.TipoReduccion`
// (kGarantia4..2), searched within the limits of `ajustes` (the library's
// files are made with a move budget, so they can be made again; a time limit
// serves to measure how many moves a time buys). It may leave some of the
// numbers out (8 numbers "2 (n-3)": one bet of five shares two numbers with
// any five of the eight); own systems take such a library system onto n
// marked numbers, the numbers left out in no bet.
SistemaOptimizado OptimizarSistemaCompleto(int n, const AjustesOptimizador& ajustes);

}  // namespace zorvandia
