// The game's sizes, written here and nowhere else: numbers 1..50, stars
// 1..11, a bet of 5 numbers and 2 stars, and the 2,118,760 combinations of 5
// numbers. Tables of bets are flat byte vectors (kAnchoApuesta or
// kAnchoApuestaFinal bytes a row); FilaApuesta reads one row of final bets as
// its numbers and its stars.
//
// kMaxEstrellas is the largest star the tables hold; NumEstrellas() is the
// star count of the game being played (the same for now), the one place to
// ask for it at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zorvandia {

inline constexpr int kMaxNumeros = 50;       // numbers 1..50
inline constexpr int kMaxEstrellas = 11;     // stars 1..11
inline constexpr int kAnchoApuesta = 5;      // numbers (or indices) per bet
inline constexpr int kEstrellasApuesta = 2;  // stars per bet
inline constexpr int kAnchoApuestaFinal = kAnchoApuesta + kEstrellasApuesta;  // a final bet
// C(50, 5): every combination of 5 of the 50 numbers.
inline constexpr int32_t kCombinacionesJuego = 2118760;
// C(11, 2): every pair of stars.
inline constexpr int kMaxParesEstrellas = kMaxEstrellas * (kMaxEstrellas - 1) / 2;

constexpr int NumEstrellas() {
    return kMaxEstrellas;
}

// One row of a table of final bets: five numbers, then two stars (0 when
// absent). A view: the table must outlive it and keep its size.
class FilaApuesta {
  public:
    explicit FilaApuesta(const uint8_t* fila) : fila_(fila) {}

    std::span<const uint8_t, kAnchoApuesta> Numeros() const {
        return std::span<const uint8_t, kAnchoApuesta>(fila_, kAnchoApuesta);
    }
    std::span<const uint8_t, kEstrellasApuesta> Estrellas() const {
        return std::span<const uint8_t, kEstrellasApuesta>(fila_ + kAnchoApuesta,
                                                           kEstrellasApuesta);
    }
    // All seven values, numbers first.
    std::span<const uint8_t, kAnchoApuestaFinal> Valores() const {
        return std::span<const uint8_t, kAnchoApuestaFinal>(fila_, kAnchoApuestaFinal);
    }

  private:
    const uint8_t* fila_;
};

// The number of whole rows of final bets in a table.
inline int32_t NumFilas(const std::vector<uint8_t>& tabla) {
    return static_cast<int32_t>(tabla.size() / kAnchoApuestaFinal);
}

// Row k (0-based) of a table of final bets; k < NumFilas(tabla).
inline FilaApuesta Fila(const std::vector<uint8_t>& tabla, int32_t k) {
    return FilaApuesta(tabla.data() + static_cast<size_t>(k) * kAnchoApuestaFinal);
}

}  // namespace zorvandia
