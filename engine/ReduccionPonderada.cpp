#include "engine/ReduccionPonderada.h"

#include "core/Combinatoria.h"
#include "engine/ReduccionArbolPesos.h"

namespace zorvandia {

namespace {

class Ponderada {
  public:
    Ponderada(EjecucionReduccion& ej, int radio)
        : ej_(ej),
          obs_(ej.observador),
          ind_(ej.indice),
          C_(ej.C),
          n_(ej.indice.n()),
          radio_(radio) {}

    void Ejecutar();

  private:
    // Initial weight of every candidate: itself plus the candidates within the
    // radius. False when stopped while weighing.
    bool CalcularPesos();
    // Calls f(candidate) for every candidate within the radius of the mask,
    // itself excluded; cederEnDistancia4 yields at every distance-4 5-set.
    template <typename F>
    void ParaCadaVecina(uint64_t mascara, bool cederEnDistancia4, F&& f);

    void CargarPesos();
    int32_t Posicion(int32_t c) const { return identidad_ ? c : posicion_[c]; }
    void ElegirApuesta();
    void MarcarCubiertas(int32_t b);
    void DescontarVecinas(int32_t y);

    EjecucionReduccion& ej_;
    ObservadorReduccion& obs_;
    const IndiceCandidatas& ind_;
    const int32_t C_;
    const int n_;
    const int radio_;

    std::vector<int16_t> pesosIniciales_;  // by candidate
    ArbolPesos pesos_;                     // by visiting position
    bool identidad_ = false;               // order 1..C: position = candidate
    std::vector<int32_t> posicion_;        // candidate -> position otherwise
    std::vector<uint8_t> cubierta_;        // covered in this cycle

