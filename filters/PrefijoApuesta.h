// What the filter tests read of a bet, split at its last number.
//
// Bets that share their first four numbers sit next to each other in the total
// system (about nine in a row for 50 numbers). The tests therefore look at the
// four numbers once (`Prefijo`) and answer with a 64-bit mask over the last
// number v (bit v, 1..50): every bet of the run whose last number is in the
// mask is rejected. So a run of bets costs one evaluation and one bit test per
// bet.
//
// Statistics that add up over the numbers come from per-number packed codes:
// the sum of the codes of the four numbers holds, in separate bit fields, the
// count of high numbers, of even numbers, the sum, the counts in the first
// four tens and the count per last digit. Counts stay below 8 in their 3-bit
// fields and sums below 256 in 8 bits, so the fields never carry into each
// other, even after adding the last number. The hits of the groups and of the
// related groups' subgroups are 3-bit fields of further words, laid out by
// CamposAciertos.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Juego.h"

namespace zorvandia::filtros {

// Bit fields of the main packed code.
inline constexpr int kCampoAltos = 0;     // 3 bits: numbers 25..50
inline constexpr int kCampoPares = 3;     // 3 bits: even numbers
inline constexpr int kCampoSuma = 6;      // 8 bits: sum of the numbers
inline constexpr int kCampoDecenas = 14;  // 4 x 3 bits: counts in 1-9, 10-19, 20-29, 30-39
inline constexpr int kCampoDigitos = 26;  // 10 x 3 bits: count per last digit 0..9

inline constexpr int Campo(uint64_t codigo, int desde, int bits) {
    return static_cast<int>((codigo >> desde) & ((uint64_t{1} << bits) - 1));
}

// All of the mask when the flag is set, nothing otherwise.
inline constexpr uint64_t Si(bool condicion, uint64_t mascara) {
    return (uint64_t{0} - uint64_t{condicion}) & mascara;
}

// Bits 0..d.
inline constexpr uint64_t Hasta(int d) {
    return d >= 63 ? ~uint64_t{0} : (uint64_t{2} << d) - 1;
}

// Bit v for every number v of 1..50 that satisfies `cumple`.
template <class Cumple>
constexpr uint64_t NumerosQue(Cumple cumple) {
    uint64_t m = 0;
    for (int v = 1; v <= kMaxNumeros; ++v)
        if (cumple(v)) m |= uint64_t{1} << v;
    return m;
}

// Packed code of one number 1..50 (0 for anything else).
uint64_t CodigoNumero(int v);

inline constexpr int kMaxPalabrasAciertos = 16;

// Places the 3-bit hit fields of groups and subgroups in 64-bit words, a set
// of fields read together never crossing a word, and builds every number's
// code words from the numbers of each field.
class CamposAciertos {
  public:
    struct Posicion {
        int palabra;
        int desplazamiento;
    };
    // Room for `campos` adjacent fields (1..4).
    Posicion Reservar(int campos);
    // Adds 1 to field `campo` of the code of every number in `numeros`.
    void Contar(Posicion inicio, int campo, uint64_t numeros);
    int Palabras() const { return palabras_; }
    // Word w of the code of number v.
    uint64_t Codigo(int v, int w) const { return codigos_[v * kMaxPalabrasAciertos + w]; }

  private:
    std::vector<uint64_t> codigos_ = std::vector<uint64_t>(64 * kMaxPalabrasAciertos);
    int palabras_ = 0;
    int libre_ = 64;  // first free bit of the last word
};

// The first four numbers of a run of bets, ascending, and their statistics.
struct Prefijo {
    std::array<int, 4> x{};
    uint64_t codigo = 0;
    std::array<uint64_t, kMaxPalabrasAciertos> aciertos{};
};

// The hit fields starting at `campo`, `bits` wide, of a prefix.
inline int LeerAciertos(const Prefijo& p, CamposAciertos::Posicion campo, int bits) {
    return Campo(p.aciertos[campo.palabra], campo.desplazamiento, bits);
}

}  // namespace zorvandia::filtros
