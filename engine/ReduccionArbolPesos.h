// The coverage weights of the candidates by visiting position, with the
// maximum of every block of 32 positions kept in a max tree. The choice of the
// next bet asks for the first position from a start with a given weight and
// for the maximum of a range, both in O(log C); a weight decrement rescans its
// block only when the last position at the block's maximum leaves it, and
// climbs the tree only while a maximum changes.
#pragma once

#include <cstdint>
#include <vector>

namespace zorvandia {

class ArbolPesos {
  public:
    // Position q (0-based) takes pesos[candidata of q]; orden holds the
    // documented 1-based visiting order (entry 0 unused).
    void Cargar(const std::vector<int32_t>& orden, const std::vector<int16_t>& pesos);

    int16_t Peso(int32_t posicion) const { return hojas_[posicion]; }
    void Decrementar(int32_t posicion) {
        const int16_t viejo = hojas_[posicion]--;
        const int32_t bloque = posicion >> kBitsBloque;
        Bloque& b = bloquesMax_[bloque];
        // Every block holds at least one position at its maximum, so the
        // count only reaches 0 when this one was the last (no branch to guess).
        b.cuantos = static_cast<int16_t>(b.cuantos - (viejo == b.maximo));
        if (b.cuantos == 0) RecalcularBloque(bloque);
    }
    // First position >= desde whose weight is at least minimo (minimo >= 0), or -1.
    int32_t PrimeraDesde(int32_t desde, int32_t minimo) const;
    // Largest weight of the positions desde..C-1 (-1 when the range is empty).
    int32_t MaximoDesde(int32_t desde) const;

  private:
    static constexpr int kBitsBloque = 5;
    static constexpr int32_t kBloque = 1 << kBitsBloque;

    // Maximum of the block and how many positions hold it; the tree climbs
    // while its maxima change.
    void RecalcularBloque(int32_t bloque);
    int16_t MaximoDeBloque(int32_t bloque);  // also counts the positions at it
    static int16_t Contar(const int16_t* hoja, int16_t peso);
    int32_t PrimeraEnBloque(int32_t desde, int32_t bloque, int32_t minimo) const;

    int32_t total_ = 0;  // C
    int32_t bloques_ = 0;
    int32_t base_ = 1;            // leaves of the tree start here (a power of two)
    std::vector<int16_t> hojas_;  // weight by position, -1 past C
    std::vector<int16_t> arbol_;  // max tree over the blocks, -1 past the last
    struct Bloque {
        int16_t maximo;   // as in the tree
        int16_t cuantos;  // positions of the block at it
    };
    std::vector<Bloque> bloquesMax_;
};

}  // namespace zorvandia
