#include "engine/OptimizadorInicio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "core/Aleatorio.h"
#include "core/Hilos.h"
#include "engine/DisenosConocidos.h"
#include "engine/ReduccionIndice.h"

namespace zorvandia {

namespace {

// Moves of the group annealing per t-subset of the group, at most
// kMaximoMovimientosGrupo in all.
constexpr int64_t kMovimientosPorSubconjunto = 1500;
constexpr int64_t kMaximoMovimientosGrupo = 1000000;
// Independent annealings per group size, the smallest covering kept: one run
// ends in one of a few sizes by chance (13 numbers, triples: 34 bets one time
// in four, 36 or more otherwise), so a few runs find the smallest far more
// reliably than one run with the same moves in all.
constexpr int kIntentosGrupo = 12;
// Temperature, in t-subsets: falls by kEnfriamiento every kBloque moves and
// starts again once below kTemperaturaFria.
constexpr double kTemperaturaInicial = 0.6, kTemperaturaFria = 0.05, kEnfriamiento = 0.995;
constexpr int64_t kBloque = 200;
constexpr int64_t kMovimientosEntreParadas = 4096;
// How many numbers the first group may take from the last.
constexpr int kDesequilibrio = 2;

// The annealing of one group: blocks of five of v numbers, the t-subsets each
// covers, the uncovered ones listed.
class CoberturaGrupo {
  public:
    CoberturaGrupo(int v, int t, uint32_t semilla)
        : v_(v), t_(t), cuenta_(Binomio(v, t), 0), posicion_(cuenta_.size(), -1), azar_(semilla) {
        for (uint32_t r = 0; r < cuenta_.size(); ++r) Descubrir(static_cast<int32_t>(r));
    }

    std::vector<uint64_t> Buscar(int64_t movimientos, const std::function<bool()>& parar);

  private:
    int32_t Azar(int32_t n) { return azar_.Posicion(n) - 1; }
    uint64_t BitAlAzar(uint64_t m) {
        for (int salto = Azar(__builtin_popcountll(m)); salto > 0; --salto) m &= m - 1;
        return m & -m;
    }
    // Calls f(rank) for each t-subset of the block that holds bit x.
    template <typename F>
    void ConBit(uint64_t bloque, uint64_t x, F&& f) const {
        const uint64_t resto = bloque & ~x;
        for (uint64_t a = resto; a; a &= a - 1) {
            const uint64_t ba = a & -a;
            if (t_ == 2) {
                f(RangoMascara(x | ba));
                continue;
            }
            for (uint64_t b = a & (a - 1); b; b &= b - 1) f(RangoMascara(x | ba | (b & -b)));
        }
    }
    void Poner(uint64_t bloque, int signo);
    void Descubrir(int32_t r) {
        posicion_[r] = static_cast<int32_t>(sinCubrir_.size());
        sinCubrir_.push_back(r);
    }
    void Recubrir(int32_t r) {
        const int32_t ultima = sinCubrir_.back();
        sinCubrir_[posicion_[r]] = ultima;
        posicion_[ultima] = posicion_[r];
        sinCubrir_.pop_back();
        posicion_[r] = -1;
    }
    void Sumar(uint32_t r, int signo) {
        if (signo > 0 && cuenta_[r]++ == 0) Recubrir(static_cast<int32_t>(r));
        if (signo < 0 && --cuenta_[r] == 0) Descubrir(static_cast<int32_t>(r));
    }
    uint64_t Subconjunto(int32_t r) const;
    void Mover(double temperatura);
    void QuitarUno();

