// The bets of the back-test as bit planes: one bitset over the bets for every
// number and every star value. Scoring a draw then adds, 64 bets at a time,
// the planes of its numbers and stars into bit-sliced counters and counts
// each (number hits, star hits) class with popcount: seven word reads per 64
// bets, whatever the bets hold.
//
// Only regular bets go into the planes: numbers and stars below 64, no value
// twice among the numbers nor among the stars (0 is an empty place). Their
// hits are the same whether a bet is read as a set or place by place; the
// few others are listed for the caller to score one by one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvandia {

// Bets by number hits (0..5) and star hits (0..2).
using CuentaAciertos = std::array<std::array<int64_t, 3>, 6>;

class PlanosApuestas {
  public:
    // Bets of 7 bytes: five numbers, two stars.
    explicit PlanosApuestas(const std::vector<uint8_t>& apuestas);

    // The regular bets of each class against the draw (positions 0-4
    // numbers, 5-6 stars; 0 = empty; values taken as a set).
    CuentaAciertos Contar(const uint8_t* sorteo) const;
    // The bets left out of the planes (0-based), ascending.
    const std::vector<size_t>& Irregulares() const { return irregulares_; }

  private:
    static constexpr int kValores = 64;
    const uint64_t* Plano(int valor, bool estrella) const {
        return &planos_[(size_t(estrella) * kValores + size_t(valor)) * palabras_];
    }

    size_t palabras_ = 0;           // 64 bets a word
    std::vector<uint64_t> planos_;  // [star?][value][word]
    std::vector<uint64_t> regulares_;
    std::vector<size_t> irregulares_;
};

}  // namespace zorvandia
