#include "engine/Optimizador.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Aleatorio.h"
#include "engine/OptimizadorCobertura.h"
#include "engine/ReduccionEjecucion.h"
#include "engine/ReduccionIndice.h"

namespace zorvandia {

namespace {

// Temperature of the annealing, relative to the mean size of the changes the
// moves propose (a few candidates for "4 (n-1)", hundreds for "2 (n-3)" with
// many numbers): it falls from kTemperaturaInicial by kEnfriamiento every
// block of kMovimientosPorApuesta moves per bet and starts again once it
// reaches kTemperaturaFria.
constexpr double kTemperaturaInicial = 0.07;
constexpr double kTemperaturaFria = 0.03;
constexpr double kEnfriamiento = 0.99;
constexpr int64_t kMovimientosPorApuesta = 4;
// A working size whose fewest uncovered candidates have not fallen for
// kMovimientosEstancadosPorApuesta moves per bet is abandoned: the search
// starts again from the best system with a bet taken at random.
constexpr int64_t kMovimientosEstancadosPorApuesta = 2500;
// Weight of the last change in the running mean of the changes.
constexpr double kPesoMedia = 0.001;
// The clock is read every kMovimientosEntreRelojes moves; the observer hears
// from the search at most every kIntervaloInforme seconds.
constexpr int kMovimientosEntreRelojes = 32;
constexpr double kIntervaloInforme = 0.05;

class Recocido {
  public:
    Recocido(const IndiceCandidatas& indice, const AjustesOptimizador& ajustes,
             ObservadorReduccion& obs)
        : ajustes_(ajustes),
          obs_(obs),
          indice_(indice),
          cobertura_(indice_, std::clamp(5 - ajustes.TipoReduccion, 2, 5)),
          generador_(ajustes.semilla),
          inicio_(std::chrono::steady_clock::now()) {}

    ResultadoOptimizacion Ejecutar(const std::vector<int32_t>& inicial);

  private:
    double Segundos() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    }
    int32_t Azar(int32_t n) { return generador_.Posicion(n) - 1; }
    // A random bit of a mask.
    uint64_t BitAlAzar(uint64_t mascara);
    void Mover();
    void QuitarUna();
    // Counts the moves since the working size last reached fewer uncovered
    // candidates; once stuck, loads `mejor` and drops one of its bets at random.
    void VigilarEstancamiento(const std::vector<int32_t>& mejor);
    // A new working size: the annealing starts hot again.
    void NuevoTamano();
    // Reports and asks for the stop at most every kIntervaloInforme seconds;
    // true when the search must end.
    bool Terminar();

