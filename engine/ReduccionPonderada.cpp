#include "engine/ReduccionPonderada.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "core/Hilos.h"
#include "core/PaginasGrandes.h"

#include "engine/CoberturaPesos.h"
#include "engine/ReduccionArbolPesos.h"

namespace zorvandia {

namespace {

std::atomic<int32_t> g_refrescoDesde{kRefrescoDesdePorDefecto};

// Cota: the type that holds a bound (see ArbolPesos).
template <typename Cota>
class Ponderada {
  public:
    Ponderada(EjecucionReduccion& ej, int radio)
        : ej_(ej),
          obs_(ej.observador),
          ind_(ej.indice),
          C_(ej.C),
          n_(ej.indice.n()),
          radio_(radio),
          cobertura_(ej.indice, radio) {}

    void Ejecutar();

  private:
    // Initial weight of every candidate: itself plus the candidates within the
    // radius. False when stopped while weighing.
    bool CalcularPesos();

    // The candidate at each visiting position with its bits, packed in one
    // word (candidate above, six bits per bit below) so that a weight costs
    // one read in visiting order instead of the order and then the row.
    void OrdenarPorPosicion();
    static uint64_t Empaquetar(int32_t c, const std::array<int, 5>& b) {
        uint64_t v = uint64_t(uint32_t(c)) << 32;
        for (int i = 0; i < 5; ++i) v |= uint64_t(b[size_t(i)]) << (6 * i);
        return v;
    }
    static std::array<int, 5> BitsEmpaquetados(uint64_t v) {
        return {int(v & 63), int(v >> 6 & 63), int(v >> 12 & 63), int(v >> 18 & 63),
                int(v >> 24 & 63)};
    }
    static int32_t CandidataDe(uint64_t v) { return static_cast<int32_t>(v >> 32); }
    int32_t Candidata(int32_t posicion) const {
        return CandidataDe(porPosicion_[size_t(posicion)]);
    }
    int32_t PesoEn(int32_t posicion) const {
        const uint64_t v = porPosicion_[size_t(posicion)];
        return cobertura_.Peso(CandidataDe(v), BitsEmpaquetados(v));
    }

    // Exact weights in visiting order, through the tree of upper bounds:
    // every bound met on the way is lowered to the exact weight.
    struct PesoEnPosicion {
        const Ponderada& p;
        int32_t operator()(int32_t q) const { return p.PesoEn(q); }
        void Anticipar(int32_t q) const { __builtin_prefetch(&p.porPosicion_[size_t(q)]); }
    };
    int32_t PrimeraDesde(int32_t desde, int32_t minimo) {
        return cotas_.PrimeraExacta(desde, minimo, PesoEnPosicion{*this});
    }
    int32_t MaximoDesde(int32_t desde);

    void ElegirApuesta();
    void MarcarCubiertas(int32_t b);

    EjecucionReduccion& ej_;
    ObservadorReduccion& obs_;
    const IndiceCandidatas& ind_;
    const int32_t C_;
    const int n_;
    const int radio_;
    const int32_t hilos_ = HilosDeTrabajo();
    const int32_t refrescoDesde_ = g_refrescoDesde.load();

    std::vector<int16_t> pesosIniciales_;  // by candidate
    VectorGrande<uint64_t> porPosicion_;
    VectorGrande<int16_t> pesosPorPosicion_;  // initial weights by position
    CoberturaPesos cobertura_;                // exact weights
    ArbolPesos<Cota> cotas_;                  // their upper bounds by visiting position

