// The game's sizes, written here and nowhere else: numbers 1..50, stars
// 1..11 (or 1..12 in the 12-star game), a bet of 5 numbers and 2 stars, and
// the 2,118,760 combinations of 5 numbers. Tables of bets are flat byte vectors (kAnchoApuesta or
// kAnchoApuestaFinal bytes a row); FilaApuesta reads one row of final bets as
// its numbers and its stars.
//
// kMaxEstrellas is the largest star the tables hold (their capacity);
// NumEstrellas() is the star count of the game being played, 11 unless the
// 12-star game is chosen, the one place to ask for it at run time.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zorvandia {

inline constexpr int kMaxNumeros = 50;             // numbers 1..50
inline constexpr int kMaxEstrellas = 12;           // capacity: stars 1..12
inline constexpr int kEstrellasJuegoClasico = 11;  // the game's default star count
inline constexpr int kAnchoApuesta = 5;            // numbers (or indices) per bet
inline constexpr int kEstrellasApuesta = 2;        // stars per bet
inline constexpr int kAnchoApuestaFinal = kAnchoApuesta + kEstrellasApuesta;  // a final bet
// C(50, 5): every combination of 5 of the 50 numbers.
inline constexpr int32_t kCombinacionesJuego = 2118760;
// C(12, 2): room for every pair of stars of either game.
inline constexpr int kMaxParesEstrellas = kMaxEstrellas * (kMaxEstrellas - 1) / 2;

// The star count of the game being played: 11 (the default) or 12.
int NumEstrellas();
// Chooses the game; any value other than 12 plays the 11-star game.
void FijarNumEstrellas(int estrellas);
// C(n, 2) for the game being played: 55 or 66 pairs of stars.
inline int NumParesEstrellas() {
    return NumEstrellas() * (NumEstrellas() - 1) / 2;
}
// True when `valor` names a star count the program plays (11 or 12).
constexpr bool EsNumEstrellasValido(int valor) {
    return valor == kEstrellasJuegoClasico || valor == kMaxEstrellas;
}

// The last value a set of marks may hold in the game being played: the marks
// of the stars (kMaxEstrellas bits) stop at NumEstrellas(), others at their size.
template <size_t N>
int UltimaMarca(const std::bitset<N>&) {
    return N == kMaxEstrellas ? NumEstrellas() : static_cast<int>(N);
}

// The saved choice of game (QSettings key "juego/estrellas"): 11 when absent,
// and when not a count the program plays (noted on stderr).
inline constexpr char16_t kClaveEstrellas[] = u"juego/estrellas";
int EstrellasGuardadas();
void GuardarEstrellas(int estrellas);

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