    std::vector<int32_t> elegidas_;
    int32_t cubiertas_ = 0, numElegidas_ = 0;
    int32_t inicioBusqueda_ = 1, pesoObjetivo_ = 0, apuestaElegida_ = 0;
};

template <typename F>
void Ponderada::ParaCadaVecina(uint64_t mascara, bool cederEnDistancia4, F&& f) {
    if (radio_ < 2) return;
    ParaCadaDistancia2(mascara, n_, [&](uint32_t rango) {
        const int32_t c = ind_.PorRango(rango);
        if (c >= 0) f(c);
    });
    if (radio_ < 4) return;
    ParaCadaDistancia4(mascara, n_, [&](uint32_t rango) {
        if (cederEnDistancia4) obs_.Ceder();
        const int32_t c = ind_.PorRango(rango);
        if (c >= 0) f(c);
    });
}

bool Ponderada::CalcularPesos() {
    if (ej_.estado.SistemaCompleto) {
        int32_t t = 1;
        if (radio_ >= 2) t += COMBINAT(5, 4) * COMBINAT(n_ - 5, 1);
        if (radio_ == 4) t += COMBINAT(5, 3) * COMBINAT(n_ - 5, 2);
        pesosIniciales_.assign(C_, static_cast<int16_t>(t));
        return true;
    }
    obs_.Analizando();
    pesosIniciales_.assign(C_, 0);
    for (int32_t c = 0; c < C_; ++c) {
        if ((c + 1) % 800 == 0) {
            obs_.Progreso(ej_.PorCiento(c + 1));
            if (obs_.Detenido()) {
                obs_.CicloTerminado(0);
                return false;
            }
        }
        int32_t w = 1;
        ParaCadaVecina(ind_.Mascara(c), false, [&](int32_t) { ++w; });
        pesosIniciales_[c] = static_cast<int16_t>(w);
    }
    return true;
}

void Ponderada::CargarPesos() {
    const std::vector<int32_t>& orden = ej_.estado.OrdenApuestas;
    identidad_ = true;
    for (int32_t q = 1; q <= C_ && identidad_; ++q) identidad_ = orden[q] == q;
    if (!identidad_) {
        posicion_.resize(C_);
        for (int32_t q = 1; q <= C_; ++q) posicion_[orden[q] - 1] = q - 1;
    }
    pesos_.Cargar(orden, pesosIniciales_);
}

// The documented scan of the visiting order from InicioBusqueda for the first
// weight equal to PesoObjetivo, keeping the first largest weight seen, with
// one wrap-around to the start at PesoObjetivo - 1; answered by the tree.
void Ponderada::ElegirApuesta() {
    struct Barrido {
        bool parado;
        int32_t mejor, posicion;
    };
    auto barrer = [&](int32_t desde, int32_t mejor, int32_t objetivo, int32_t posicion) {
        if (desde >= C_) return Barrido{false, mejor, posicion};
        if (objetivo > mejor) {
            const int32_t q = pesos_.PrimeraDesde(desde, objetivo);
            if (q >= 0 && pesos_.Peso(q) == objetivo) return Barrido{true, objetivo, q};
        }
        const int32_t maximo = pesos_.MaximoDesde(desde);
        if (maximo > mejor) return Barrido{false, maximo, pesos_.PrimeraDesde(desde, maximo)};
        return Barrido{false, mejor, posicion};
    };
    Barrido r = barrer(inicioBusqueda_ - 1, 0, pesoObjetivo_, -1);
    if (!r.parado && inicioBusqueda_ != 1) {
        inicioBusqueda_ = 1;
        pesoObjetivo_ -= 1;
        r = barrer(0, r.mejor - 1, pesoObjetivo_, r.posicion);
    }
    if (r.parado) inicioBusqueda_ = r.posicion + 2;
    if (r.posicion < 0) r.posicion = 0;  // every weight 0: not reached while coverage < 100 %
    apuestaElegida_ = ej_.estado.OrdenApuestas[r.posicion + 1] - 1;
    pesoObjetivo_ = r.mejor;
    cubiertas_ += r.mejor;
}

void Ponderada::DescontarVecinas(int32_t y) {
    pesos_.Decrementar(Posicion(y));
    const uint64_t mascara = ind_.Mascara(y);
    if (identidad_ && ej_.estado.SistemaCompleto && radio_ >= 2) {
        // The hot path: a full system in its first order, where the 5-set of
        // rank r sits at position C - 1 - r.
        const uint32_t ultima = C_ - 1;
        auto descontar = [&](uint32_t rango) { pesos_.Decrementar(ultima - rango); };
        ParaCadaDistancia2(mascara, n_, descontar);
        if (radio_ == 4) ParaCadaDistancia4(mascara, n_, descontar);
        return;
    }
    ParaCadaVecina(mascara, false, [&](int32_t x) { pesos_.Decrementar(Posicion(x)); });
}

// Every candidate within the radius of the chosen bet that no earlier bet of
// the cycle covered becomes covered and leaves the weights of its neighbours.
void Ponderada::MarcarCubiertas(int32_t b) {
    if (radio_ == 0) {
        pesos_.Decrementar(Posicion(b));
        return;
    }
    auto cubrir = [&](int32_t y) {
        if (cubierta_[y]) return;
        cubierta_[y] = 1;
        DescontarVecinas(y);
    };
    cubrir(b);
    ParaCadaVecina(ind_.Mascara(b), true, cubrir);
}

void Ponderada::Ejecutar() {
    if (!CalcularPesos()) return;
    obs_.Progreso(0);
    obs_.CicloTerminado(0);
    ej_.MejorNumApuestas = C_ + 1;
    int32_t pesoMaximoInicial = 0;
    for (int16_t w : pesosIniciales_) pesoMaximoInicial = std::max<int32_t>(pesoMaximoInicial, w);
    CargarPesos();
    const AjustesReduccion& a = ej_.ajustes;
    for (;;) {
        elegidas_.clear();
        cubierta_.assign(C_, 0);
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
        ej_.Barajar();
        if (!a.CiclosActivados) return;
        CargarPesos();
    }
}

}  // namespace

void ReduccionPonderada(EjecucionReduccion& ejecucion, int radio) {
    Ponderada(ejecucion, radio).Ejecutar();
}

}  // namespace zorvandia
