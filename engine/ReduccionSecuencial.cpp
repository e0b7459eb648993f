/*
 * Two first-fit reductions over the visiting order OrdenApuestas, read from index 1, whose entries
 * are candidate numbers counted from 1. ReduccionSecuencial accepts a bet when none of its
 * k-subsets (k = 5 - radio) is already marked by an earlier choice, using SubconjuntosMarcados.
 * ReduccionSecuencialPorcentaje instead flags every candidate within reach of each choice and
 * stops at the target percentage. Both repeat cycles after Barajar, keep the smallest count in
 * MejorNumApuestas, write it through EscribirFinales, and abandon a cycle once it needs more bets
 * than that best.
 */
#include "engine/ReduccionSecuencial.h"

#include <array>
#include <cstring>

namespace zorvandia {

namespace {

// The k-subsets (k = 2 or 3) of the numbers of chosen bets, by rank among the
// k-subsets of the n positions: a bet shares k numbers with some chosen bet
// exactly when one of its C(5,k) k-subsets is marked.
class SubconjuntosMarcados {
  public:
    // One byte per k-subset of the n numbers, all unmarked at first; k is 2 or 3, from 5 - radio.
    SubconjuntosMarcados(int n, int k) : k_(k), marcas_(Binomio(n, k), 0) {}

    bool AlgunoMarcado(uint64_t mascara) const {
        const auto rangos = Rangos(mascara);
        for (int i = 0; i < 10; ++i)
            if (marcas_[rangos[i]]) return true;
        return false;
    }
    void Marcar(uint64_t mascara) {
        for (uint32_t r : Rangos(mascara)) marcas_[r] = 1;
    }
    // memset counts bytes, and that equals the element count because the marks are uint8_t.
    void Limpiar() { std::memset(marcas_.data(), 0, marcas_.size()); }

  private:
    // C(5,2) = C(5,3) = 10 subsets.
    std::array<uint32_t, 10> Rangos(uint64_t mascara) const {
        return k_ == 2 ? RangosDe2(BitsDe(mascara)) : RangosDe3(BitsDe(mascara));
    }

