// Settings of the ten filters and their activation flags.
//
// Every flag table keeps its natural index range: arrays are sized to the
// upper bound + 1 so that index 0 is simply unused where the range starts at 1
// (numbers, balls, groups, slots, intervals, figures). A flag is 0 or 1.
#pragma once

#include <array>
#include <cstdint>

#include "core/Juego.h"

namespace zorvandia {

using Flags6 = std::array<uint8_t, kAnchoApuesta + 1>;      // counts 0..5
using Figuras = std::array<uint8_t, 8>;                     // figures 1..7 (index 0 unused)
using FlagsNumeros = std::array<uint8_t, kMaxNumeros + 1>;  // numbers 1..50 (index 0 unused)

inline constexpr int kNumFiltros = 10;
inline constexpr int kNumGrupos = 120;
inline constexpr int kNumBloques = 40;
inline constexpr int kNumSlotsRelacionados = 160;

struct ConfiguracionFiltros {
    // 0: low and high numbers
    Flags6 Bajos{};
    Flags6 Altos{};
    // 1: tens
    Flags6 Decena0109{};
    Flags6 Decena1019{};
    Flags6 Decena2029{};
    Flags6 Decena3039{};
    Flags6 Decena4050{};
    Figuras FigurasDecenas{};
    // 2: distances
    int16_t Distancia12Minima = 0, Distancia12Maxima = 0;
    int16_t Distancia23Minima = 0, Distancia23Maxima = 0;
    int16_t Distancia34Minima = 0, Distancia34Maxima = 0;
    int16_t Distancia45Minima = 0, Distancia45Maxima = 0;
    int16_t Distancia15Minima = 0, Distancia15Maxima = 0;
    int16_t DistanciasOrdenadas = 0;
    // 3: groups of numbers (groups 1..120)
    std::array<FlagsNumeros, kNumGrupos + 1> GruposNumeros{};
    std::array<Flags6, kNumGrupos + 1> GruposAciertos{};
    int16_t BloqueGrupos = 1;
    // 4: odd and even
    Flags6 ParesActivos{};
    // 5: runs of consecutive numbers
    Flags6 NumerosSeguidos{};
    Figuras FigurasSeguidos{};
    // 6: sums (intervals 1..6)
    std::array<int16_t, 7> SumaMinima{};
    std::array<int16_t, 7> SumaMaxima{};
    // 7: last digits (digits 0..9)
    std::array<Flags6, 10> TerminadosEn{};
    uint8_t SumaTerminacionesMinimo = 0;
    uint8_t SumaTerminacionesMaximo = 45;
    Figuras FigurasTerminaciones{};
    // 8: related groups (slot (b-1)*4+s, slots 1..160)
    std::array<FlagsNumeros, kNumSlotsRelacionados + 1> SubgruposNumeros{};
    std::array<Flags6, kNumSlotsRelacionados + 1> CondicionesAciertos{};
    int16_t BloqueGruposRelacionados = 1;
    // 9: positions (balls 1..5)
    std::array<FlagsNumeros, kAnchoApuesta + 1> Posiciones{};

    bool operator==(const ConfiguracionFiltros&) const = default;
};

// One flag per filter, index 0..9 in the order of the main window.
using FiltrosActivados = std::array<uint8_t, kNumFiltros>;

// Restores every member of the settings to its default. Leaves the activation
// flags and the hit picker's exchange buffer alone.
inline void InicializarFiltros(ConfiguracionFiltros& c) {
    c = ConfiguracionFiltros{};
}

}  // namespace zorvandia
