// The filter pass. The tests of the active filters are prepared once; the bets
// are then walked in one loop, a run of bets sharing their first four numbers
// at a time, and each standing bet is flagged and counted by the first test in
// pass order that rejects it. That is what one loop per filter gives, since a
// bet rejected once is never tested again, but the table is read once instead
// of once per loop. GuionProgreso plays the progress texts and yields in the
// order one loop per filter would produce them.
#include "filters/PasarFiltros.h"

#include <QString>
#include <algorithm>
#include <array>
#include <type_traits>

#include "core/Filtros.h"
#include "filters/PruebasFiltros.h"
#include "filters/PruebasGrupos.h"
#include "filters/RecorridoApuestas.h"

using namespace Qt::StringLiterals;

namespace zorvandia {

using namespace filtros;

namespace {

// Whether a prepared test has to look at the bets at all.
template <class Prueba>
bool Corre(const std::optional<Prueba>& prueba) {
    return prueba && prueba->Recorridos() > 0 && prueba->PuedeRechazar();
}

// Prepares a test; the groups tests also place their hit fields.
template <class Prueba>
Prueba Preparar(const ConfiguracionFiltros& c, CamposAciertos& campos) {
    if constexpr (std::is_constructible_v<Prueba, const ConfiguracionFiltros&, CamposAciertos&>)
        return Prueba(c, campos);
    else
        return Prueba(c);
}

template <class Prueba>
std::optional<Prueba> SiActivo(const Estado& estado, Filtro filtro, CamposAciertos& campos) {
    if (estado.Activados[static_cast<size_t>(Indice(filtro))] != 1)
        return std::nullopt;  // off, or grey from a file
    return Preparar<Prueba>(estado.Filtros, campos);
}

}  // namespace

ZORVANDIA_CLONES_POPCNT int32_t PasarFiltros(Estado& estado, Plataforma& plataforma) {
    estado.EliminadasPorFiltro.fill(0);
    CamposAciertos campos;
    const auto bajosAltos = SiActivo<PruebaBajosAltos>(estado, Filtro::BajosAltos, campos);
    const auto decenas = SiActivo<PruebaDecenas>(estado, Filtro::Decenas, campos);
    const auto distancias = SiActivo<PruebaDistancias>(estado, Filtro::Distancias, campos);
    const auto grupos = SiActivo<PruebaGrupos>(estado, Filtro::Grupos, campos);
    const auto pares = SiActivo<PruebaParesImpares>(estado, Filtro::ParesImpares, campos);
    const auto seguidos = SiActivo<PruebaSeguidos>(estado, Filtro::Seguidos, campos);
    const auto sumas = SiActivo<PruebaSumas>(estado, Filtro::Sumas, campos);
    const auto terminaciones = SiActivo<PruebaTerminaciones>(estado, Filtro::Terminaciones, campos);
    const auto relacionados =
        SiActivo<PruebaGruposRelacionados>(estado, Filtro::GruposRelacionados, campos);
    const auto posiciones = SiActivo<PruebaPosiciones>(estado, Filtro::Posiciones, campos);

    auto recorridos = [](const auto& prueba) { return prueba ? prueba->Recorridos() : 0; };
    const std::array<int, kNumFiltros> porFiltro = {
        recorridos(bajosAltos), recorridos(decenas),       recorridos(distancias),
        recorridos(grupos),     recorridos(pares),         recorridos(seguidos),
        recorridos(sumas),      recorridos(terminaciones), recorridos(relacionados),
        recorridos(posiciones)};
    const std::array<bool, kNumFiltros> corre = {
        Corre(bajosAltos),   Corre(decenas),   Corre(distancias), Corre(grupos),
        Corre(pares),        Corre(seguidos),  Corre(sumas),      Corre(terminaciones),
        Corre(relacionados), Corre(posiciones)};

    GuionProgreso guion(plataforma, estado.NumApuestasTotales);
    for (int i = 0; i < kNumFiltros; ++i)
        if (estado.Activados[i] == 1)
            guion.Agregar(TextoFiltrando(FiltroDe(i), estado.Idioma), porFiltro[i]);

    if (std::find(corre.begin(), corre.end(), true) == corre.end()) {
        guion.Terminar();
        return 0;
    }
    const TablasIndices tablas(estado.NumerosBase, campos);
    Recorrer<kNumFiltros>(
        estado, tablas, guion,
        [&](const Prefijo& p, uint64_t posibles, uint64_t* rechazosPorFiltro, int32_t* contadas)
            __attribute__((always_inline)) {
                // Each test only gets the last numbers the earlier ones kept; the
                // chain stops once every marked number above the fourth is out.
                std::fill_n(rechazosPorFiltro, kNumFiltros, 0);
                uint64_t rechazadas = 0;
                auto paso = [&](int i, const auto& prueba) {
                    if (corre[i]) {
                        rechazosPorFiltro[i] = prueba->Rechazos(p) & ~rechazadas;
                        rechazadas |= rechazosPorFiltro[i];
                        contadas[i] += ContarBits(rechazosPorFiltro[i] & posibles);
                    }
                    return (rechazadas & posibles) != posibles;
                };
                paso(0, bajosAltos) && paso(1, decenas) && paso(2, distancias) && paso(3, grupos) &&
                    paso(4, pares) && paso(5, seguidos) && paso(6, sumas) &&
                    paso(7, terminaciones) && paso(8, relacionados) && paso(9, posiciones);
                return rechazadas;
            },
        estado.EliminadasPorFiltro.data());
    int32_t total = 0;
    for (int32_t cuenta : estado.EliminadasPorFiltro) total += cuenta;
    return total;
}

std::optional<int> CalcularFigura(const int* cuentas, int numCuentas) {
    int ocupadas = 0;
    bool hay4 = false, hay3 = false, hay5 = false;
    for (int i = 0; i < numCuentas; ++i) {
        if (cuentas[i] <= 0) continue;
        ++ocupadas;
        hay5 = hay5 || cuentas[i] == 5;
        hay4 = hay4 || cuentas[i] == 4;
        hay3 = hay3 || cuentas[i] == 3;
    }
    switch (ocupadas) {
        case 1:
            if (hay5) return 1;
            return std::nullopt;
        case 2:
            return hay4 ? 2 : 3;
        case 3:
            return hay3 ? 4 : 5;
        case 4:
            return 6;
        case 5:
            return 7;
        default:
            return std::nullopt;
    }
}

}  // namespace zorvandia