    int k_;
    std::vector<uint8_t> marcas_;
};

// A new best ends the run in the percentage mode without cycles, at a single bet, or in the
// number-of-bets mode once the target count or fewer is reached.
bool Termina(const AjustesReduccion& a, int32_t i) {
    return (!a.ModoNumApuestas && !a.CiclosActivados) || i == 1 ||
           (a.ModoNumApuestas && i <= a.NumApuestasObjetivo);
}

}  // namespace

void ReduccionSecuencial(EjecucionReduccion& ej, int radio) {
    ObservadorReduccion& obs = ej.observador;
    const AjustesReduccion& a = ej.ajustes;
    const std::vector<int32_t>& orden = ej.estado.OrdenApuestas;
    const int32_t C = ej.C;
    SubconjuntosMarcados marcados(ej.indice.n(), 5 - radio);
    std::vector<int32_t> elegidas;
    ej.MejorNumApuestas = C + 1;
    for (;;) {
        marcados.Limpiar();
        // The first position is always chosen: nothing is marked yet, so it cannot share k numbers
        // with a chosen bet.
        elegidas.assign(1, orden[1] - 1);
        marcados.Marcar(ej.indice.Mascara(elegidas[0]));
        int32_t i = 1;
        bool abandonado = false;
        for (int32_t q = 2; q <= C; ++q) {
            obs.Progreso(ej.PorCiento(q));
            // With 1000 candidates or more, the stop request is read only at every 1000th
            // position.
            if ((C < 1000 || q % 1000 == 0) && obs.Detenido()) return;
            const uint64_t mascara = ej.indice.Mascara(orden[q] - 1);
            if (marcados.AlgunoMarcado(mascara)) continue;
            // In the number-of-bets mode the cycle stops choosing once the target count is
            // reached, and later positions go unchecked.
            if (a.ModoNumApuestas && i == a.NumApuestasObjetivo) break;
            i += 1;
            // Only going past the best count abandons the cycle. A cycle that only equals the best
            // runs on, but it is not written below, since only a strictly smaller count replaces
            // the best.
            if (i > ej.MejorNumApuestas) {
                abandonado = true;
                break;
            }
            elegidas.push_back(orden[q] - 1);
            marcados.Marcar(mascara);
        }
        if (!abandonado && i < ej.MejorNumApuestas) {
            ej.EscribirFinales(elegidas);
            ej.MejorNumApuestas = i;
            // CiclosHechos counts only finished cycles, so the cycle that gave this system is
            // reported as the next number; Termina may return before it is counted.
            obs.MejorEncontrado(i, ej.CiclosHechos + 1);
            if (Termina(a, i)) return;
        }
        ej.CiclosHechos += 1;
        obs.CicloTerminado(ej.CiclosHechos);
        ej.Barajar();
        obs.Progreso(0);
        // A cycle abandoned before its first checked position never yields:
        // the end of every cycle yields and looks at the stop request.
        if (obs.Detenido()) return;
    }
}

void ReduccionSecuencialPorcentaje(EjecucionReduccion& ej, int radio) {
    ObservadorReduccion& obs = ej.observador;
    const AjustesReduccion& a = ej.ajustes;
    const IndiceCandidatas& ind = ej.indice;
    const std::vector<int32_t>& orden = ej.estado.OrdenApuestas;
    const int32_t C = ej.C;
    const int n = ind.n();
    const int k = 5 - radio;
    // Covering a choice: enumerate the 5-sets sharing k numbers with it, or
    // compare it with every candidate when there are fewer of those.
    const bool recorrerCandidatas = C <= TamanoBola(n, radio);

    std::vector<uint8_t> cubierta;
    std::vector<int32_t> elegidas;
    ej.MejorNumApuestas = C + 1;
    for (;;) {
        // Fresh flags for each cycle; cubiertas counts flagged candidates and i counts chosen
        // bets.
        cubierta.assign(C, 0);
        int32_t cubiertas = 0, i = 0;
        elegidas.clear();
        bool abandonado = false;
        auto cubrir = [&](int32_t u) {
            // A negative u is skipped, and so is a candidate already flagged, so each candidate is
            // counted once.
            if (u >= 0 && !cubierta[u]) {
                cubierta[u] = 1;
                ++cubiertas;
            }
        };
        for (int32_t q = 1; q <= C; ++q) {
            obs.Progreso(ej.PorCiento(q));
            if (obs.Detenido()) return;
            const int32_t t = orden[q] - 1;
            if (cubierta[t]) continue;
            cubrir(t);
            i += 1;
            if (i > ej.MejorNumApuestas) {
                abandonado = true;
                break;
            }
            elegidas.push_back(t);
            const uint64_t mascara = ind.Mascara(t);
            if (recorrerCandidatas) {
                // In scan mode a candidate is within reach when its mask shares at least k set
                // bits with the chosen one.
                for (int32_t u = 0; u < C; ++u)
                    if (!cubierta[u] && __builtin_popcountll(ind.Mascara(u) & mascara) >= k)
                        cubrir(u);
            } else {
                // Two 5-sets sharing 5 - d numbers differ in 2d bits, so sharing at least k
                // numbers means distance 2 or 4, and also 6 when k is 2.
                auto porRango = [&](uint32_t rango) { cubrir(ind.PorRango(rango)); };
                ParaCadaDistancia2(mascara, n, porRango);
                ParaCadaDistancia4(mascara, n, porRango);
                if (k == 2) ParaCadaDistancia6(mascara, n, porRango);
            }
            // The percentage is checked after each choice, so the cycle ends on the first choice
            // that reaches it.
            if (ej.PorCiento(cubiertas) >= a.Porcentaje) break;
        }
        if (!abandonado && i < ej.MejorNumApuestas) {
            ej.EscribirFinales(elegidas);
            ej.MejorNumApuestas = i;
            obs.MejorEncontrado(i, ej.CiclosHechos + 1);
            if (!a.CiclosActivados || i == 1) return;
        }
        ej.CiclosHechos += 1;
        obs.CicloTerminado(ej.CiclosHechos);
        obs.Progreso(0);
        // The stop request is read before Barajar, so a stopped run still shuffles the order
        // before returning.
        const bool detenido = obs.Detenido();
        ej.Barajar();
        if (detenido) return;
    }
}

}  // namespace zorvandia
