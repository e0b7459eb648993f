/*
 * Reduces the conditioned bets to a smaller covering set in plain form. PrepararReduccion must run
 * first: it builds the 0/1 incidence matrix and key table the weighted method needs, and sets
 * OrdenApuestas to 1..C. Reducir then runs cycles of one of two methods. The weighted method is a
 * greedy pick where each bet's weight counts the uncovered candidates within a Hamming radius. The
 * sequential method is a walk in OrdenApuestas order. The order is reshuffled between cycles. The
 * fewest bets any cycle needed are written to ApuestasFinales and their count returned, or 0.
 */
#include "tests/reference/ReferenciaReduccion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Combinatoria.h"

namespace zorvandia::referencia {

namespace {

int32_t Fix(double x) {
    return static_cast<int32_t>(x);
}

// Key of a 0/1 vector over the n marked numbers: index 1 most significant.
double Clave(const uint8_t* v, int n) {
    // Reads the vector as a binary number and adds one, so keys start at 1. With n = 6, 110010 is
    // 50 and gets key 51.
    double valor = 0;
    for (int i = 0; i < n; ++i) valor = valor * 2 + v[i];
    return valor + 1;
}

// The key search: for n <= 24 the key itself when it is present, for n >= 25
// its position in TablaMascaras; -1 when absent.
int32_t BusquedaBinaria(int n, const TablasLiterales& t, double clave) {
    // For n <= 24, TablaMascaras is a presence table indexed by key.
    if (n <= 24) {
        if (clave < 0 || clave >= double(t.TablaMascaras.size())) return -1;
        return t.TablaMascaras[size_t(clave)] == 1.0 ? static_cast<int32_t>(clave) : -1;
    }
    // For n >= 25, the keys sit in TablaMascaras[1..C] and are found by bisection, which needs
    // them ascending. nearbyint rounds halves to even under the default mode, so lo 1, hi 4 probes
    // 2.
    if (clave < t.ClaveMinima || clave > t.ClaveMaxima) return -1;
    int32_t lo = 1, hi = t.NumColumnasMatriz;
    while (lo <= hi) {
        const auto mid = static_cast<int32_t>(std::nearbyint((lo + hi) / 2.0));
        if (t.TablaMascaras[mid] == clave) return mid;
        if (t.TablaMascaras[mid] > clave)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

class Literal {
  public:
    Literal(Estado& e, TablasLiterales& t, const AjustesReduccion& a, ObservadorReduccion& o)
        : e_(e), t_(t), obs_(o), n_(e.NumNumeros), C_(e.NumApuestasCondicionadas()) {
        TipoReduccion = a.TipoReduccion;
        Porcentaje = std::min<int16_t>(a.Porcentaje, 100);
        NumApuestasObjetivo = a.NumApuestasObjetivo;
        ModoNumApuestas = a.ModoNumApuestas;
        CiclosActivados = a.CiclosActivados;
        AleatorioActivo = a.Aleatorio;
    }

    int32_t Reducir() {
        // With a fixed seed, every run without the random option shuffles the same way.
        generador_.Sembrar(1234);
        Detener = false;
        CiclosHechos = 0;
        // C + 1 stands for "no result"; Reducir returns 0 when no cycle beat it.
        MejorNumApuestas = C_ + 1;
        if (C_ > 0) {
            const bool porcentajeSecuencial = !ModoNumApuestas && Porcentaje < 100;
            // Types 0 and 1, and type 2 with at most 24 numbers, use the weighted method with
            // Hamming radius 0, 2 or 4 over the 0/1 vectors; one changed number moves a vector by
            // 2. Other types walk sequentially with radius equal to the type, where covering means
            // sharing at least 5 - radius numbers.
            if (TipoReduccion <= 1 || (TipoReduccion == 2 && n_ <= 24)) {
                Radio = static_cast<int16_t>(2 * TipoReduccion);
                Ponderada();
            } else {
                Radio = TipoReduccion;
                if (porcentajeSecuencial)
                    SecuencialPorcentaje();
                else
                    Secuencial();
            }
        }
        obs_.Progreso(0);
        return MejorNumApuestas <= C_ ? MejorNumApuestas : 0;
    }

  private:
    // ---- keys and slots ----
    int32_t Ranura(const uint8_t* v) const {
        // For n <= 24 the key itself is the slot in PesosCobertura. For n >= 25 the slot is the
        // key's position in TablaMascaras, or -1.
        const double clave = Clave(v, n_);
        return n_ <= 24 ? static_cast<int32_t>(clave) : BusquedaBinaria(e_.NumNumeros, t_, clave);
    }
    const uint8_t* Fila(int32_t k) const { return &t_.MatrizIncidencia[size_t(k - 1) * n_]; }
    int32_t& Peso(int32_t candidata) { return t_.PesosCobertura[Ranura(Fila(candidata))]; }

    bool Existe(const uint8_t* v) const {
        // A vector is a bet only when it has exactly five ones. Unless the system is complete, it
        // must also be one of the conditioned bets.
        if (std::count(v, v + n_, 1) != 5) return false;
        if (e_.SistemaCompleto) return true;
        return BusquedaBinaria(e_.NumNumeros, t_, Clave(v, n_)) != -1;
    }

    // Calls f on the vector at every neighbour within Radio (distance 2, then
    // distance 4 with exactly five ones), restoring it afterwards.
    template <typename F>
    void Vecinas(std::vector<uint8_t>& v, bool cederEnDistancia4, F f) {
        // At distance 2, swapping each pair of differing positions replaces one number, giving 5 *
        // (n - 5) neighbours. At distance 4, flipping four positions keeps five ones only when two
        // ones and two zeros flip, giving 10 * (n - 5) * (n - 6) / 2 neighbours. Each neighbour is
        // visited once, and f sees the changed vector only during its call.
        if (Radio >= 2) {
            for (int j = 0; j < n_; ++j)
                for (int l = j + 1; l < n_; ++l) {
                    if (v[j] == v[l]) continue;
                    std::swap(v[j], v[l]);
                    f(v.data());
                    std::swap(v[j], v[l]);
                }
        }
        if (Radio == 4) {
            for (int j = 0; j < n_; ++j)
                for (int l = j + 1; l < n_; ++l)
                    for (int m = l + 1; m < n_; ++m)
                        for (int d = m + 1; d < n_; ++d) {
                            for (int x : {j, l, m, d}) v[x] ^= 1;
                            if (std::count(v.begin(), v.end(), 1) == 5) {
                                if (cederEnDistancia4) obs_.Ceder();
                                f(v.data());
                            }
                            for (int x : {j, l, m, d}) v[x] ^= 1;
                        }
        }
    }

    // ---- weighted reduction ----
    bool CalcularPesos() {
        // There is one slot per key for n <= 24 (keys 1..2^n, slot 0 unused) and one per candidate
        // for n >= 25.
        const size_t ranuras = n_ <= 24 ? (size_t(1) << n_) + 1 : size_t(C_) + 1;
        t_.PesosCobertura.assign(ranuras, 0);
        if (e_.SistemaCompleto) {
            // In a complete system every five-number vector exists, so each weight is the vector
            // itself plus all its neighbours. With n = 10 and radius 4 that is 1 + 25 + 100 = 126.
            int32_t t = 1;
            if (Radio >= 2) t += 5 * (n_ - 5);
            if (Radio == 4) t += 10 * (n_ - 5) * (n_ - 6) / 2;
            std::fill(t_.PesosCobertura.begin() + 1, t_.PesosCobertura.end(), t);
            return true;
        }
        obs_.Analizando();
        // Each candidate adds one to its own slot and to every neighbour that is also a candidate,
        // so a slot's weight counts the candidates within radius. Progress and the stop check run
        // every 800 candidates.
        for (int32_t i = 1; i <= C_; ++i) {
            if (i % 800 == 0) {
                obs_.Progreso(Fix(double(i) / C_ * 100));
                if (obs_.Detenido()) {
                    Detener = true;
                    obs_.CicloTerminado(0);
                    return false;
                }
            }
            t_.VectorApuesta.assign(Fila(i), Fila(i) + n_);
            t_.PesosCobertura[Ranura(t_.VectorApuesta.data())] += 1;
            Vecinas(t_.VectorApuesta, false, [&](const uint8_t* v) {
                if (Existe(v)) t_.PesosCobertura[Ranura(v)] += 1;
            });
        }
        return true;
    }

    int32_t GuardarPesos() {
        // The snapshot is restored for each later cycle, and its maximum is the first target
        // weight.
        t_.PesosIniciales = t_.PesosCobertura;
        return *std::max_element(t_.PesosIniciales.begin(), t_.PesosIniciales.end());
    }
    void RestaurarPesos() { t_.PesosCobertura = t_.PesosIniciales; }

    void ElegirApuesta() {
        int32_t mejor = 0;
        int32_t eleccion = 0;
        // Scans the order from InicioBusqueda for the heaviest bet, taking the first one that
        // reaches PesoObjetivo and resuming after it next time. If a pass from a later start
        // misses the target, the scan restarts from 1 with the target one lower. For example, with
        // target 7 the pass from q = 5 finds at best 6; the pass from 1 then takes the first bet
        // weighing 6, say at q = 3, and the next scan starts at 4.
        for (;;) {
            for (int32_t q = InicioBusqueda; q <= C_; ++q) {
                const int32_t t = e_.OrdenApuestas[q];
                const int32_t w = Peso(t);
                if (w > mejor) {
                    mejor = w;
                    eleccion = t;
                    if (w == PesoObjetivo) {
                        InicioBusqueda = q + 1;
                        goto elegida;
                    }
                }
            }
            // If a pass from 1 finds nothing at the target, the heaviest bet seen is kept.
            if (InicioBusqueda == 1) break;
            InicioBusqueda = 1;
            PesoObjetivo -= 1;
            // Lowered along with the target so that, on the pass from 1, a bet as heavy as the
            // best seen can still replace it.
            mejor -= 1;
        }
    elegida:
        ApuestaElegida = eleccion;
        t_.VectorApuesta.assign(Fila(eleccion), Fila(eleccion) + n_);
        // Weights only fall as bets get covered, so the next pick aims at the weight just taken.
        // That weight is the number of still-uncovered candidates within the pick's radius.
        PesoObjetivo = mejor;
        Cubiertas += mejor;
    }

    // True when no bet chosen earlier in this cycle lies within Radio of y.
    bool NoCubierta(const uint8_t* y) const {
        // Elegidas holds only the earlier picks of this cycle, because the current pick is
        // appended after MarcarCubiertas. Reaching the end of the scan means y is within radius of
        // one of them and its weights were already discounted.
        for (int32_t k = 0; k < NumElegidas - 1; ++k) {
            const uint8_t* fila = Fila(Elegidas[k]);
            int diferencias = 0;
            int i = 0;
            for (; i < n_; ++i) {
                if (fila[i] != y[i]) ++diferencias;
                if (diferencias > Radio) break;
            }
            if (i == n_) return false;
        }
        return true;
    }

    void DescontarVecinas(const uint8_t* y) {
        std::vector<uint8_t> v(y, y + n_);
        // y now counts as covered, so y and each of its existing neighbours, every bet that could
        // have covered it, lose one from their weight. For n >= 25, a vector outside the table has
        // slot -1 and is skipped.
        const int32_t propia = Ranura(v.data());
        if (propia != -1) t_.PesosCobertura[propia] -= 1;
        Vecinas(v, false, [&](const uint8_t* x) {
            if (Existe(x)) t_.PesosCobertura[Ranura(x)] -= 1;
        });
    }

    void MarcarCubiertas() {
        std::vector<uint8_t>& b = t_.VectorApuesta;
        // With radius 0 a bet covers only itself.
        if (Radio == 0) {
            if (Existe(b.data())) DescontarVecinas(b.data());
            return;
        }
        if (Existe(b.data()) && NoCubierta(b.data())) DescontarVecinas(b.data());
        Vecinas(b, true, [&](const uint8_t* y) {
            if (Existe(y) && NoCubierta(y)) DescontarVecinas(y);
        });
    }

    void EscribirFinalesPonderada() {
        // Each final bet takes seven bytes: the chosen numbers in NumerosBase order in the first
        // five, and zeros after.
        e_.ApuestasFinales.assign(size_t(NumElegidas) * kAnchoApuestaFinal, 0);
        for (int32_t r = 0; r < NumElegidas; ++r) {
            const uint8_t* fila = Fila(Elegidas[r]);
            int p = 0;
            for (int i = 0; i < n_; ++i)
                if (fila[i] == 1) e_.ApuestasFinales[size_t(r) * 7 + p++] = e_.NumerosBase[i];
        }
    }

    void Ponderada() {
        if (!CalcularPesos()) return;
        TotalCandidatas = C_;
        obs_.Progreso(0);
        obs_.CicloTerminado(0);
        MejorNumApuestas = C_ + 1;
        PesoMaximoInicial = GuardarPesos();
        // Each cycle starts from the saved weights and picks until the stop rule holds; later
        // cycles use the reshuffled order.
        for (;;) {
            Elegidas.clear();
            Cubiertas = 0;
            NumElegidas = 0;
            PesoObjetivo = PesoMaximoInicial;
            InicioBusqueda = 1;
            for (;;) {
                ElegirApuesta();
                NumElegidas += 1;
                // A cycle that reaches the best count so far cannot beat it, so it stops without
                // storing this pick.
                if (NumElegidas >= MejorNumApuestas) break;
                MarcarCubiertas();
                Elegidas.push_back(ApuestaElegida);
                const int32_t p = Fix(double(Cubiertas) / TotalCandidatas * 100);
                obs_.Progreso(p);
                if (obs_.Detenido()) {
                    Detener = true;
                    return;
                }
                // Count mode stops at full coverage, or at the target count unless cycles are on.
                // Percentage mode stops once the truncated coverage reaches Porcentaje.
                const bool sigue = ModoNumApuestas ? p < 100 && (CiclosActivados ||
                                                                 NumElegidas != NumApuestasObjetivo)
                                                   : p < Porcentaje;
                if (!sigue) break;
            }
            CiclosHechos += 1;
            obs_.CicloTerminado(CiclosHechos);
            if (NumElegidas < MejorNumApuestas) {
                MejorNumApuestas = NumElegidas;
                EscribirFinalesPonderada();
                obs_.MejorEncontrado(NumElegidas, CiclosHechos);
                // A single bet cannot be beaten, and in count mode reaching the target is enough.
                if (NumElegidas == 1 || (ModoNumApuestas && NumElegidas <= NumApuestasObjetivo))
                    return;
            }
            RestaurarPesos();
            Barajar();
            if (!CiclosActivados) return;
        }
    }

    // ---- sequential reductions ----
    const uint8_t* Candidata(int32_t t) const {
        // Conditioned rows hold five 1-based positions into NumerosBase. Compartidos counts equal
        // pairs, which for rows with distinct entries is the number of positions they share.
        return &e_.ApuestasCondicionadas[size_t(t - 1) * kAnchoApuesta];
    }
    static int Compartidos(const uint8_t* a, const uint8_t* b) {
        int c = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) c += a[i] == b[j];
        return c;
    }
    void Elegir(int32_t t) {
        ElegidasSec.insert(ElegidasSec.end(), Candidata(t), Candidata(t) + kAnchoApuesta);
    }
    void EscribirFinalesSecuencial(int32_t filas) {
        e_.ApuestasFinales.assign(size_t(filas) * kAnchoApuestaFinal, 0);
        for (int32_t r = 0; r < filas; ++r)
            for (int p = 0; p < 5; ++p)
                e_.ApuestasFinales[size_t(r) * 7 + p] = e_.NumerosBase[ElegidasSec[r * 5 + p] - 1];
    }

    void Secuencial() {
        MejorNumApuestas = C_ + 1;
        // The first bet in the order is always kept. Each later bet is skipped when it shares at
        // least 5 - Radio positions with a kept bet (three when the radius is 2); otherwise it is
        // kept.
        while (!Detener) {
            ElegidasSec.clear();
            Elegir(e_.OrdenApuestas[1]);
            int32_t i = 1;
            bool abandonado = false;
            for (int32_t q = 2; q <= C_; ++q) {
                obs_.Progreso(Fix(double(q) / C_ * 100));
                // With 1000 or more candidates, the stop is checked only every 1000 positions.
                if ((C_ < 1000 || q % 1000 == 0) && obs_.Detenido()) {
                    Detener = true;
                    return;
                }
                const int32_t T = e_.OrdenApuestas[q];
                bool cubierta = false;
                for (int32_t k = 0; k < i && !cubierta; ++k)
                    cubierta = Compartidos(&ElegidasSec[k * 5], Candidata(T)) >= 5 - Radio;
                if (cubierta) continue;
                // In count mode, once the target is reached the walk stops at the next uncovered
                // bet, leaving the rest uncovered.
                if (ModoNumApuestas && i == NumApuestasObjetivo) break;
                i += 1;
                // A cycle that needs more bets than the best so far is abandoned.
                if (i > MejorNumApuestas) {
                    abandonado = true;
                    break;
                }
                Elegir(T);
            }
            if (!abandonado && i < MejorNumApuestas) {
                EscribirFinalesSecuencial(i);
                MejorNumApuestas = i;
                obs_.MejorEncontrado(i, CiclosHechos + 1);
                // Without count mode or cycles, and in count mode once the target is met, the
                // first result is final.
                if ((!ModoNumApuestas && !CiclosActivados) || i == 1 ||
                    (ModoNumApuestas && i <= NumApuestasObjetivo))
                    return;
            }
            CiclosHechos += 1;
            obs_.CicloTerminado(CiclosHechos);
            Barajar();
            obs_.Progreso(0);
            // The loop's stop test gets a yield of its own: a cycle abandoned
            // before its first checked position would otherwise never see it.
            if (obs_.Detenido()) Detener = true;
        }
    }

    void SecuencialPorcentaje() {
        MejorNumApuestas = C_ + 1;
        std::vector<uint8_t> cubierta;
        while (!Detener) {
            // cubierta[t] marks candidate t as covered in this cycle; slot 0 is unused.
            cubierta.assign(size_t(C_) + 1, 0);
            Cubiertas = 0;
            int32_t i = 0;
            ElegidasSec.clear();
            bool abandonado = false;
            for (int32_t q = 1; q <= C_; ++q) {
                obs_.Progreso(Fix(double(q) / C_ * 100));
                if (obs_.Detenido()) {
                    Detener = true;
                    return;
                }
                const int32_t t = e_.OrdenApuestas[q];
                if (cubierta[t]) continue;
                cubierta[t] = 1;
                Cubiertas += 1;
                i += 1;
                if (i > MejorNumApuestas) {
                    abandonado = true;
                    break;
                }
                Elegir(t);
                // Each kept bet marks every uncovered candidate that shares at least 5 - Radio
                // positions with it, adding them to Cubiertas.
                for (int32_t u = 1; u <= C_; ++u)
                    if (!cubierta[u] && Compartidos(Candidata(u), Candidata(t)) >= 5 - Radio) {
                        cubierta[u] = 1;
                        Cubiertas += 1;
                    }
                // The cycle stops once the truncated share covered reaches Porcentaje; with C =
                // 200 and 90 %, that is once 180 are covered.
                if (Fix(double(Cubiertas) / C_ * 100) >= Porcentaje) break;
            }
            if (!abandonado && i < MejorNumApuestas) {
                EscribirFinalesSecuencial(i);
                MejorNumApuestas = i;
                obs_.MejorEncontrado(i, CiclosHechos + 1);
                if (!CiclosActivados || i == 1) return;
            }
            CiclosHechos += 1;
            obs_.CicloTerminado(CiclosHechos);
            obs_.Progreso(0);
            if (obs_.Detenido()) Detener = true;
            Barajar();
        }
    }

    void Barajar() {
        // Seeding from the cycle count makes each cycle's order repeatable; the clock is used only
        // with the random option.
        if (AleatorioActivo)
            generador_.SembrarReloj();
        else
            generador_.Sembrar(static_cast<uint32_t>(1234 + CiclosHechos));
        // Each position 1..C is swapped with a position drawn from the generator; index 0 is never
        // touched.
        for (int32_t i = 1; i <= C_; ++i) {
            const int32_t j = generador_.Posicion(C_);
            std::swap(e_.OrdenApuestas[i], e_.OrdenApuestas[j]);
        }
    }

    Estado& e_;
    TablasLiterales& t_;
    ObservadorReduccion& obs_;
    const int n_;
    const int32_t C_;
    Aleatorio generador_;

    int16_t TipoReduccion = 0, Porcentaje = 100;
    int32_t NumApuestasObjetivo = 1;
    bool ModoNumApuestas = false, CiclosActivados = false, AleatorioActivo = false;

    bool Detener = false;
    int16_t Radio = 0;
    double CiclosHechos = 0;
    int32_t MejorNumApuestas = 0, TotalCandidatas = 0, Cubiertas = 0, NumElegidas = 0;
    std::vector<int32_t> Elegidas;
    std::vector<uint8_t> ElegidasSec;
    int32_t InicioBusqueda = 1, PesoObjetivo = 0, PesoMaximoInicial = 0, ApuestaElegida = 0;
};

}  // namespace

TablasLiterales PrepararReduccion(Estado& e, int16_t tipo) {
    TablasLiterales t;
    const int n = e.NumNumeros;
    const int32_t C = e.NumApuestasCondicionadas();
    // Uses the same choice as Literal::Reducir, so only the weighted types get the incidence
    // matrix and key table.
    if (tipo == 0 || tipo == 1 || (tipo == 2 && n <= 24)) {
        t.MatrizIncidencia.assign(size_t(C) * n, 0);
        // Row k has a 1 at each of its five stored positions minus one.
        for (int32_t k = 0; k < C; ++k)
            for (int p = 0; p < 5; ++p)
                t.MatrizIncidencia[size_t(k) * n + e.ApuestasCondicionadas[k * 5 + p] - 1] = 1;
        t.NumColumnasMatriz = C;
        if (n >= 25) {
            // For n >= 25, the keys are stored reversed, with row k at index C - k + 1.
            // BusquedaBinaria therefore sees them ascending when rows come in descending key
            // order. 32 is the lowest key five ones can give, and ClaveMaxima is row 1's key.
            t.TablaMascaras.assign(size_t(C) + 1, 0.0);
            for (int32_t k = 1; k <= C; ++k)
                t.TablaMascaras[C - k + 1] = Clave(&t.MatrizIncidencia[size_t(k - 1) * n], n);
            t.ClaveMinima = 32;
            t.ClaveMaxima = t.TablaMascaras[C];
        } else {
            // For n <= 24 there is one entry per key, set to 1.0 where some candidate has that
            // key.
            t.TablaMascaras.assign((size_t(1) << n) + 1, 0.0);
            for (int32_t k = 0; k < C; ++k)
                t.TablaMascaras[size_t(Clave(&t.MatrizIncidencia[size_t(k) * n], n))] = 1.0;
        }
    }
    // The order starts as the identity 1..C with index 0 unused; each cycle's shuffle permutes it
    // in place.
    e.OrdenApuestas.assign(size_t(C) + 1, 0);
    for (int32_t q = 1; q <= C; ++q) e.OrdenApuestas[q] = q;
    return t;
}

int32_t Reducir(Estado& estado, TablasLiterales& tablas, const AjustesReduccion& ajustes,
                ObservadorReduccion& observador) {
    // A fresh Literal per call means no state carries over between calls except what Estado and
    // the tables hold.
    return Literal(estado, tablas, ajustes, observador).Reducir();
}

}  // namespace zorvandia::referencia
