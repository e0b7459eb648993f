// Closing validations of the sums and last-digits editors, as pure functions
// of the texts in their boxes. Each returns the catalogue message to show
// (Msj::Ninguno = accepted) and, when accepted, the values the window stores.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/Mensajes.h"

namespace zorvandia {

inline constexpr int kIntervalosSuma = 6;
inline constexpr int kSumaMinimaPermitida = 15;
inline constexpr int kSumaMaximaPermitida = 240;

struct ResultadoSumas {
    Msj mensaje = Msj::Ninguno;
    std::array<int16_t, 7> minimos{};  // intervals 1..6 (index 0 unused)
    std::array<int16_t, 7> maximos{};
};

// Intervals 1..6 in order, first failure wins: an empty (or non-numeric) box
// gives ValoresNulos even in an interval that would be off (a negative value
// loaded from a file is a number and meets the bounds below); an interval with
// a value other than 0 needs minimum >= 15 (SumaMinimaBaja), maximum <= 240
// (SumaMaximaAlta) and maximum >= minimum (SumaMinimaMayorQueMaxima). (0, 0)
// is off and passes.
ResultadoSumas ValidarSumas(const std::array<QString, kIntervalosSuma>& minimos,
                            const std::array<QString, kIntervalosSuma>& maximos);

struct ResultadoTerminaciones {
    Msj mensaje = Msj::Ninguno;
    uint8_t minimo = 0;
    uint8_t maximo = 0;
};

// Empty minimum: TerminacionesMinimaVacia; empty maximum:
// TerminacionesMaximaVacia; maximum below minimum:
// TerminacionesMaximaMenorQueMinima. The bounds
// are not compared with 0..45. A text that is not a number 0..255 counts as
// empty (the boxes only take digits, so this only guards direct callers).
ResultadoTerminaciones ValidarTerminaciones(const QString& minimo, const QString& maximo);

}  // namespace zorvandia
