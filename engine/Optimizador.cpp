#include "engine/Optimizador.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "core/Aleatorio.h"
#include "core/Hilos.h"
#include "engine/OptimizadorCadena.h"
#include "engine/OptimizadorCobertura.h"
#include "engine/OptimizadorInicio.h"
#include "engine/ReduccionEjecucion.h"
#include "engine/ReduccionIndice.h"

namespace zorvandia {

namespace {

// The observer hears from the search at most every kIntervaloInforme seconds.
constexpr auto kIntervaloInforme = std::chrono::milliseconds(50);

// Chain k's seed: the user's for the first chain, spread apart for the others.
uint32_t SemillaCadena(uint32_t semilla, int32_t k) {
    return semilla + static_cast<uint32_t>(k) * 0x9E3779B9u;
}

bool Completo(const IndiceCandidatas& indice) {
    return static_cast<uint32_t>(indice.Total()) == Binomio(indice.n(), 5);
}

// The start of the chains: the grouped system when the candidates are every
// combination of the numbers and it is smaller than the given start (it
// covers every candidate, so it keeps any coverage).
std::vector<int32_t> InicioCadena(const IndiceCandidatas& indice, int comunes,
                                  const std::vector<int32_t>& dado, uint32_t semilla,
                                  const std::atomic<bool>& parar, int32_t hilos) {
    if (!Completo(indice)) return dado;
    const std::vector<uint64_t> grupos = InicioPorGrupos(
        indice.n(), comunes, semilla, [&] { return parar.load(); }, hilos);
    if (grupos.empty() || grupos.size() >= dado.size()) return dado;
    std::vector<int32_t> inicio;
    for (uint64_t m : grupos) inicio.push_back(indice.Buscar(m));
    return inicio;
}

// The chains of one run on their threads, and what the calling thread tells
// the observer meanwhile.
class Busqueda {
  public:
    Busqueda(const IndiceCandidatas& indice, const AjustesOptimizador& ajustes,
             ObservadorReduccion& obs)
        : indice_(indice),
          ajustes_(ajustes),
          obs_(obs),
          comunes_(std::clamp(5 - ajustes.TipoReduccion, 2, 5)),
          hilos_(ajustes.hilos > 0 ? HilosEfectivos(ajustes.hilos) : HilosDeTrabajo()),
          estados_(static_cast<std::size_t>(hilos_)),
          resultados_(static_cast<std::size_t>(hilos_)),
          inicio_(std::chrono::steady_clock::now()) {}

    ResultadoOptimizacion Ejecutar(const std::vector<int32_t>& inicial);

  private:
    double Segundos() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    }
    void Cadena(int32_t k, const std::vector<int32_t>& inicio, int32_t permitidas);
    // Reports the best size and the state of the chains; true once every
    // chain has ended.
    bool Vigilar(int32_t& informado);
    void Informar(int32_t& informado);

