/*
 * Times a run on an injected clock and keeps the cycle numbers the engine reports, giving elapsed
 * seconds and cycles since the last improvement, plus the translated optimizer notice.
 */
#include "engine/SeguimientoProceso.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

Reloj RelojMonotono() {
    return [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

QString TextoSegundos(double segundos) {
    // Negative durations show as 0, and the cast truncates fractions: 12.9 gives "12 s".
    return QString::number(static_cast<qint64>(std::max(segundos, 0.0))) + u" s"_s;
}

SeguimientoReduccion::SeguimientoReduccion(Reloj reloj) : reloj_(std::move(reloj)) {
    Empezar();
}

void SeguimientoReduccion::Empezar() {
    inicio_ = reloj_();
    ciclos_ = 0;
    cicloMejor_ = 0;
}

void SeguimientoReduccion::CicloTerminado(double ciclos) {
    ciclos_ = ciclos;
}

void SeguimientoReduccion::MejorEncontrado(double ciclo) {
    cicloMejor_ = ciclo;
}

double SeguimientoReduccion::Segundos() const {
    return reloj_() - inicio_;
}

int64_t SeguimientoReduccion::CiclosSinMejora() const {
    // Rounded to the nearest whole cycle and never negative: ciclos 7 with cicloMejor 3 gives 4.
    return std::max<int64_t>(0, std::llround(ciclos_ - cicloMejor_));
}

QString AvisoOptimizacion(int32_t inicial, int32_t final, double segundos, Idioma idioma) {
    return En(idioma)
        .translate("SeguimientoProceso", "de %1 a %2 apuestas en %3")
        .arg(inicial)
        .arg(final)
        .arg(TextoSegundos(segundos));
}

}  // namespace zorvandia
