// Upper bounds of the coverage weights by visiting position, with the maximum
// of every block of 8 positions kept in a max tree. Weights only fall during a
// cycle, so a bound stays valid until the exact weight is computed and the
// bound lowered to it: the search for the first position from a start whose
// exact weight reaches a value computes the exact weight only where the bound
// reaches it, and lowers every bound it computes.
#pragma once

#include <cstdint>
#include <vector>

namespace zorvandia {

class ArbolPesos {
  public:
    // Position q (0-based) takes pesos[candidata of q]; orden holds the
    // 1-based visiting order (entry 0 unused).
    void Cargar(const std::vector<int32_t>& orden, const std::vector<int16_t>& pesos);

    int16_t Cota(int32_t posicion) const { return hojas_[posicion]; }

    // First position >= desde whose exact weight (exacto(position)) is at
    // least minimo >= 0, or -1. Its bound is exact on return.
    template <typename Exacto>
    int32_t PrimeraExacta(int32_t desde, int32_t minimo, Exacto&& exacto);

    // Largest bound of the positions desde..C-1 (-1 when the range is empty).
    int32_t MaximoDesde(int32_t desde) const;

  private:
    static constexpr int kBitsBloque = 3;
    static constexpr int32_t kBloque = 1 << kBitsBloque;

    // First block >= bloque whose maximum is at least minimo, or -1.
    int32_t SiguienteBloque(int32_t bloque, int32_t minimo) const;
    // A bound of the block was lowered: its maximum is recomputed and the
    // tree climbs while its maxima change.
    void RecalcularBloque(int32_t bloque);
    int16_t MaximoDeBloque(int32_t bloque) const;

    int32_t total_ = 0;  // C
    int32_t bloques_ = 0;
    int32_t base_ = 1;            // leaves of the tree start here (a power of two)
    std::vector<int16_t> hojas_;  // bound by position, -1 past C
    std::vector<int16_t> arbol_;  // max tree over the blocks, -1 past the last
};

template <typename Exacto>
int32_t ArbolPesos::PrimeraExacta(int32_t desde, int32_t minimo, Exacto&& exacto) {
    if (desde >= total_) return -1;
    int32_t bloque = desde >> kBitsBloque;
    if (arbol_[base_ + bloque] < minimo) bloque = SiguienteBloque(bloque + 1, minimo);
    while (bloque >= 0) {
        bool rebajado = false;
        int32_t hallada = -1;
        const int32_t fin = (bloque + 1) * kBloque;
        for (int32_t q = bloque * kBloque < desde ? desde : bloque * kBloque; q < fin; ++q) {
            if (hojas_[q] < minimo) continue;
            const int16_t peso = static_cast<int16_t>(exacto(q));
            if (peso < hojas_[q]) {
                hojas_[q] = peso;
                rebajado = true;
            }
            if (peso >= minimo) {
                hallada = q;
                break;
            }
        }
        if (rebajado) RecalcularBloque(bloque);
        if (hallada >= 0) return hallada;
        bloque = SiguienteBloque(bloque + 1, minimo);
    }
    return -1;
}

}  // namespace zorvandia
