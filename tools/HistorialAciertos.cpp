#include "tools/HistorialAciertos.h"

#include <bit>

#include "core/Juego.h"
#include "filters/RecorridoApuestas.h"  // ZORVANDIA_CLONES_POPCNT

namespace zorvandia {

namespace {

// Bit v for every value v of 1..63 in the list; false when a value is 64 or
// more or comes twice.
bool Mascara(const uint8_t* valores, int n, uint64_t& m) {
    m = 0;
    for (int i = 0; i < n; ++i) {
        if (valores[i] == 0) continue;
        const uint64_t bit = uint64_t{1} << (valores[i] & 63u);
        if (valores[i] >= 64 || (m & bit)) return false;
        m |= bit;
    }
    return true;
}

// The draw's values as a set, those of 1..63 (no regular bet holds others).
uint64_t Conjunto(const uint8_t* valores, int n) {
    uint64_t m = 0;
    for (int i = 0; i < n; ++i)
        if (valores[i] != 0 && valores[i] < 64) m |= uint64_t{1} << valores[i];
    return m;
}

}  // namespace

PlanosApuestas::PlanosApuestas(const std::vector<uint8_t>& apuestas)
    : palabras_((apuestas.size() / kAnchoApuestaFinal + 63) / 64),
      planos_(2 * kValores * palabras_, 0),
      regulares_(palabras_, 0) {
    for (size_t i = 0; i < apuestas.size() / kAnchoApuestaFinal; ++i) {
        uint64_t numeros = 0, estrellas = 0;
        if (!Mascara(&apuestas[i * kAnchoApuestaFinal], kAnchoApuesta, numeros) ||
            !Mascara(&apuestas[i * kAnchoApuestaFinal + kAnchoApuesta], 2, estrellas)) {
            irregulares_.push_back(i);
            continue;
        }
        const uint64_t bit = uint64_t{1} << (i & 63);
        regulares_[i / 64] |= bit;
        for (uint64_t m = numeros; m; m &= m - 1)
            planos_[size_t(std::countr_zero(m)) * palabras_ + i / 64] |= bit;
        for (uint64_t m = estrellas; m; m &= m - 1)
            planos_[(kValores + size_t(std::countr_zero(m))) * palabras_ + i / 64] |= bit;
    }
}

ZORVANDIA_CLONES_POPCNT CuentaAciertos PlanosApuestas::Contar(const uint8_t* sorteo) const {
    std::array<const uint64_t*, 5> n{};
    std::array<const uint64_t*, 2> e{};
    int nn = 0, ne = 0;
    for (uint64_t m = Conjunto(sorteo, kAnchoApuesta); m && nn < 5; m &= m - 1)
        n[nn++] = Plano(std::countr_zero(m), false);
    for (uint64_t m = Conjunto(sorteo + kAnchoApuesta, 2); m && ne < 2; m &= m - 1)
        e[ne++] = Plano(std::countr_zero(m), true);
    // The classes with number hits are counted; those without follow from
    // the bets of each star class.
    CuentaAciertos c{};
    std::array<int64_t, 3> porEstrellas{};
    for (size_t w = 0; w < palabras_; ++w) {
        uint64_t c0 = 0, c1 = 0, c2 = 0;  // number hits, bit-sliced
        for (int k = 0; k < nn; ++k) {
            const uint64_t p = n[k][w];
            const uint64_t t0 = c0 & p;
            c0 ^= p;
            const uint64_t t1 = c1 & t0;
            c1 ^= t0;
            c2 |= t1;  // at most 5 hits: never carries further
        }
        uint64_t d0 = 0, d1 = 0;  // star hits
        for (int k = 0; k < ne; ++k) {
            const uint64_t p = e[k][w];
            d1 |= d0 & p;
            d0 ^= p;
        }
        const std::array<uint64_t, 3> s = {~(d0 | d1) & regulares_[w], d0 & ~d1, d1 & ~d0};
        const std::array<uint64_t, 5> a = {c0 & ~c1 & ~c2, ~c0 & c1 & ~c2, c0 & c1 & ~c2,
                                           ~c0 & ~c1 & c2, c0 & ~c1 & c2};
        for (int j = 0; j < 3; ++j) {
            porEstrellas[j] += std::popcount(s[j]);
            for (int h = 0; h < 5; ++h) c[h + 1][j] += std::popcount(a[h] & s[j]);
        }
    }
    for (int j = 0; j < 3; ++j) {
        c[0][j] = porEstrellas[j];
        for (int h = 1; h <= 5; ++h) c[0][j] -= c[h][j];
    }
    return c;
}

}  // namespace zorvandia
