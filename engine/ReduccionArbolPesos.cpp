#include "engine/ReduccionArbolPesos.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zorvandia {

uint64_t ArbolPesos::QueAlcanzan(const int16_t* p, int32_t minimo) {
    uint64_t m = 0;
#ifdef __SSE2__
    const __m128i umbral = _mm_set1_epi16(static_cast<int16_t>(minimo - 1));
    for (int i = 0; i < kGrupo; i += 16) {
        const __m128i a =
            _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), umbral);
        const __m128i b =
            _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8)), umbral);
        m |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_packs_epi16(a, b))) & 0xFFFFu) << i;
    }
#else
    for (int i = 0; i < kGrupo; ++i) m |= uint64_t(p[i] >= minimo) << i;
#endif
    return m;
}

int16_t ArbolPesos::MaximoGrupo(const int16_t* p) {
#ifdef __SSE2__
    __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    for (int i = 8; i < kGrupo; i += 8)
        m = _mm_max_epi16(m, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    m = _mm_max_epi16(m, _mm_srli_si128(m, 8));
    m = _mm_max_epi16(m, _mm_srli_si128(m, 4));
    m = _mm_max_epi16(m, _mm_srli_si128(m, 2));
    return static_cast<int16_t>(_mm_cvtsi128_si32(m));
#else
    int16_t maximo = p[0];
    for (int i = 1; i < kGrupo; ++i) maximo = p[i] > maximo ? p[i] : maximo;
    return maximo;
#endif
}

void ArbolPesos::Cargar(const std::vector<int32_t>& orden, const std::vector<int16_t>& pesos) {
    total_ = static_cast<int32_t>(pesos.size());
    niveles_.clear();
    size_t entradas = size_t(total_);
    std::vector<int16_t> hojas((entradas + kGrupo - 1) / kGrupo * kGrupo, -1);
    for (int32_t q = 0; q < total_; ++q) hojas[size_t(q)] = pesos[size_t(orden[size_t(q) + 1] - 1)];
    niveles_.push_back(std::move(hojas));
    while (niveles_.back().size() > size_t(kGrupo)) {
        const std::vector<int16_t>& abajo = niveles_.back();
        const size_t grupos = abajo.size() / kGrupo;
        std::vector<int16_t> arriba((grupos + kGrupo - 1) / kGrupo * kGrupo, -1);
        for (size_t g = 0; g < grupos; ++g) arriba[g] = MaximoGrupo(&abajo[g * kGrupo]);
        niveles_.push_back(std::move(arriba));
    }
}

void ArbolPesos::Recalcular(int32_t g) {
    for (size_t k = 1; k < niveles_.size(); ++k, g >>= kBits) {
        const int16_t maximo = MaximoGrupo(&niveles_[k - 1][size_t(g) << kBits]);
        if (niveles_[k][size_t(g)] == maximo) return;
        niveles_[k][size_t(g)] = maximo;
    }
}

int32_t ArbolPesos::Siguiente(size_t k, int32_t i, int32_t minimo) const {
    if (k >= niveles_.size()) return -1;  // past the single group at the top
    const std::vector<int16_t>& nivel = niveles_[k];
    if (size_t(i) >= nivel.size()) return -1;
    int32_t g = i >> kBits;
    uint64_t m =
        QueAlcanzan(&nivel[size_t(g) << kBits], minimo) & (~uint64_t{0} << (i & (kGrupo - 1)));
    if (!m) {
        // Another group of this level: the next entry of the level above
        // that reaches minimo names it.
        g = Siguiente(k + 1, g + 1, minimo);
        if (g < 0) return -1;
        m = QueAlcanzan(&nivel[size_t(g) << kBits], minimo);
    }
    return (g << kBits) + __builtin_ctzll(m);
}

int32_t ArbolPesos::MaximoDesde(int32_t desde) const {
    if (desde >= total_) return -1;
    int32_t maximo = -1;
    // The rest of the group at each level, then the groups after it one level up.
    size_t i = size_t(desde);
    for (size_t k = 0; k < niveles_.size(); ++k) {
        const std::vector<int16_t>& nivel = niveles_[k];
        const size_t fin = (i / kGrupo + 1) * kGrupo;
        for (size_t j = i; j < fin && j < nivel.size(); ++j)
            maximo = std::max<int32_t>(maximo, nivel[j]);
        i = i / kGrupo + 1;
    }
    return maximo;
}

}  // namespace zorvandia