    const int v_, t_;
    std::vector<int32_t> cuenta_, posicion_, sinCubrir_;
    std::vector<uint64_t> bloques_;
    Aleatorio azar_;
};

void CoberturaGrupo::Poner(uint64_t bloque, int signo) {
    for (uint64_t a = bloque; a; a &= a - 1) {
        const uint64_t x = a & -a;
        // Each subset once: only the subsets whose lowest bit is x.
        ConBit(bloque & ~(x - 1), x, [&](uint32_t r) { Sumar(r, signo); });
    }
}

// The t-subset of a rank, its bits found from the top.
uint64_t CoberturaGrupo::Subconjunto(int32_t r) const {
    uint64_t m = 0;
    auto resto = static_cast<uint32_t>(r);
    for (int j = t_, b = v_ - 1; j >= 1; --j) {
        while (Binomio(b, j) > resto) --b;
        m |= uint64_t{1} << b;
        resto -= Binomio(b, j);
        --b;
    }
    return m;
}

// An uncovered t-subset, a block sharing the most with it, one of the
// block's other numbers swapped for one of the subset's.
void CoberturaGrupo::Mover(double temperatura) {
    const uint64_t objetivo =
        Subconjunto(sinCubrir_[Azar(static_cast<int32_t>(sinCubrir_.size()))]);
    int mejor = -1, empates = 0;
    std::size_t elegido = 0;
    for (std::size_t i = 0; i < bloques_.size(); ++i) {
        const int comunes = __builtin_popcountll(bloques_[i] & objetivo);
        if (comunes > mejor) {
            mejor = comunes;
            empates = 0;
        }
        if (comunes == mejor && Azar(++empates) == 0) elegido = i;
    }
    const uint64_t b = bloques_[elegido];
    const uint64_t sale = BitAlAzar(b & ~objetivo), entra = BitAlAzar(objetivo & ~b);
    const uint64_t nuevo = (b & ~sale) | entra;
    int cambio = 0;
    ConBit(b & ~entra, sale, [&](uint32_t r) { cambio += cuenta_[r] == 1; });
    ConBit(nuevo, entra, [&](uint32_t r) { cambio -= cuenta_[r] == 0; });
    if (cambio > 0 && azar_.Siguiente() >= std::exp(-cambio / temperatura)) return;
    ConBit(b, sale, [&](uint32_t r) { Sumar(r, -1); });
    ConBit(nuevo, entra, [&](uint32_t r) { Sumar(r, 1); });
    bloques_[elegido] = nuevo;
}

// Drops the block whose t-subsets are covered most often elsewhere.
void CoberturaGrupo::QuitarUno() {
    std::size_t elegido = 0;
    int menos = -1;
    for (std::size_t i = 0; i < bloques_.size(); ++i) {
        int solo = 0;
        for (uint64_t a = bloques_[i]; a; a &= a - 1) {
            const uint64_t x = a & -a;
            ConBit(bloques_[i] & ~(x - 1), x, [&](uint32_t r) { solo += cuenta_[r] == 1; });
        }
        if (menos < 0 || solo < menos) {
            menos = solo;
            elegido = i;
        }
    }
    Poner(bloques_[elegido], -1);
    bloques_[elegido] = bloques_.back();
    bloques_.pop_back();
}

std::vector<uint64_t> CoberturaGrupo::Buscar(int64_t movimientos,
                                             const std::function<bool()>& parar) {
    // A greedy start: each uncovered subset, lowest rank first, completed by
    // random numbers to a block.
    while (!sinCubrir_.empty()) {
        uint64_t b = Subconjunto(*std::min_element(sinCubrir_.begin(), sinCubrir_.end()));
        while (__builtin_popcountll(b) < 5) b |= uint64_t{1} << Azar(v_);
        bloques_.push_back(b);
        Poner(b, 1);
    }
    std::vector<uint64_t> mejor = bloques_;
    QuitarUno();
    double temperatura = kTemperaturaInicial;
    for (int64_t m = 1; m <= movimientos && bloques_.size() > 1; ++m) {
        if (sinCubrir_.empty()) {
            mejor = bloques_;
            QuitarUno();
            temperatura = kTemperaturaInicial;
            continue;
        }
        Mover(temperatura);
        if (m % kBloque == 0 && (temperatura *= kEnfriamiento) < kTemperaturaFria)
            temperatura = kTemperaturaInicial;
        if (m % kMovimientosEntreParadas == 0 && parar && parar()) break;
    }
    if (sinCubrir_.empty()) mejor = bloques_;
    return mejor;
}

}  // namespace

std::vector<uint64_t> CubrirSubconjuntos(int v, int t, uint32_t semilla, int64_t movimientos,
                                         const std::function<bool()>& parar) {
    if (v <= 5) return {(uint64_t{1} << std::max(v, 5)) - 1};
    return CoberturaGrupo(v, t, semilla).Buscar(movimientos, parar);
}

namespace {

// `resto` numbers in `g` groups of nearly equal size, the larger first.
std::vector<int> Iguales(int resto, int g) {
    std::vector<int> tamanos;
    for (int k = 0; k < g; ++k) tamanos.push_back(resto / g + (k < resto % g));
    return tamanos;
}

// The sizes of the groups of each split tried: g >= 2 groups with
// g (t - 1) < 5 (one group would cover every t-subset of the numbers: far
// more bets); besides equal groups, the first group may take up to
// kDesequilibrio numbers of the last, as a covering of a smaller group can
// save more than the larger one costs. A known design also gets the first
// group of its size, the other numbers split equally in groups no larger.
std::vector<std::vector<int>> Reparticiones(int n, int t) {
    std::vector<std::vector<int>> r;
    for (int g = 2; g * (t - 1) < 5; ++g) {
        for (int d = 0; d <= kDesequilibrio && n / g - d >= 1; ++d) {
            std::vector<int> tamanos = Iguales(n, g);
            tamanos.front() += d;
            tamanos.back() -= d;
            r.push_back(tamanos);
        }
        for (int v : TamanosDisenos(t)) {
            if (n - v < g - 1 || (n - v + g - 2) / (g - 1) > v) continue;
            std::vector<int> tamanos = Iguales(n - v, g - 1);
            tamanos.insert(tamanos.begin(), v);
            if (std::find(r.begin(), r.end(), tamanos) == r.end()) r.push_back(tamanos);
        }
    }
    return r;
}

// The smallest covering of each group size in `tamanos`: the known design of
// that size, or the best of kIntentosGrupo annealings with their own seeds,
// shared out among `hilos` threads. The
// first annealing of every size runs first and always (it honours the stop
// itself), so each size has a covering; the others are skipped once stopped.
// The smallest of the lowest attempt wins among equals, so the thread count
// does not change the result.
std::map<int, std::vector<uint64_t>> CoberturasDeGrupos(const std::vector<int>& tamanos, int t,
                                                        uint32_t semilla,
                                                        const std::function<bool()>& parar,
                                                        int32_t hilos) {
    struct Tarea {
        int v, intento;
        std::vector<uint64_t> cobertura;
    };
    std::vector<Tarea> tareas;
    for (int k = 0; k < kIntentosGrupo; ++k)
        for (int v : tamanos)
            if ((k == 0 || v > 5) && DisenoConocido(v, t).empty()) tareas.push_back({v, k, {}});
    std::mutex cierre;  // `parar` is asked by one thread at a time
    const std::function<bool()> pararUnoAUno = [&] {
        const std::lock_guard<std::mutex> uno(cierre);
        return parar && parar();
    };
    // The tasks are taken in order: every size's first attempt comes first.
    EnParalelo(static_cast<int32_t>(tareas.size()), hilos, [&](int32_t i) {
        Tarea& tarea = tareas[size_t(i)];
        if (tarea.intento > 0 && pararUnoAUno()) return;
        const int64_t movimientos =
            std::min(kMaximoMovimientosGrupo, kMovimientosPorSubconjunto * Binomio(tarea.v, t));
        const uint32_t s = semilla + static_cast<uint32_t>(tarea.v) +
                           static_cast<uint32_t>(tarea.intento) * 0x9E3779B9u;
        tarea.cobertura = CubrirSubconjuntos(tarea.v, t, s, movimientos, pararUnoAUno);
    });
    std::map<int, std::vector<uint64_t>> mejores;
    for (int v : tamanos)
        if (!DisenoConocido(v, t).empty()) mejores[v] = DisenoConocido(v, t);
    for (Tarea& tarea : tareas) {
        if (tarea.cobertura.empty()) continue;
        auto [it, nueva] = mejores.try_emplace(tarea.v);
        if (nueva || tarea.cobertura.size() < it->second.size())
            it->second = std::move(tarea.cobertura);
    }
    return mejores;
}

}  // namespace

InicioAgrupado InicioAgrupadoPorGrupos(int n, int t, uint32_t semilla,
                                       const std::function<bool()>& parar, int32_t hilos) {
    InicioAgrupado mejor;
    if (n < 5 || t < 2 || t > 3) return mejor;
    const std::vector<std::vector<int>> reparticiones = Reparticiones(n, t);
    std::vector<int> tamanos;
    for (const std::vector<int>& r : reparticiones)
        tamanos.insert(tamanos.end(), r.begin(), r.end());
    std::sort(tamanos.begin(), tamanos.end());
    tamanos.erase(std::unique(tamanos.begin(), tamanos.end()), tamanos.end());
    const std::map<int, std::vector<uint64_t>> coberturas =
        CoberturasDeGrupos(tamanos, t, semilla, parar, std::max(hilos, 1));
    for (const std::vector<int>& r : reparticiones) {
        std::vector<uint64_t> sistema;
        int desde = 0;
        for (int v : r) {
            for (uint64_t b : coberturas.at(v)) {
                // A group of five or fewer takes its bet's missing numbers
                // from the groups below it or, for the first, above it.
                uint64_t bet = b << desde;
                if (v < 5) bet = desde >= 5 - v ? (b << (desde - (5 - v))) : b;
                sistema.push_back(bet);
            }
            desde += v;
        }
        std::sort(sistema.begin(), sistema.end());
        sistema.erase(std::unique(sistema.begin(), sistema.end()), sistema.end());
        if (mejor.apuestas.empty() || sistema.size() < mejor.apuestas.size())
            mejor = {std::move(sistema), r};
    }
    return mejor;
}

std::vector<uint64_t> InicioPorGrupos(int n, int t, uint32_t semilla,
                                      const std::function<bool()>& parar, int32_t hilos) {
    return InicioAgrupadoPorGrupos(n, t, semilla, parar, hilos).apuestas;
}

}  // namespace zorvandia
