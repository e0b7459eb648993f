// The coverage of a working system of bets chosen among the candidates, kept
// up to date for the optimizer: how many bets of the system cover each
// candidate, and the list of the candidates no bet covers. A bet covers a
// candidate when they share at least `comunes` numbers.
//
// The optimizer's move replaces one number x of a bet by a number z. Only the
// candidates on the border between the old bet b and the new one b' change:
// those holding x but not z and sharing exactly `comunes` numbers with b stop
// being covered by it; those holding z but not x and sharing exactly
// `comunes` numbers with b' start. Evaluate() walks only these, so a move
// costs C(4, comunes - 1) C(n - 6, 5 - comunes) look-ups on each side
// instead of two whole coverage balls. A bet may also be replaced by any
// candidate (EvaluarSustitucion), which walks both balls.
//
// Every candidate has a weight, the cost of leaving it uncovered (1 after
// Cargar); Reforzar() raises the weight of those uncovered now, so candidates
// that stay uncovered long weigh more and the search turns to them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ReduccionIndice.h"

namespace zorvandia {

class CoberturaSistema {
  public:
    CoberturaSistema(const IndiceCandidatas& indice, int comunes);

    // The system becomes these candidates (0-based, no repeats).
    void Cargar(const std::vector<int32_t>& apuestas);

    int32_t NumApuestas() const { return static_cast<int32_t>(apuestas_.size()); }
    uint64_t Mascara(int32_t i) const { return mascaras_[i]; }
    const std::vector<uint64_t>& Mascaras() const { return mascaras_; }
    const std::vector<int32_t>& Apuestas() const { return apuestas_; }
    bool EnSistema(int32_t candidata) const { return enSistema_[candidata] != 0; }

    int32_t SinCubrir() const { return static_cast<int32_t>(sinCubrir_.size()); }
    // The i-th uncovered candidate (any order).
    int32_t SinCubrirEn(int32_t i) const { return sinCubrir_[i]; }

    // The change in the weight of the uncovered candidates if bet i became
    // candidate `nueva`, which differs from it in one number. Remembers the
    // move for Aplicar().
    int64_t Evaluar(int32_t i, int32_t nueva);
    // The same for any candidate `nueva` not in the system.
    int64_t EvaluarSustitucion(int32_t i, int32_t nueva);
    // Adds one to the weight of every uncovered candidate (up to a cap).
    void Reforzar();
    // Makes the move last evaluated.
    void Aplicar();

    // Candidates that only bet i covers (they would be lost without it).
    int32_t Exclusivas(int32_t i) const;
    // Removes bet i from the system (the last bet takes its place).
    void Quitar(int32_t i);

  private:
    template <typename F>
    void ParaCadaCubierta(uint64_t mascara, F&& f) const;
    void Descubrir(int32_t c);
    void Recubrir(int32_t c);
    void Recordar(int32_t i, int32_t nueva);

    const IndiceCandidatas& indice_;
    const int comunes_;
    std::vector<int32_t> cuenta_;     // bets covering each candidate
    std::vector<int32_t> peso_;       // cost of leaving each candidate uncovered
    std::vector<int32_t> posicion_;   // place in sinCubrir_, -1 when covered
    std::vector<int32_t> sinCubrir_;  // uncovered candidates
    std::vector<uint8_t> enSistema_;  // candidate is a bet of the system
    std::vector<int32_t> apuestas_;
    std::vector<uint64_t> mascaras_;

    // The move last evaluated: bet, new candidate, the candidates it stops
    // and starts covering.
    int32_t movIndice_ = -1, movNueva_ = -1;
    std::vector<int32_t> pierde_, gana_;
};

}  // namespace zorvandia