    const IndiceCandidatas& indice_;
    const AjustesOptimizador& ajustes_;
    ObservadorReduccion& obs_;
    const int comunes_;
    const int32_t hilos_;
    std::vector<EstadoCadena> estados_;
    std::vector<std::vector<int32_t>> resultados_;
    const std::chrono::steady_clock::time_point inicio_;
    std::atomic<bool> parar_{false};
    std::mutex mutex_;
    std::condition_variable terminada_;
    int32_t terminadas_ = 0;
};

void Busqueda::Cadena(int32_t k, const std::vector<int32_t>& inicio, int32_t permitidas) {
    const uint32_t semilla = SemillaCadena(ajustes_.semilla, k);
    LimitesCadena limites;
    limites.segundos = ajustes_.segundos;
    limites.segundosDeCPU = ajustes_.segundosDeCPU;
    limites.maxMovimientos = ajustes_.maxMovimientos;
    limites.parar = &parar_;
    EstadoCadena& estado = estados_[static_cast<std::size_t>(k)];
    estado.mejor.store(static_cast<int32_t>(inicio.size()));
    CadenaOptimizador cadena(indice_, comunes_, semilla, limites, estado);
    resultados_[static_cast<std::size_t>(k)] = cadena.Ejecutar(inicio, permitidas);
    const std::lock_guard<std::mutex> cierre(mutex_);
    ++terminadas_;
    terminada_.notify_all();
}

void Busqueda::Informar(int32_t& informado) {
    int32_t mejor = informado;
    for (const EstadoCadena& e : estados_) mejor = std::min(mejor, e.mejor.load());
    if (mejor < informado) {
        informado = mejor;
        obs_.MejorEncontrado(mejor, Segundos());
    }
}

bool Busqueda::Vigilar(int32_t& informado) {
    {
        std::unique_lock<std::mutex> cierre(mutex_);
        if (terminada_.wait_for(cierre, kIntervaloInforme, [&] { return terminadas_ == hilos_; }))
            return true;
    }
    if (parar_.load()) return false;
    Informar(informado);
    // The chain working on the smallest size speaks for the search.
    const EstadoCadena* delante = &estados_.front();
    for (const EstadoCadena& e : estados_)
        if (e.tamano.load() > 0 &&
            (delante->tamano.load() == 0 || e.tamano.load() < delante->tamano.load()))
            delante = &e;
    const double s = Segundos();
    double fraccion = 0;
    // Counted in CPU time, the limit is reached when the first chain's CPU
    // time reaches it, however long the clock took.
    if (ajustes_.segundos > 0)
        fraccion =
            (ajustes_.segundosDeCPU ? estados_.front().segundos.load() : s) / ajustes_.segundos;
    else if (ajustes_.maxMovimientos > 0)
        fraccion = static_cast<double>(estados_.front().movimientos.load()) /
                   static_cast<double>(ajustes_.maxMovimientos);
    obs_.Progreso(static_cast<int32_t>(std::min(fraccion, 1.0) * 100));
    obs_.Optimizando(delante->tamano.load(), delante->sinCubrir.load(), s);
    if (obs_.Detenido()) parar_.store(true);
    return false;
}

ResultadoOptimizacion Busqueda::Ejecutar(const std::vector<int32_t>& inicial) {
    ResultadoOptimizacion r;
    r.inicial = static_cast<int32_t>(inicial.size());
    std::vector<int32_t> sinRepetir;
    std::vector<uint8_t> vista(indice_.Total(), 0);
    for (int32_t c : inicial)
        if (c >= 0 && c < indice_.Total() && !vista[c]) {
            vista[c] = 1;
            sinRepetir.push_back(c);
        }
    CoberturaSistema cobertura(indice_, comunes_);
    cobertura.Cargar(sinRepetir);
    r.apuestas = sinRepetir;
    r.cubiertas = indice_.Total() - cobertura.SinCubrir();
    const int32_t permitidas = cobertura.SinCubrir();
    // A start of one bet, or a guarantee where each bet covers only itself (or
    // none at all), leaves nothing to search.
    if (sinRepetir.size() > 1 && ajustes_.TipoReduccion > kGarantia5 &&
        ajustes_.TipoReduccion <= kGarantia2) {
        // The grouped start is built once (on as many threads as there are
        // chains) while the observer may still ask for the stop.
        auto grupos = std::async(std::launch::async, [&] {
            return InicioCadena(indice_, comunes_, sinRepetir, ajustes_.semilla, parar_, hilos_);
        });
        while (grupos.wait_for(kIntervaloInforme) != std::future_status::ready)
            if (!parar_.load() && obs_.Detenido()) parar_.store(true);
        const std::vector<int32_t> inicio = grupos.get();
        // One report before the chains start, so that even a search that ends
        // within its first reporting interval has said what it starts from.
        obs_.Optimizando(static_cast<int32_t>(inicio.size()), permitidas, Segundos());
        std::vector<std::thread> hilos;
        for (int32_t k = 0; k < hilos_; ++k)
            hilos.emplace_back([this, k, &inicio, permitidas] { Cadena(k, inicio, permitidas); });
        int32_t informado = static_cast<int32_t>(sinRepetir.size());
        while (!Vigilar(informado)) {
        }
        for (std::thread& h : hilos) h.join();
        // The smallest system; the first chain's among equals, so a seed and
        // a thread count give one result.
        for (const std::vector<int32_t>& s : resultados_)
            if (s.size() < r.apuestas.size()) r.apuestas = s;
        for (const EstadoCadena& e : estados_) r.movimientos += e.movimientos.load();
        Informar(informado);
    }
    obs_.Progreso(0);
    r.segundos = Segundos();
    return r;
}

// The final bets as candidates of `indice`; false when one is not a candidate.
bool CandidatasDeFinales(const Estado& estado, const IndiceCandidatas& indice,
                         std::vector<int32_t>& candidatas) {
    const int n = estado.NumNumeros;
    candidatas.clear();
    for (int32_t f = 0; f < estado.NumApuestasFinales(); ++f) {
        const uint8_t* fila = estado.ApuestasFinales.data() + std::size_t(f) * kAnchoApuestaFinal;
        uint64_t mascara = 0;
        for (int p = 0; p < kAnchoApuesta; ++p) {
            const auto en =
                std::find(estado.NumerosBase.begin(), estado.NumerosBase.end(), fila[p]);
            if (en == estado.NumerosBase.end()) return false;
            mascara |= uint64_t{1} << (n - 1 - (en - estado.NumerosBase.begin()));
        }
        const int32_t c = indice.Buscar(mascara);
        if (c < 0) return false;
        candidatas.push_back(c);
    }
    return true;
}

}  // namespace

