/*
 * Validates and tidies the related groups. Each block of 1..40 owns four consecutive slots, each
 * holding a subgroup of numbers and its condition flags. Validation compares a block's non-empty
 * subgroups with its active conditions. Compaction moves the subgroups but leaves the conditions
 * in place.
 */
#include "filters/GruposRelacionados.h"

#include <algorithm>

#include "core/Mensajes.h"
#include "filters/GruposFiltro.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

bool SubgrupoVacio(const FlagsNumeros& numeros) {
    return ContarNumeros(numeros) == 0;
}

}  // namespace

int SubgruposConNumeros(const ConfiguracionFiltros& filtros, int bloque) {
    int llenos = 0;
    for (int s = 0; s < kSubgruposPorBloque; ++s) {
        const auto slot = static_cast<size_t>(SlotRelacionado(bloque, s));
        if (!SubgrupoVacio(filtros.SubgruposNumeros[slot])) ++llenos;
    }
    return llenos;
}

int CondicionesActivas(const ConfiguracionFiltros& filtros, int bloque) {
    int activas = 0;
    for (int c = 0; c < kSubgruposPorBloque; ++c) {
        const Flags6& flags =
            filtros.CondicionesAciertos[static_cast<size_t>(SlotRelacionado(bloque, c))];
        // Here any non-zero flag makes a condition active, unlike ConjuntoEnUso, which needs a
        // flag of exactly 1.
        if (std::any_of(flags.begin(), flags.end(), [](uint8_t f) { return f != 0; })) ++activas;
    }
    return activas;
}

QString ValidarGruposRelacionados(const ConfiguracionFiltros& filtros, Idioma idioma) {
    for (int b = 1; b <= kNumBloques; ++b) {
        const int subgrupos = SubgruposConNumeros(filtros, b);
        const int condiciones = CondicionesActivas(filtros, b);
        const QString cabecera = Mensaje(Msj::ErrorEnGrupo, idioma) + QString::number(b) + u" : "_s;
        // The conditions surplus is tested first. For example, a block with 2 active conditions
        // and 1 non-empty subgroup fails here; one with 2 subgroups and no condition fails on the
        // next test.
        if (condiciones > subgrupos)
            return cabecera + Mensaje(Msj::MasCondicionesQueSubgrupos, idioma);
        if (subgrupos > 0 && condiciones == 0)
            return cabecera + Mensaje(Msj::SubgrupoSinCondicion, idioma);
    }
    return {};
}

// The block's four subgroups are reached as subgroups[0..3] from the slot of subgroup 0, which
// relies on the four slots being consecutive.
void CompactarSubgrupos(ConfiguracionFiltros& filtros) {
    for (int b = 1; b <= kNumBloques; ++b) {
        FlagsNumeros* subgrupos =
            &filtros.SubgruposNumeros[static_cast<size_t>(SlotRelacionado(b, 0))];
        // Position by position: while the subgroup here is empty, pull the later
        // ones down by one and clear the last (at most once per later subgroup).
        for (int posicion = 0; posicion < kSubgruposPorBloque - 1; ++posicion) {
            // The attempt count bounds the shifts, so an all-empty tail stops. For example,
            // [empty, A, empty, B] becomes [A, empty, B, empty] at position 0, then [A, B, empty,
            // empty] at position 1; at position 2 the empty slot is shifted twice and stays empty.
            for (int intento = posicion; intento < kSubgruposPorBloque; ++intento) {
                if (!SubgrupoVacio(subgrupos[posicion])) break;
                for (int s = posicion; s < kSubgruposPorBloque - 1; ++s)
                    subgrupos[s] = subgrupos[s + 1];
                subgrupos[kSubgruposPorBloque - 1] = FlagsNumeros{};
            }
        }
    }
}

}  // namespace zorvandia
