// Closing validation of the distances editor. The editor hands over the texts
// of its ten boxes, the ordered-distances check box and its four width labels;
// the validation returns the message to show (empty on success) and stores the
// settings at fixed moments: DistanciasOrdenadas once every pair is
// known to be in order (even if the ordered-distances checks then fail), the
// ten bounds only when everything passes.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/ConfiguracionFiltros.h"
#include "core/Idioma.h"

namespace zorvandia {

// The five pairs in the editor's order: 1-2, 2-3, 3-4, 4-5 and the general 1-5.
inline constexpr int kNumParesDistancia = 5;
inline constexpr int kNumAnchosDistancia = 4;  // the consecutive pairs only

using MiembroDistancia = int16_t ConfiguracionFiltros::*;
inline constexpr std::array<MiembroDistancia, kNumParesDistancia> kDistanciasMinimas{
    &ConfiguracionFiltros::Distancia12Minima, &ConfiguracionFiltros::Distancia23Minima,
    &ConfiguracionFiltros::Distancia34Minima, &ConfiguracionFiltros::Distancia45Minima,
    &ConfiguracionFiltros::Distancia15Minima};
inline constexpr std::array<MiembroDistancia, kNumParesDistancia> kDistanciasMaximas{
    &ConfiguracionFiltros::Distancia12Maxima, &ConfiguracionFiltros::Distancia23Maxima,
    &ConfiguracionFiltros::Distancia34Maxima, &ConfiguracionFiltros::Distancia45Maxima,
    &ConfiguracionFiltros::Distancia15Maxima};

struct EntradaDistancias {
    std::array<QString, kNumParesDistancia> minimos;  // box texts, as typed
    std::array<QString, kNumParesDistancia> maximos;
    bool ordenadas = false;                         // chkOrdenadas
    std::array<int, kNumAnchosDistancia> anchos{};  // lblDiferencia(0..3), as last shown
};

// The text that follows Msj::DistanciaMaximaMenorQueMinima for pair p (0..4), e.g. "(números 2 y
// 3)".
QString TextoParDistancia(int par, Idioma idioma);

// Width of a consecutive pair (maximum minus minimum) when neither box is empty
// after trimming; nullopt leaves the width label as it was.
std::optional<int> AnchoDistancia(const QString& minimo, const QString& maximo);

// Runs the closing validation in its fixed order (Msj::DistanciaMinimaVacia,
// Msj::DistanciaMaximaVacia, Msj::DistanciaMaximaMenorQueMinima + pair,
// Msj::DistanciasIntervaloSinValores, Msj::DistanciasNoAscendentes). Returns the message to show,
// or an empty string when the window may close; `filtros` is written as described above.
QString ValidarDistancias(const EntradaDistancias& entrada, ConfiguracionFiltros& filtros,
                          Idioma idioma);

}  // namespace zorvandia
