// The calculation of the guarantees tool. For every case of the reference
// set it needs h_j, the number of final bets sharing exactly j numbers with
// the case. Comparing each case with each final bet costs cases x bets; here
// the final bets are read once into counts by subset instead: for every
// subset of 0..5 numbers (indexed by its combinatorial rank), how many final
// bets contain it. The counts over the subsets of size s of a case add up to
// S_s = sum over j of C(j, s) h_j, and binomial inversion gives
// h_j = sum over s >= j of (-1)^(s-j) C(s, j) S_s. Each case then costs 2^k
// look-ups, whatever the number of final bets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/GarantiasCasos.h"
#include "tools/GarantiasResultado.h"

namespace zorvandia {

// What the calculation reports while it runs, and how it asks for a stop.
class ObservadorGarantias {
  public:
    virtual ~ObservadorGarantias() = default;
    // Share of the cases done, 0..100.
    virtual void Progreso(int32_t /*porcentaje*/) {}
    // A yield point (the interface runs) followed by the stop request.
    virtual bool Detenido() { return false; }
};

// Counts of final bets by contained subset of the numbers 1..50.
class ConteoSubconjuntos {
  public:
    // Reads the final bets (7 bytes a bet; only the five numbers count, each
    // bet taken as the set of its numbers in 1..50).
    explicit ConteoSubconjuntos(const std::vector<uint8_t>& finales);

    int64_t Apuestas() const { return apuestas_; }
    // Final bets containing the subset of size s with this rank. The large
    // table of 5-sets is mostly zero: a bitset of its non-zero entries, small
    // enough to stay in cache, answers most look-ups.
    uint32_t Contienen(int s, uint32_t rango) const {
        if (s == kMaxAciertos && !(hay5_[rango >> 6] >> (rango & 63) & 1)) return 0;
        return porTamano_[s][rango];
    }

  private:
    int64_t apuestas_ = 0;
    std::array<std::vector<uint32_t>, 6> porTamano_;  // [s][rank of an s-subset]
    std::vector<uint64_t> hay5_;                      // bit r: some bet is the 5-set of rank r
};

// The hits of one case after another. Consecutive cases of the reference
// sets share their first numbers (they come in lexicographic order), so the
// subsets of the shared prefix and their sums are kept: a case that differs
// from the previous one only in its last number costs 2^(k-1) look-ups.
class CursorAciertos {
  public:
    explicit CursorAciertos(const ConteoSubconjuntos& conteo);
    // For a case of k ascending real numbers, writes into h[0..k] how many
    // final bets share exactly j of them.
    void ConAciertos(const uint8_t* caso, int k, std::array<int32_t, 6>& h);

  private:
    // Adds the case's number at position d (0-based bit) to the subsets of
    // the first d numbers.
    void Extender(int d, int bit);

    const ConteoSubconjuntos& conteo_;
    std::array<uint32_t, 32> rango_{};  // subsets of the first d numbers, by position mask
    std::array<uint8_t, 32> tamano_{};
    std::array<std::array<int64_t, 6>, 6> sumas_{};  // [d][s]: S_s over the first d numbers
    std::array<uint8_t, 5> previo_{};
    int validos_ = 0;  // numbers of previo_ whose subsets are in place
};

// Called for every case examined: its numbers, best result and the h_j.
using VisitaCaso = std::function<void(const std::array<uint8_t, 5>& caso, int k, int mejor,
                                      const std::array<int32_t, 6>& conAciertos)>;

// Walks every case of `casos` against the final bets, calling `visita`;
// yields to the observer every few thousand cases and ends early when it
// asks to stop. Returns false when stopped.
bool RecorrerGarantias(CasosGarantias& casos, const ConteoSubconjuntos& conteo,
                       ObservadorGarantias& observador, const VisitaCaso& visita);

// The result set of the reference set against the final bets.
ResultadoGarantias CalcularGarantias(const Estado& estado, SistemaReferencia sistema, int nivel,
                                     const std::vector<uint8_t>& finales,
                                     ObservadorGarantias& observador);

}  // namespace zorvandia
