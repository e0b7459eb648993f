#include "engine/ReduccionArbolPesos.h"

#include <algorithm>

namespace zorvandia {

void ArbolPesos::Cargar(const std::vector<int32_t>& orden, const std::vector<int16_t>& pesos) {
    total_ = static_cast<int32_t>(pesos.size());
    bloques_ = (total_ + kBloque - 1) / kBloque;
    base_ = 1;
    while (base_ < bloques_) base_ <<= 1;
    hojas_.assign(size_t(bloques_) * kBloque, -1);
    for (int32_t q = 0; q < total_; ++q) hojas_[q] = pesos[orden[q + 1] - 1];
    arbol_.assign(size_t(2) * base_, -1);
    bloquesMax_.assign(bloques_, Bloque{0, 0});
    for (int32_t b = 0; b < bloques_; ++b) {
        arbol_[base_ + b] = MaximoDeBloque(b);
    }
    for (int32_t i = base_ - 1; i >= 1; --i) arbol_[i] = std::max(arbol_[2 * i], arbol_[2 * i + 1]);
}

int16_t ArbolPesos::MaximoDeBloque(int32_t bloque) {
    const int16_t* hoja = &hojas_[size_t(bloque) * kBloque];
    int16_t maximo = hoja[0];
    for (int32_t q = 1; q < kBloque; ++q) maximo = std::max(maximo, hoja[q]);
    bloquesMax_[bloque] = {maximo, Contar(hoja, maximo)};
    return maximo;
}

int16_t ArbolPesos::Contar(const int16_t* hoja, int16_t peso) {
    int16_t cuantos = 0;
    for (int32_t q = 0; q < kBloque; ++q) cuantos += hoja[q] == peso;
    return cuantos;
}

// The last position at the block's maximum has just lost 1, so the new
// maximum is one less and that position holds it.
void ArbolPesos::RecalcularBloque(int32_t bloque) {
    int32_t nodo = base_ + bloque;
    int16_t maximo = static_cast<int16_t>(arbol_[nodo] - 1);
    bloquesMax_[bloque] = {maximo, Contar(&hojas_[size_t(bloque) * kBloque], maximo)};
    arbol_[nodo] = maximo;
    for (nodo >>= 1; nodo >= 1; nodo >>= 1) {
        maximo = std::max(arbol_[2 * nodo], arbol_[2 * nodo + 1]);
        if (maximo == arbol_[nodo]) return;
        arbol_[nodo] = maximo;
    }
}

int32_t ArbolPesos::PrimeraEnBloque(int32_t desde, int32_t bloque, int32_t minimo) const {
    const int32_t fin = (bloque + 1) * kBloque;
    for (int32_t q = std::max(desde, bloque * kBloque); q < fin; ++q)
        if (hojas_[q] >= minimo) return q;
    return -1;
}

int32_t ArbolPesos::PrimeraDesde(int32_t desde, int32_t minimo) const {
    if (desde >= total_) return -1;
    const int32_t propio = desde >> kBitsBloque;
    if (arbol_[base_ + propio] >= minimo) {
        const int32_t q = PrimeraEnBloque(desde, propio, minimo);
        if (q >= 0) return q;
    }
    if (propio + 1 >= bloques_) return -1;
    // Climb from the next block until a subtree to the right holds the weight,
    // then descend to its leftmost block that does.
    int32_t nodo = base_ + propio + 1;
    while (arbol_[nodo] < minimo) {
        while (nodo & 1) nodo >>= 1;
        if (nodo == 0) return -1;
        ++nodo;
    }
    while (nodo < base_) nodo = arbol_[2 * nodo] >= minimo ? 2 * nodo : 2 * nodo + 1;
    return PrimeraEnBloque(0, nodo - base_, minimo);
}

int32_t ArbolPesos::MaximoDesde(int32_t desde) const {
    if (desde >= total_) return -1;
    const int32_t propio = desde >> kBitsBloque;
    int32_t maximo = -1;
    for (int32_t q = desde; q < (propio + 1) * kBloque; ++q)
        maximo = std::max<int32_t>(maximo, hojas_[q]);
    int32_t lo = base_ + propio + 1, hi = base_ + bloques_;
    while (lo < hi) {
        if (lo & 1) maximo = std::max<int32_t>(maximo, arbol_[lo++]);
        if (hi & 1) maximo = std::max<int32_t>(maximo, arbol_[--hi]);
        lo >>= 1;
        hi >>= 1;
    }
    return maximo;
}

}  // namespace zorvandia
