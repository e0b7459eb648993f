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
    for (int32_t b = 0; b < bloques_; ++b) arbol_[base_ + b] = MaximoDeBloque(b);
    for (int32_t i = base_ - 1; i >= 1; --i) arbol_[i] = std::max(arbol_[2 * i], arbol_[2 * i + 1]);
}

int16_t ArbolPesos::MaximoDeBloque(int32_t bloque) const {
    const int16_t* hoja = &hojas_[size_t(bloque) * kBloque];
    int16_t maximo = hoja[0];
    for (int32_t q = 1; q < kBloque; ++q) maximo = std::max(maximo, hoja[q]);
    return maximo;
}

void ArbolPesos::RecalcularBloque(int32_t bloque) {
    int32_t nodo = base_ + bloque;
    int16_t maximo = MaximoDeBloque(bloque);
    arbol_[nodo] = maximo;
    for (nodo >>= 1; nodo >= 1; nodo >>= 1) {
        maximo = std::max(arbol_[2 * nodo], arbol_[2 * nodo + 1]);
        if (maximo == arbol_[nodo]) return;
        arbol_[nodo] = maximo;
    }
}

int32_t ArbolPesos::SiguienteBloque(int32_t bloque, int32_t minimo) const {
    if (bloque >= bloques_) return -1;
    // Climb until a subtree to the right holds the value, then descend to its
    // leftmost block that does.
    int32_t nodo = base_ + bloque;
    while (arbol_[nodo] < minimo) {
        while (nodo & 1) nodo >>= 1;
        if (nodo == 0) return -1;
        ++nodo;
    }
    while (nodo < base_) nodo = arbol_[2 * nodo] >= minimo ? 2 * nodo : 2 * nodo + 1;
    return nodo - base_;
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
