/*
 * Keeps, for the system's bets, how many bets cover each candidate, each candidate's weight and
 * the list of uncovered candidates, all in step. Cargar rebuilds everything from scratch. A move
 * then takes two steps: Evaluar or EvaluarSustitucion records the bet, the new candidate and the
 * candidates losing and gaining a cover, and Aplicar replays those lists. Any later evaluation
 * clears the lists, so Aplicar must come right after the evaluation it belongs to. Quitar drops a
 * bet outright. The uncovered list pairs with posicion_, so adding or removing a candidate costs
 * constant time.
 */
#include "engine/OptimizadorCobertura.h"

#include <array>
#include <cassert>

namespace zorvandia {

namespace {

// Calls f(base | subset) for every subset of `tam` bits of the list `bits`
// (nb entries): the highest bit chosen first, the rest from below it.
template <typename F>
void ParaCadaSubconjunto(const int* bits, int nb, int tam, uint64_t base, F&& f) {
    // All tam bits are chosen, so base is a complete subset.
    if (tam == 0) {
        f(base);
        return;
    }
    // i starts at tam - 1 so enough entries remain below it, and the recursion only looks below i,
    // so each subset comes out once: bits {a,b,c} with tam 2 give {b,a}, {c,a} and {c,b}.
    for (int i = tam - 1; i < nb; ++i)
        ParaCadaSubconjunto(bits, i, tam - 1, base | uint64_t{1} << bits[i], f);
}

}  // namespace

CoberturaSistema::CoberturaSistema(const IndiceCandidatas& indice, int comunes)
    : indice_(indice),
      comunes_(comunes),
      cuenta_(indice.Total(), 0),
      peso_(indice.Total(), 1),
      posicion_(indice.Total(), -1),
      enSistema_(indice.Total(), 0) {}

template <typename F>
void CoberturaSistema::ParaCadaCubierta(uint64_t mascara, F&& f) const {
    const int n = indice_.n();
    // Only non-negative ranks are candidates; other masks are skipped.
    auto porRango = [&](uint32_t rango) {
        const int32_t c = indice_.PorRango(rango);
        if (c >= 0) f(c);
    };
    porRango(RangoMascara(mascara));
    // The ball widens as comunes falls: with 5 only the bet itself, and each lower value adds one
    // more ring of look-ups.
    if (comunes_ <= 4) ParaCadaDistancia2(mascara, n, porRango);
    if (comunes_ <= 3) ParaCadaDistancia4(mascara, n, porRango);
    if (comunes_ <= 2) ParaCadaDistancia6(mascara, n, porRango);
}

void CoberturaSistema::Cargar(const std::vector<int32_t>& apuestas) {
    std::fill(cuenta_.begin(), cuenta_.end(), 0);
    // Weights go back to 1 as well, so reinforcement from an earlier system does not carry over.
    std::fill(peso_.begin(), peso_.end(), 1);
    std::fill(enSistema_.begin(), enSistema_.end(), 0);
    apuestas_ = apuestas;
    mascaras_.clear();
    for (int32_t a : apuestas_) {
        enSistema_[a] = 1;
        mascaras_.push_back(indice_.Mascara(a));
        ParaCadaCubierta(mascaras_.back(), [&](int32_t c) { ++cuenta_[c]; });
    }
    sinCubrir_.clear();
    // Every posicion_ is reset before the list is rebuilt, so covered candidates read -1.
    for (int32_t c = 0; c < indice_.Total(); ++c) {
        posicion_[c] = -1;
        if (cuenta_[c] == 0) Descubrir(c);
    }
}

void CoberturaSistema::Descubrir(int32_t c) {
    posicion_[c] = static_cast<int32_t>(sinCubrir_.size());
    sinCubrir_.push_back(c);
}

// Precondition: c is uncovered. The last entry fills c's slot; if c is itself last, it writes over
// itself and is then popped.
void CoberturaSistema::Recubrir(int32_t c) {
    const int32_t p = posicion_[c];
    const int32_t ultima = sinCubrir_.back();
    sinCubrir_[p] = ultima;
    posicion_[ultima] = p;
    sinCubrir_.pop_back();
    posicion_[c] = -1;
}

void CoberturaSistema::Recordar(int32_t i, int32_t nueva) {
    movIndice_ = i;
    movNueva_ = nueva;
    pierde_.clear();
    gana_.clear();
}

// The assert requires nueva to differ from bet i by exactly one number, sale leaving and entra
// entering.
int64_t CoberturaSistema::Evaluar(int32_t i, int32_t nueva) {
    const uint64_t b = mascaras_[i];
    const uint64_t bNueva = indice_.Mascara(nueva);
    const uint64_t sale = b & ~bNueva, entra = bNueva & ~b;
    assert(__builtin_popcountll(sale) == 1 && __builtin_popcountll(entra) == 1);
    const std::array<int, 5> todos = BitsDe(b);
    std::array<int, 4> resto{};
    for (int j = 0, r = 0; j < 5; ++j)
        if (uint64_t{1} << todos[j] != sale) resto[r++] = todos[j];
    std::array<int, 64> libres{};
    const int nl = LibresDe(b | entra, indice_.n(), libres);

    Recordar(i, nueva);
    int64_t cambio = 0;
    // y = (comunes - 1 kept numbers) + (5 - comunes free ones) + the number
    // that leaves (covered by b only) or the one that enters (by b' only).
    ParaCadaSubconjunto(resto.data(), 4, comunes_ - 1, 0, [&](uint64_t fijos) {
        ParaCadaSubconjunto(libres.data(), nl, 5 - comunes_, fijos, [&](uint64_t y) {
            const int32_t perdida = indice_.PorRango(RangoMascara(y | sale));
            if (perdida >= 0) {
                pierde_.push_back(perdida);
                // Every loser is recorded so Aplicar can decrement it, but only one with count 1
                // is uncovered by the move and adds its weight; a negative total means fewer
                // weighted uncovered.
                if (cuenta_[perdida] == 1) cambio += peso_[perdida];
            }
            const int32_t ganada = indice_.PorRango(RangoMascara(y | entra));
            if (ganada >= 0) {
                gana_.push_back(ganada);
                if (cuenta_[ganada] == 0) cambio -= peso_[ganada];
            }
        });
    });
    return cambio;
}

int64_t CoberturaSistema::EvaluarSustitucion(int32_t i, int32_t nueva) {
    const uint64_t b = mascaras_[i];
    const uint64_t bNueva = indice_.Mascara(nueva);
    Recordar(i, nueva);
    int64_t cambio = 0;
    // A candidate in both balls keeps its count: only the differences move.
    ParaCadaCubierta(b, [&](int32_t c) {
        // A candidate inside both balls keeps its count, so it is skipped here and below rather
        // than being removed and then added back.
        if (__builtin_popcountll(indice_.Mascara(c) & bNueva) >= comunes_) return;
        pierde_.push_back(c);
        if (cuenta_[c] == 1) cambio += peso_[c];
    });
    ParaCadaCubierta(bNueva, [&](int32_t c) {
        if (__builtin_popcountll(indice_.Mascara(c) & b) >= comunes_) return;
        gana_.push_back(c);
        if (cuenta_[c] == 0) cambio -= peso_[c];
    });
    return cambio;
}

void CoberturaSistema::Reforzar() {
    // The cap stops a candidate that stays uncovered from growing its weight without bound.
    constexpr int32_t kPesoMaximo = 1 << 16;
    for (int32_t c : sinCubrir_)
        if (peso_[c] < kPesoMaximo) ++peso_[c];
}

void CoberturaSistema::Aplicar() {
    for (int32_t c : pierde_)
        if (--cuenta_[c] == 0) Descubrir(c);
    for (int32_t c : gana_)
        if (cuenta_[c]++ == 0) Recubrir(c);
    enSistema_[apuestas_[movIndice_]] = 0;
    enSistema_[movNueva_] = 1;
    apuestas_[movIndice_] = movNueva_;
    mascaras_[movIndice_] = indice_.Mascara(movNueva_);
    // -1 marks that no evaluated move is pending.
    movIndice_ = -1;
}

int32_t CoberturaSistema::Exclusivas(int32_t i) const {
    int32_t solo = 0;
    // Counts the candidates in this bet's ball whose count is 1, the number Quitar would uncover.
    ParaCadaCubierta(mascaras_[i], [&](int32_t c) { solo += cuenta_[c] == 1; });
    return solo;
}

void CoberturaSistema::Quitar(int32_t i) {
    ParaCadaCubierta(mascaras_[i], [&](int32_t c) {
        if (--cuenta_[c] == 0) Descubrir(c);
    });
    enSistema_[apuestas_[i]] = 0;
    // The last bet moves to slot i, so an index the caller held for the last bet now refers to i.
    apuestas_[i] = apuestas_.back();
    mascaras_[i] = mascaras_.back();
    apuestas_.pop_back();
    mascaras_.pop_back();
    movIndice_ = -1;
}

}  // namespace zorvandia
