// The program state: one object created by main() and passed by reference to
// every window and engine function. Plain data, no behaviour.
//
// Tables are flat vectors stored from row 0: bet k (counted from 1) is row k-1.
// Bets of the total and candidate systems hold 5 ascending indices (1..n) into
// NumerosBase; imported bets hold 5 real numbers; final bets hold 7 values
// (5 numbers ascending, 2 stars, 0 when absent).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ConfiguracionFiltros.h"
#include "core/Idioma.h"
#include "core/Juego.h"

namespace zorvandia {

struct ParEstrellas {
    uint8_t primera = 0;
    uint8_t segunda = 0;
    bool operator==(const ParEstrellas&) const = default;
};

struct Estado {
    // Selection, language and saved state.
    zorvandia::Idioma Idioma = zorvandia::Idioma::Espanol;  // Spanish at start-up
    int16_t NumNumeros = 0;
    std::vector<uint8_t> NumerosBase;  // n marked numbers, ascending
    bool BaseGuardada = true;
    std::array<uint8_t, kAnchoApuestaFinal> CombinacionGanadora{1, 2, 3, 4, 5, 6, 7};

    // Total system and filter verdicts.
    std::vector<uint8_t> ApuestasTotales;  // N x 5 indices
    int32_t NumApuestasTotales = 0;
    std::vector<uint8_t> ApuestaEliminada;  // one flag per bet
    bool SistemaCompleto = false;

    // Candidate set (conditioned bets): C x 5 indices.
    std::vector<uint8_t> ApuestasCondicionadas;

    // The reduction's visiting order of the candidates.
    std::vector<int32_t> OrdenApuestas;  // entries 0..C, entry 0 unused

    // Imported system: M x 5 real numbers, lexicographic order, no repeats.
    std::vector<uint8_t> ApuestasImportadas;
    int32_t NumApuestasImportadas = 0;

    // Final system: rows x 7 values.
    std::vector<uint8_t> ApuestasFinales;

    // The checker's bets (rows x 7, the final system's layout); the slip
    // printing reads them when it prints for the checker.
    std::vector<uint8_t> ApuestasEscrutar;

    // Main-window state shared with the engine.
    bool Calculando = false;
    std::array<int32_t, 10> EliminadasPorFiltro{};
    std::array<ParEstrellas, kMaxParesEstrellas> ParesEstrellas{};
    int16_t NumParesEstrellas = 0;

    // Filter settings, activation flags and the hit picker's exchange buffer.
    ConfiguracionFiltros Filtros;
    FiltrosActivados Activados{};
    Flags6 AciertosSeleccionados{};

    int32_t NumApuestasCondicionadas() const {
        return static_cast<int32_t>(ApuestasCondicionadas.size() / kAnchoApuesta);
    }
    int32_t NumApuestasFinales() const { return NumFilas(ApuestasFinales); }
};

}  // namespace zorvandia