    const AjustesOptimizador& ajustes_;
    ObservadorReduccion& obs_;
    const IndiceCandidatas& indice_;
    CoberturaSistema cobertura_;
    Aleatorio generador_;
    const std::chrono::steady_clock::time_point inicio_;
    double ultimoInforme_ = -1;
    double temperatura_ = kTemperaturaInicial;
    double mediaCambios_ = 1;  // running mean of |change|
    int64_t movimientos_ = 0;
    int64_t movimientosPorTemperatura_ = 1;
    std::vector<int32_t> cercanas_;
    int32_t menosSinCubrir_ = 0;  // fewest uncovered at the working size
    int64_t sinMejora_ = 0;       // moves since then
};

uint64_t Recocido::BitAlAzar(uint64_t mascara) {
    for (int salto = Azar(__builtin_popcountll(mascara)); salto > 0; --salto)
        mascara &= mascara - 1;
    return mascara & -mascara;
}

// Takes an uncovered candidate, picks one of the bets that share the most
// numbers with it and swaps one of its other numbers for one of the
// candidate's; the new bet must be a candidate not yet in the system. The
// change is kept when it leaves no more uncovered, or by the temperature's
// chance.
void Recocido::Mover() {
    const uint64_t objetivo = indice_.Mascara(cobertura_.SinCubrirEn(Azar(cobertura_.SinCubrir())));
    int mejor = -1;
    cercanas_.clear();
    for (int32_t i = 0; i < cobertura_.NumApuestas(); ++i) {
        const int comunes = __builtin_popcountll(cobertura_.Mascara(i) & objetivo);
        if (comunes > mejor) {
            mejor = comunes;
            cercanas_.clear();
        }
        if (comunes == mejor) cercanas_.push_back(i);
    }
    const int32_t i = cercanas_[Azar(static_cast<int32_t>(cercanas_.size()))];
    const uint64_t b = cobertura_.Mascara(i);
    const uint64_t sale = BitAlAzar(b & ~objetivo);
    const uint64_t entra = BitAlAzar(objetivo & ~b);
    const int32_t nueva = indice_.Buscar((b & ~sale) | entra);
    if (nueva < 0 || cobertura_.EnSistema(nueva)) return;
    const int32_t cambio = cobertura_.Evaluar(i, nueva);
    mediaCambios_ += kPesoMedia * (std::abs(cambio) - mediaCambios_);
    if (cambio <= 0 || generador_.Siguiente() < std::exp(-cambio / (temperatura_ * mediaCambios_)))
        cobertura_.Aplicar();
}

// Drops the bet whose removal uncovers the fewest candidates (the first of
// them on a tie).
void Recocido::QuitarUna() {
    int32_t elegida = 0, menos = -1;
    for (int32_t i = 0; i < cobertura_.NumApuestas(); ++i) {
        const int32_t perdidas = cobertura_.Exclusivas(i);
        if (menos < 0 || perdidas < menos) {
            menos = perdidas;
            elegida = i;
        }
    }
    cobertura_.Quitar(elegida);
    NuevoTamano();
}

void Recocido::NuevoTamano() {
    temperatura_ = kTemperaturaInicial;
    movimientosPorTemperatura_ =
        std::max<int64_t>(64, kMovimientosPorApuesta * cobertura_.NumApuestas());
    menosSinCubrir_ = cobertura_.SinCubrir();
    sinMejora_ = 0;
}

// A different bet left out of the best system leads the search to other
// regions than the one where the working size got stuck.
void Recocido::VigilarEstancamiento(const std::vector<int32_t>& mejor) {
    if (cobertura_.SinCubrir() < menosSinCubrir_) {
        menosSinCubrir_ = cobertura_.SinCubrir();
        sinMejora_ = 0;
        return;
    }
    if (++sinMejora_ < kMovimientosEstancadosPorApuesta * cobertura_.NumApuestas()) return;
    cobertura_.Cargar(mejor);
    cobertura_.Quitar(Azar(cobertura_.NumApuestas()));
    NuevoTamano();
}

bool Recocido::Terminar() {
    if (ajustes_.maxMovimientos > 0 && movimientos_ >= ajustes_.maxMovimientos) return true;
    if (movimientos_ % kMovimientosEntreRelojes != 0) return false;
    const double s = Segundos();
    if (ajustes_.segundos > 0 && s >= ajustes_.segundos) return true;
    if (s - ultimoInforme_ < kIntervaloInforme) return false;
    ultimoInforme_ = s;
    double fraccion = 0;
    if (ajustes_.segundos > 0)
        fraccion = s / ajustes_.segundos;
    else if (ajustes_.maxMovimientos > 0)
        fraccion = static_cast<double>(movimientos_) / static_cast<double>(ajustes_.maxMovimientos);
    obs_.Progreso(static_cast<int32_t>(std::min(fraccion, 1.0) * 100));
    obs_.Optimizando(cobertura_.NumApuestas(), cobertura_.SinCubrir(), s);
    return obs_.Detenido();
}

ResultadoOptimizacion Recocido::Ejecutar(const std::vector<int32_t>& inicial) {
    ResultadoOptimizacion r;
    r.inicial = static_cast<int32_t>(inicial.size());
    std::vector<int32_t> sinRepetir;
    std::vector<uint8_t> vista(indice_.Total(), 0);
    for (int32_t c : inicial)
        if (c >= 0 && c < indice_.Total() && !vista[c]) {
            vista[c] = 1;
            sinRepetir.push_back(c);
        }
    cobertura_.Cargar(sinRepetir);
    r.apuestas = sinRepetir;
    r.cubiertas = indice_.Total() - cobertura_.SinCubrir();
    const int32_t permitidas = cobertura_.SinCubrir();
    // A start of one bet, or a guarantee where each bet covers only itself (or
    // none at all), leaves nothing to search.
    bool terminar = sinRepetir.size() <= 1 || ajustes_.TipoReduccion <= kGarantia5 ||
                    ajustes_.TipoReduccion > kGarantia2;
    if (!terminar) QuitarUna();
    while (!terminar) {
        if (cobertura_.SinCubrir() <= permitidas) {
            r.apuestas = cobertura_.Apuestas();
            obs_.MejorEncontrado(cobertura_.NumApuestas(), Segundos());
            if (cobertura_.NumApuestas() <= 1) break;
            QuitarUna();
            continue;
        }
        Mover();
        ++movimientos_;
        VigilarEstancamiento(r.apuestas);
        if (movimientos_ % movimientosPorTemperatura_ == 0) {
            temperatura_ *= kEnfriamiento;
            if (temperatura_ < kTemperaturaFria) temperatura_ = kTemperaturaInicial;
        }
        terminar = Terminar();
    }
    obs_.Progreso(0);
    r.movimientos = movimientos_;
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
    return Recocido(IndiceCandidatas(estado), ajustes, observador).Ejecutar(inicial);
}

std::optional<ResultadoOptimizacion> OptimizarFinales(Estado& estado,
                                                      const AjustesOptimizador& ajustes,
                                                      ObservadorReduccion& observador,
                                                      const MarcasEstrellas& estrellas,
                                                      int16_t modoEstrellas, Aleatorio& aleatorio) {
    // One index serves the reading, the search and the writing back: the
    // candidates do not change meanwhile.
    const IndiceCandidatas indice(estado);
    std::vector<int32_t> inicial;
    if (!CandidatasDeFinales(estado, indice, inicial)) return std::nullopt;
    ResultadoOptimizacion r = Recocido(indice, ajustes, observador).Ejecutar(inicial);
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