bool CandidatasDeFinales(const Estado& estado, std::vector<int32_t>& candidatas) {
    return CandidatasDeFinales(estado, IndiceCandidatas(estado), candidatas);
}

ResultadoOptimizacion Optimizar(const Estado& estado, const std::vector<int32_t>& inicial,
                                const AjustesOptimizador& ajustes,
                                ObservadorReduccion& observador) {
    return Busqueda(IndiceCandidatas(estado), ajustes, observador).Ejecutar(inicial);
}

std::optional<ResultadoOptimizacion> OptimizarFinales(Estado& estado,
                                                      const AjustesOptimizador& ajustes,
                                                      ObservadorReduccion& observador,
                                                      const MarcasEstrellas& estrellas,
                                                      int16_t modoEstrellas, Aleatorio& aleatorio) {
    // One index serves the reading, the search and the writing back: the
    // candidates do not change meanwhile.
    const IndiceCandidatas indice(estado);
    std::vector<int32_t> lineas;
    if (!CandidatasDeFinales(estado, indice, lineas)) return std::nullopt;
    // The final system holds a line per bet and star pair: the search starts
    // from its bets, each once, so that its sizes count bets, not lines.
    std::vector<int32_t> inicial;
    std::unordered_set<int32_t> vistas;
    for (const int32_t c : lineas)
        if (vistas.insert(c).second) inicial.push_back(c);
    ResultadoOptimizacion r = Busqueda(indice, ajustes, observador).Ejecutar(inicial);
    if (r.Mejorado()) {
        EscribirCandidatasFinales(estado, indice, r.apuestas);
        AsignarEstrellas(estado, estrellas, modoEstrellas, estado.NumApuestasFinales(), aleatorio);
    }
    return r;
}

bool PuedeOptimizar(int16_t tipo, bool desdeFichero, int64_t reducidas) {
    return tipo > kGarantia5 && tipo <= kGarantia2 && !desdeFichero && reducidas > 0;
}

int32_t LeerSegundosOptimizar(QString& texto) {
    constexpr int32_t kPorDefecto = 60, kMaximo = 86400;
    bool ok = false;
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    const int32_t segundos = !ok || valor < 1  ? kPorDefecto
                             : valor > kMaximo ? kMaximo
                                               : static_cast<int32_t>(valor);
    texto = QString::number(segundos);
    return segundos;
}

}  // namespace zorvandia
