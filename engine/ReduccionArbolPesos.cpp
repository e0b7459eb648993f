/*
 * Holds the vector and scalar primitives of the bound tree for byte and 16-bit bounds. Also here:
 * building its levels, pushing a changed maximum upward, finding the next entry that reaches a
 * value, and taking the largest bound from a position. Cargar must build niveles_ before any other
 * call reads them.
 */
#include "engine/ReduccionArbolPesos.h"

#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zorvandia {

namespace {

// The stored value a weight of at least minimo reaches, or 0 when no stored
// value can (every stored weight is below it).
template <typename Cota>
int32_t Umbral(int32_t minimo) {
    // Bounds are stored as weight + 1, so weight >= minimo means stored >= minimo + 1. A negative
    // minimo becomes 1, which every real bound reaches and the 0 padding never does. For uint8_t,
    // minimo 255 gives 256, so the result is 0.
    const int32_t umbral = std::max(minimo, 0) + 1;
    return umbral <= int32_t(std::numeric_limits<Cota>::max()) ? umbral : 0;
}

}  // namespace

template <>
uint64_t ArbolPesos<uint8_t>::QueAlcanzan(const uint8_t* p, int32_t minimo) {
    const int32_t umbral = Umbral<uint8_t>(minimo);
    if (umbral == 0) return 0;
    uint64_t m = 0;
#ifdef __SSE2__
    // a >= umbral exactly where max(a, umbral) == a (unsigned bytes).
    const __m128i u = _mm_set1_epi8(static_cast<char>(umbral));
    for (int i = 0; i < kGrupo; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i alcanza = _mm_cmpeq_epi8(_mm_max_epu8(a, u), a);
        // movemask yields one bit per byte for these 16 entries, placed at bits i..i+15 of the
        // group mask.
        m |= uint64_t(uint32_t(_mm_movemask_epi8(alcanza))) << i;
    }
#else
    for (int i = 0; i < kGrupo; ++i) m |= uint64_t(p[i] >= umbral) << i;
#endif
    return m;
}

template <>
uint64_t ArbolPesos<uint16_t>::QueAlcanzan(const uint16_t* p, int32_t minimo) {
    const int32_t umbral = Umbral<uint16_t>(minimo);
    if (umbral == 0) return 0;
    uint64_t m = 0;
#ifdef __SSE2__
    // Stored values stay below 32768, so signed comparisons order them.
    const __m128i antes = _mm_set1_epi16(static_cast<int16_t>(umbral - 1));
    for (int i = 0; i < kGrupo; i += 16) {
        const __m128i a =
            _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), antes);
        const __m128i b =
            _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8)), antes);
        // cmpgt against umbral - 1 is >= umbral; the pack saturates the two word masks of 0 or -1
        // into 16 bytes, so movemask gives one bit per entry.
        m |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_packs_epi16(a, b))) & 0xFFFFu) << i;
    }
#else
    for (int i = 0; i < kGrupo; ++i) m |= uint64_t(p[i] >= umbral) << i;
#endif
    return m;
}

template <>
uint8_t ArbolPesos<uint8_t>::MaximoGrupo(const uint8_t* p) {
#ifdef __SSE2__
    __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    for (int i = 16; i < kGrupo; i += 16)
        m = _mm_max_epu8(m, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    // Folding the register onto itself by 8, 4, 2 and 1 bytes leaves the maximum in byte 0, which
    // the cast keeps.
    m = _mm_max_epu8(m, _mm_srli_si128(m, 8));
    m = _mm_max_epu8(m, _mm_srli_si128(m, 4));
    m = _mm_max_epu8(m, _mm_srli_si128(m, 2));
    m = _mm_max_epu8(m, _mm_srli_si128(m, 1));
    return static_cast<uint8_t>(_mm_cvtsi128_si32(m));
#else
    return *std::max_element(p, p + kGrupo);
#endif
}

template <>
uint16_t ArbolPesos<uint16_t>::MaximoGrupo(const uint16_t* p) {
#ifdef __SSE2__
    // Stored values stay below 32768: the signed maximum is the maximum.
    __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    for (int i = 8; i < kGrupo; i += 8)
        m = _mm_max_epi16(m, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    // With 16-bit lanes the fold stops at 2 bytes, leaving the maximum in the low lane.
    m = _mm_max_epi16(m, _mm_srli_si128(m, 8));
    m = _mm_max_epi16(m, _mm_srli_si128(m, 4));
    m = _mm_max_epi16(m, _mm_srli_si128(m, 2));
    return static_cast<uint16_t>(_mm_cvtsi128_si32(m));
#else
    return *std::max_element(p, p + kGrupo);
#endif
}

template <typename Cota>
void ArbolPesos<Cota>::Cargar(const VectorGrande<int16_t>& pesos) {
    total_ = static_cast<int32_t>(pesos.size());
    niveles_.clear();
    // Leaves are padded to whole groups of 64 with 0. For example, 100 weights give 128 leaves and
    // one level above holding two maxima; building stops there because 64 entries fit one group.
    VectorGrande<Cota> hojas((size_t(total_) + kGrupo - 1) / kGrupo * kGrupo, 0);
    for (int32_t q = 0; q < total_; ++q) hojas[size_t(q)] = static_cast<Cota>(pesos[size_t(q)] + 1);
    niveles_.push_back(std::move(hojas));
    while (niveles_.back().size() > size_t(kGrupo)) {
        const VectorGrande<Cota>& abajo = niveles_.back();
        const size_t grupos = abajo.size() / kGrupo;
        VectorGrande<Cota> arriba((grupos + kGrupo - 1) / kGrupo * kGrupo, 0);
        for (size_t g = 0; g < grupos; ++g) arriba[g] = MaximoGrupo(&abajo[g * kGrupo]);
        niveles_.push_back(std::move(arriba));
    }
}

template <typename Cota>
void ArbolPesos<Cota>::Subir(size_t k, int32_t g, Cota maximo) {
    for (; k < niveles_.size(); ++k) {
        // An entry already at maximo means nothing above it changes, so propagation stops there.
        if (niveles_[k][size_t(g)] == maximo) return;
        niveles_[k][size_t(g)] = maximo;
        g >>= kBits;
        if (k + 1 < niveles_.size()) maximo = MaximoGrupo(&niveles_[k][size_t(g) << kBits]);
    }
}

template <typename Cota>
int32_t ArbolPesos<Cota>::Siguiente(size_t k, int32_t i, int32_t minimo) const {
    if (k >= niveles_.size()) return -1;  // past the single group at the top
    const VectorGrande<Cota>& nivel = niveles_[k];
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

template <typename Cota>
int32_t ArbolPesos<Cota>::MaximoDesde(int32_t desde) const {
    if (desde >= total_) return -1;
    int32_t maximo = 0;
    // The rest of the group at each level, then the groups after it one level up.
    size_t i = size_t(desde);
    for (size_t k = 0; k < niveles_.size(); ++k) {
        const VectorGrande<Cota>& nivel = niveles_[k];
        // Scans the rest of the current group, then moves to the next entry one level up. For
        // desde = 70 it reads leaves 70..127, then level-1 entries 2..63, then level-2 entries
        // from 1.
        const size_t fin = (i / kGrupo + 1) * kGrupo;
        for (size_t j = i; j < fin && j < nivel.size(); ++j)
            maximo = std::max<int32_t>(maximo, nivel[j]);
        i = i / kGrupo + 1;
    }
    return maximo - 1;
}

// Compiles the members defined here for both bound types.
template class ArbolPesos<uint8_t>;
template class ArbolPesos<uint16_t>;

}  // namespace zorvandia