    std::vector<int32_t> elegidas_;
    int32_t cubiertas_ = 0, numElegidas_ = 0;
    int32_t inicioBusqueda_ = 1, pesoObjetivo_ = 0, apuestaElegida_ = 0;
};

template <typename Cota>
bool Ponderada<Cota>::CalcularPesos() {
    if (ej_.estado.SistemaCompleto) {
        pesosIniciales_.assign(C_, static_cast<int16_t>(TamanoBola(n_, radio_ / 2)));
        return true;
    }
    obs_.Analizando();
    // The weights are independent: computed a slice per thread, then the
    // reports and stop requests due every 800 candidates are played.
    pesosIniciales_.assign(C_, 0);
    const int32_t tramos = std::min(HilosDeTrabajo(), C_ / 500 + 1);  // 500 or more each
    EnParalelo(tramos, tramos, [&](int32_t t) {
        for (int32_t c = int32_t(int64_t(C_) * t / tramos); c < int64_t(C_) * (t + 1) / tramos; ++c)
            pesosIniciales_[c] = static_cast<int16_t>(cobertura_.Peso(c));
    });
    for (int32_t hechas = 800; hechas <= C_; hechas += 800) {
        obs_.Progreso(ej_.PorCiento(hechas));
        if (obs_.Detenido()) {
            obs_.CicloTerminado(0);
            return false;
        }
    }
    return true;
}

template <typename Cota>
void Ponderada<Cota>::OrdenarPorPosicion() {
    const std::vector<int32_t>& orden = ej_.estado.OrdenApuestas;
    porPosicion_.resize(size_t(C_));
    pesosPorPosicion_.resize(size_t(C_));
    // A slice of the positions per thread; the rows are read in visiting
    // order, so each is fetched a few positions ahead.
    constexpr int32_t kAdelanto = 16;
    const int32_t tramos = std::min(hilos_, C_ / 4096 + 1);
    EnParalelo(tramos, tramos, [&](int32_t t) {
        const auto fin = int32_t(int64_t(C_) * (t + 1) / tramos);
        for (auto q = int32_t(int64_t(C_) * t / tramos); q < fin; ++q) {
            if (q + kAdelanto < fin) ind_.Anticipar(orden[size_t(q + kAdelanto) + 1] - 1);
            const int32_t c = orden[size_t(q) + 1] - 1;
            porPosicion_[size_t(q)] = Empaquetar(c, ind_.Bits(c));
            pesosPorPosicion_[size_t(q)] = pesosIniciales_[size_t(c)];
        }
    });
}

// The largest exact weight from desde: the largest bound once a position
// holding it is confirmed exact (the search lowers the stale ones).
template <typename Cota>
int32_t Ponderada<Cota>::MaximoDesde(int32_t desde) {
    for (;;) {
        const int32_t cota = cotas_.MaximoDesde(desde);
        if (cota < 0 || PrimeraDesde(desde, cota) >= 0) return cota;
    }
}

// The plain scan of the visiting order from InicioBusqueda for the first
// weight equal to PesoObjetivo, keeping the first largest weight seen, with
// one wrap-around to the start at PesoObjetivo - 1; answered by the tree.
template <typename Cota>
void Ponderada<Cota>::ElegirApuesta() {
    struct Barrido {
        bool parado;
        int32_t mejor, posicion;
    };
    auto barrer = [&](int32_t desde, int32_t mejor, int32_t objetivo, int32_t posicion) {
        if (desde >= C_) return Barrido{false, mejor, posicion};
        if (objetivo > mejor) {
            const int32_t q = PrimeraDesde(desde, objetivo);
            if (q >= 0 && cotas_.CotaEn(q) == objetivo) return Barrido{true, objetivo, q};
        }
        const int32_t maximo = MaximoDesde(desde);
        if (maximo > mejor) return Barrido{false, maximo, PrimeraDesde(desde, maximo)};
        return Barrido{false, mejor, posicion};
    };
    Barrido r = barrer(inicioBusqueda_ - 1, 0, pesoObjetivo_, -1);
    if (!r.parado && inicioBusqueda_ != 1) {
        inicioBusqueda_ = 1;
        pesoObjetivo_ -= 1;
        // The scan from the start computes the exact weight wherever a bound
        // reaches the new target: with many candidates those weights are
        // computed beforehand, fetched ahead and a slice per thread (the
        // scan then confirms them).
        if (C_ >= refrescoDesde_)
            // A thread takes at least 1/1024 of the threshold in groups, so
            // that a lowered threshold splits small systems among threads too.
            cotas_.Rebajar(0, pesoObjetivo_, hilos_, std::max(refrescoDesde_ >> 10, 1),
                           PesoEnPosicion{*this});
        r = barrer(0, r.mejor - 1, pesoObjetivo_, r.posicion);
    }
    if (r.parado) inicioBusqueda_ = r.posicion + 2;
    if (r.posicion < 0) r.posicion = 0;  // every weight 0: not reached while coverage < 100 %
    apuestaElegida_ = Candidata(r.posicion);
    pesoObjetivo_ = r.mejor;
    cubiertas_ += r.mejor;
}

// Every candidate within the radius of the chosen bet that no earlier bet of
// the cycle covered becomes covered; the weights of its neighbours follow
// from the counters.
template <typename Cota>
void Ponderada<Cota>::MarcarCubiertas(int32_t b) {
    auto cubrir = [&](int32_t y, uint64_t mascara) {
        if (y >= 0 && !cobertura_.Cubierta(y)) cobertura_.Cubrir(y, mascara);
    };
    const uint64_t mascara = ind_.Mascara(b);
    cubrir(b, mascara);
    if (radio_ < 2) return;
    auto vecina = [&](uint32_t rango, uint64_t m) { cubrir(ind_.PorRango(rango), m); };
    ParaCadaDistancia2(mascara, n_, vecina);
    if (radio_ < 4) return;
    ParaCadaDistancia4(mascara, n_, [&](uint32_t rango, uint64_t m) {
        obs_.Ceder();
        vecina(rango, m);
    });
}

template <typename Cota>
void Ponderada<Cota>::Ejecutar() {
    if (!CalcularPesos()) return;
    obs_.Progreso(0);
    obs_.CicloTerminado(0);
    ej_.MejorNumApuestas = C_ + 1;
    int32_t pesoMaximoInicial = 0;
    for (int16_t w : pesosIniciales_) pesoMaximoInicial = std::max<int32_t>(pesoMaximoInicial, w);
    const AjustesReduccion& a = ej_.ajustes;
    for (;;) {
        OrdenarPorPosicion();
        cotas_.Cargar(pesosPorPosicion_);
        elegidas_.clear();
        cubiertas_ = 0;
        numElegidas_ = 0;
        pesoObjetivo_ = pesoMaximoInicial;
        inicioBusqueda_ = 1;
        for (;;) {
            ElegirApuesta();
            numElegidas_ += 1;
            if (numElegidas_ >= ej_.MejorNumApuestas) break;
            MarcarCubiertas(apuestaElegida_);
            elegidas_.push_back(apuestaElegida_);
            const int32_t p = ej_.PorCiento(cubiertas_);
            obs_.Progreso(p);
            if (obs_.Detenido()) return;
            const bool sigue =
                a.ModoNumApuestas
                    ? p < 100 && (a.CiclosActivados || numElegidas_ != a.NumApuestasObjetivo)
                    : p < a.Porcentaje;
            if (!sigue) break;
        }
        ej_.CiclosHechos += 1;
        obs_.CicloTerminado(ej_.CiclosHechos);
        if (numElegidas_ < ej_.MejorNumApuestas) {
            ej_.MejorNumApuestas = numElegidas_;
            ej_.EscribirFinales(elegidas_);
            obs_.MejorEncontrado(numElegidas_, ej_.CiclosHechos);
            if (numElegidas_ == 1 || (a.ModoNumApuestas && numElegidas_ <= a.NumApuestasObjetivo))
                return;
        }
        cobertura_.Reiniciar();
        ej_.Barajar();
        if (!a.CiclosActivados) return;
    }
}

}  // namespace

void FijarRefrescoDesde(int32_t candidatas) {
    g_refrescoDesde.store(candidatas > 0 ? candidatas : kRefrescoDesdePorDefecto);
}

void ReduccionPonderada(EjecucionReduccion& ejecucion, int radio) {
    // No weight passes the size of a candidate's ball: at radius 2 (at most
    // 1 + 5 (50 - 5) = 226) a bound takes one byte.
    if (TamanoBola(ejecucion.indice.n(), radio / 2) < 255)
        Ponderada<uint8_t>(ejecucion, radio).Ejecutar();
    else
        Ponderada<uint16_t>(ejecucion, radio).Ejecutar();
}

}  // namespace zorvandia
