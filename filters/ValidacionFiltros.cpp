/*
 * Turns the box texts of the sums and last-digits editors into stored values or the first failing
 * message. Valor parses for both. It yields a trimmed integer within the given range and nothing
 * otherwise, and callers report nothing as an empty box.
 */
#include "filters/ValidacionFiltros.h"

#include <optional>

namespace zorvandia {

namespace {
// The integer in a box, or nothing when it is empty or not a number in
// minimo..maximo.
std::optional<int> Valor(const QString& texto, int minimo, int maximo) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok || v < minimo || v > maximo) return std::nullopt;
    return v;
}
}  // namespace

ResultadoSumas ValidarSumas(const std::array<QString, kIntervalosSuma>& minimos,
                            const std::array<QString, kIntervalosSuma>& maximos) {
    ResultadoSumas r;
    for (size_t j = 0; j < kIntervalosSuma; ++j) {
        const auto minimo = Valor(minimos[j], INT16_MIN, INT16_MAX);
        const auto maximo = Valor(maximos[j], INT16_MIN, INT16_MAX);
        // Text such as 70000 also lands here, because it lies outside the int16_t range.
        if (!minimo || !maximo) return {Msj::ValoresNulos, {}, {}};
        if (*minimo != 0 || *maximo != 0) {
            if (*minimo < kSumaMinimaPermitida) return {Msj::SumaMinimaBaja, {}, {}};
            if (*maximo > kSumaMaximaPermitida) return {Msj::SumaMaximaAlta, {}, {}};
            if (*maximo < *minimo) return {Msj::SumaMinimaMayorQueMaxima, {}, {}};
        }
        // Shifted by one: interval j = 0 fills slot 1, and slot 0 keeps its zero default.
        r.minimos[j + 1] = static_cast<int16_t>(*minimo);
        r.maximos[j + 1] = static_cast<int16_t>(*maximo);
    }
    return r;
}

ResultadoTerminaciones ValidarTerminaciones(const QString& minimo, const QString& maximo) {
    const auto min = Valor(minimo, 0, UINT8_MAX);
    if (!min) return {Msj::TerminacionesMinimaVacia, 0, 0};
    const auto max = Valor(maximo, 0, UINT8_MAX);
    if (!max) return {Msj::TerminacionesMaximaVacia, 0, 0};
    // Equal bounds pass; 3 and 3 give minimo = maximo = 3.
    if (*max < *min) return {Msj::TerminacionesMaximaMenorQueMinima, 0, 0};
    return {Msj::Ninguno, static_cast<uint8_t>(*min), static_cast<uint8_t>(*max)};
}

}  // namespace zorvandia
