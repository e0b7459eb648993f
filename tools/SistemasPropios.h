// Own systems: a ready-made system of bets (the source, loaded from an ASCII
// bet file with its stars) translated onto numbers and stars of the user's
// choice (the targets). The k-th smallest source number goes to the k-th
// smallest target number unless the user chose, for each target, the source
// it replaces; stars likewise. Translated bets keep the source order, with
// their five numbers and two stars put back in ascending order.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Idioma.h"
#include "core/Mensajes.h"
#include "core/Plataforma.h"
#include "engine/Estrellas.h"

namespace zorvandia {

// The frequency lines of a frequency box: for every value 1..contadores.size()-1
// that occurs, "07-30%" and CR LF (the value as two digits, the share of the
// `total` bets as a percentage rounded to 2 decimals without trailing zeros).
template <size_t N>
QString LineasFrecuencia(const std::array<int32_t, N>& contadores, int32_t total,
                         const QLocale& locale);
QString LineaFrecuencia(int valor, int32_t veces, int32_t total, const QLocale& locale);

// The chosen order: for every target d (index d-1) the source it replaces, 0
// while its box is on "---".
struct OrdenElegido {
    std::array<uint8_t, kMaxNumeros> numeros{};
    std::array<uint8_t, kMaxEstrellas> estrellas{};
};

// The translation: entry s holds the target that replaces source s (0 = none).
struct Traduccion {
    std::array<uint8_t, kMaxNumeros + 1> TablaNumeros{};
    std::array<uint8_t, kMaxEstrellas + 1> TablaEstrellas{};
};

// Targets drawn at random: x different numbers of 1..50, uniformly.
MarcasNumeros NumerosAlAzar(int x, Aleatorio& aleatorio);

// Whether source s may be chosen for target index d of a family whose other
// boxes hold `elegidos`: false when another box already holds it (s = 0, the
// "---" item, is always allowed).
template <size_t N>
bool PuedeElegirse(const std::array<uint8_t, N>& elegidos, size_t d, uint8_t s) {
    if (s == 0) return true;
    for (size_t i = 0; i < N; ++i)
        if (i != d && elegidos[i] == s) return false;
    return true;
}

// The output checks in order, as a message (Ninguno when all pass): no source
// bets, target numbers not as many as source numbers (more are allowed when
// `sobrantes`), the same for stars, with a chosen order a marked target
// without its source (with `sobrantes`, a source without its target). A
// chosen order must also use each source once and only source values
// (NumeroOrigenRepetido, EstrellaOrigenRepetida otherwise), which the
// window's boxes already ensure.
struct DatosTraduccion {
    int32_t apuestas = 0;
    MarcasNumeros numerosOrigen, numerosDestino;
    MarcasEstrellas estrellasOrigen, estrellasDestino;
    bool eligeOrden = false;
    OrdenElegido orden;
    // Target numbers beyond the source's are accepted: they are left out of
    // every bet (a system for n numbers that uses fewer of them keeps its
    // guarantee for every draw among the n targets).
    bool sobrantes = false;
};
Msj ComprobarTraduccion(const DatosTraduccion& datos);

// More target numbers than the source uses: a translation leaves some out.
bool SobranDestinos(const DatosTraduccion& datos);

// The question asked before leaving target numbers out of every bet.
QString PreguntaDestinosSobrantes(const DatosTraduccion& datos, Idioma idioma);

// A refusal of ComprobarTraduccion as the command line says it: the counts
// of numbers (stars) instead of the window's colours for 33 and 34, the
// message itself otherwise.
QString TextoRechazoLinea(Msj mensaje, const DatosTraduccion& datos, Idioma idioma);

// The translation tables (call after ComprobarTraduccion passed).
Traduccion ConstruirTraduccion(const DatosTraduccion& datos);

// Every source bet (7-byte rows) translated, in the source order, numbers and
// stars ascending.
std::vector<uint8_t> Traducir(const std::vector<uint8_t>& origen, const Traduccion& traduccion);

}  // namespace zorvandia
