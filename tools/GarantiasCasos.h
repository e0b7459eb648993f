// The cases of the guarantees tool: the possible winning combinations of the
// chosen reference set, walked one at a time as real numbers (1..50). The
// total system gives every k-number combination of the selected numbers in
// lexicographic order (level 0, "all", takes the five-number cases of level
// 5); the imported and the conditioned systems give each of their bets.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Estado.h"

namespace zorvandia {

// The three reference sets, in the order of the window's option buttons.
enum class SistemaReferencia { Total = 0, Importado = 1, Condicionado = 2 };

// The numbers a case of the level holds: k for levels 1..5, five for level 0.
int NumerosPorCaso(int nivel);

class CasosGarantias {
  public:
    // Walks the reference set of `estado` at the level (only the total system
    // looks at the level; the other two are always five-number cases). The
    // state must outlive the walker.
    CasosGarantias(const Estado& estado, SistemaReferencia sistema, int nivel);

    int Numeros() const { return k_; }  // numbers per case
    int64_t Total() const { return total_; }
    // Writes the next case (Numeros() ascending real numbers) and returns
    // true; false after the last one.
    bool Siguiente(std::array<uint8_t, 5>& caso);

  private:
    const uint8_t* filas_ = nullptr;              // imported or conditioned rows, 5 values a row
    const std::vector<uint8_t>* base_ = nullptr;  // NumerosBase for positions (else null)
    int k_ = 5;
    int n_ = 0;  // selected numbers (total system)
    int64_t total_ = 0, hechos_ = 0;
    std::array<int, 5> posiciones_{};  // current combination of the total system (0-based)
    bool combinaciones_ = false;
};

}  // namespace zorvandia
