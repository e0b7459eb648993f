#include "filters/PruebasGrupos.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace zorvandia::filtros {

namespace {

// Bit v for every number v (1..50) whose flag is 1.
uint64_t Mascara(const FlagsNumeros& flags) {
    return NumerosQue([&](int v) { return flags[v] == 1; });
}

// Whether conditions desde.. can go to pairwise different free subgroups
// (bits of `libres`), bien[c] holding the subgroups condition c accepts.
bool Asignable(const std::vector<uint8_t>& bien, size_t desde, unsigned libres) {
    if (desde == bien.size()) return true;
    for (unsigned opciones = bien[desde] & libres; opciones; opciones &= opciones - 1) {
        const unsigned j = opciones & (0u - opciones);
        if (Asignable(bien, desde + 1, libres & ~j)) return true;
    }
    return false;
}

}  // namespace

PruebaGrupos::PruebaGrupos(const ConfiguracionFiltros& c, CamposAciertos& campos) {
    for (int g = 1; g <= kNumGrupos; ++g) {
        const uint64_t numeros = Mascara(c.GruposNumeros[g]);
        if (!numeros) continue;
        ++recorridos_;
        uint8_t rechazo = 0;
        for (int a = 0; a <= 5; ++a)
            if (c.GruposAciertos[g][a] != 1) rechazo |= uint8_t(1 << a);
        // A group can reject only if it refuses a hit count a bet can reach.
        if (!(rechazo & ((2 << std::min(5, std::popcount(numeros))) - 1))) continue;
        Grupo grupo{campos.Reservar(1), {}};
        campos.Contar(grupo.campo, 0, numeros);
        for (int a = 0; a <= 4; ++a)
            grupo.porAciertos[a] =
                Si((rechazo >> a) & 1, ~numeros) | Si((rechazo >> (a + 1)) & 1, numeros);
        grupos_.push_back(grupo);
    }
}

PruebaGruposRelacionados::PruebaGruposRelacionados(const ConfiguracionFiltros& c,
                                                   CamposAciertos& campos) {
    for (int b = 1; b <= kNumBloques; ++b) {
        const int base = (b - 1) * 4;
        int k = 0;
        for (int s = 1; s <= 4; ++s)
            if (Mascara(c.SubgruposNumeros[base + s])) ++k;
        if (k == 0) continue;
        ++recorridos_;
        // The first k slots are examined, whether or not each is empty.
        uint64_t subgrupos[4] = {};
        for (int j = 0; j < k; ++j) subgrupos[j] = Mascara(c.SubgruposNumeros[base + j + 1]);
        std::vector<const Flags6*> activas;
        for (int cond = 1; cond <= 4; ++cond) {
            const Flags6& f = c.CondicionesAciertos[base + cond];
            if (std::any_of(f.begin(), f.end(), [](uint8_t v) { return v != 0; }))
                activas.push_back(&f);
        }
        std::bitset<4096> rechazo;  // by the hits of all five numbers
        std::vector<uint8_t> bien(activas.size());
        for (int clave = 0; clave < (1 << (3 * k)); ++clave) {
            bool valida = true;
            for (int j = 0; j < k; ++j) valida = valida && ((clave >> (3 * j)) & 7) <= 5;
            if (!valida) continue;
            for (size_t i = 0; i < activas.size(); ++i) {
                bien[i] = 0;
                for (int j = 0; j < k; ++j)
                    if ((*activas[i])[(clave >> (3 * j)) & 7] == 1) bien[i] |= uint8_t(1 << j);
            }
            rechazo[clave] = activas.empty() || !Asignable(bien, 0, (1u << k) - 1);
        }
        if (rechazo.none()) continue;
        Bloque bloque{campos.Reservar(k), 3 * k, std::vector<uint64_t>(size_t{1} << (3 * k))};
        for (int j = 0; j < k; ++j) campos.Contar(bloque.campos, j, subgrupos[j]);
        // The hits the last number v adds: 1 in the field of each subgroup holding it.
        int suma[kMaxNumeros + 1] = {};
        for (int v = 1; v <= kMaxNumeros; ++v)
            for (int j = 0; j < k; ++j) suma[v] |= int((subgrupos[j] >> v) & 1) << (3 * j);
        for (int clave = 0; clave < (1 << (3 * k)); ++clave) {
            bool alcanzable = true;  // four numbers: at most 4 hits a subgroup
            for (int j = 0; j < k; ++j) alcanzable = alcanzable && ((clave >> (3 * j)) & 7) <= 4;
            if (alcanzable)
                bloque.porAciertos[clave] =
                    NumerosQue([&](int v) { return rechazo[clave + suma[v]]; });
        }
        bloques_.push_back(std::move(bloque));
    }
}

}  // namespace zorvandia::filtros
