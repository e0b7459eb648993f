/*
 * Runs the ten bet filters in their plainest form, as a reference. PasarFiltros calls each enabled
 * filter in a fixed order, and each filter walks every bet through Recorrer with its own rejection
 * test. Recorrer turns a bet's stored positions into its five numbers and marks rejected bets in
 * ApuestaEliminada. It skips bets already marked, so a filter counts only bets that no earlier
 * filter or earlier pass removed. Most tables follow one rule: a table counts only when at least
 * one of its flags is 1, and then a count whose flag is 0 rejects the bet.
 */
#include "ReferenciaFiltros.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace zorvandia::referencia {

namespace {

// True when at least one flag of flags[desde..hasta] is 1.
bool EnUso(const uint8_t* flags, int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i)
        if (flags[i] == 1) return true;
    return false;
}

// The shared loop: bet = 1..N, yield on multiples of 2500, skip eliminated
// bets, mark and count the rejected ones. x[1..5] are the bet's numbers.
template <class Prueba>
int32_t Recorrer(Estado& e, Plataforma& p, Prueba rechaza) {
    int32_t cuenta = 0;
    for (int32_t bet = 1; bet <= e.NumApuestasTotales; ++bet) {
        if (bet % 2500 == 0) p.Ceder();
        // Skipping marked bets means each bet is counted by at most one filter, which lets
        // PasarFiltros add the counts into a total.
        if (e.ApuestaEliminada[bet - 1] != 0) continue;
        int x[6] = {};
        for (int k = 1; k <= 5; ++k)
            x[k] = e.NumerosBase[e.ApuestasTotales[(bet - 1) * 5 + (k - 1)] - 1];
        if (rechaza(x)) {
            e.ApuestaEliminada[bet - 1] = 1;
            cuenta = cuenta + 1;
        }
    }
    return cuenta;
}

int32_t FiltrarBajosAltos(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    const bool altos = EnUso(c.Altos.data(), 0, 5);
    const bool bajos = EnUso(c.Bajos.data(), 0, 5);
    return Recorrer(e, p, [&](const int* x) {
        // h counts the numbers above 24 and 5 - h counts the low ones. For 3, 12, 25, 30, 48, h is
        // 3, so the bet falls when Altos is in use and Altos[3] is 0, or when Bajos is in use and
        // Bajos[2] is 0.
        int h = 0;
        for (int k = 1; k <= 5; ++k)
            if (x[k] > 24) h = h + 1;
        return (altos && c.Altos[h] == 0) || (bajos && c.Bajos[5 - h] == 0);
    });
}

int32_t FiltrarDecenas(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    // Slot 0 is empty so that decade t and cuenta[t] share an index.
    const Flags6* tablas[6] = {nullptr,       &c.Decena0109, &c.Decena1019,
                               &c.Decena2029, &c.Decena3039, &c.Decena4050};
    bool uso[6] = {};
    for (int t = 1; t <= 5; ++t) uso[t] = EnUso(tablas[t]->data(), 0, 5);
    const bool figuras = EnUso(c.FigurasDecenas.data(), 1, 7);
    return Recorrer(e, p, [&](const int* x) {
        int cuenta[6] = {};
        // The decades are 1–9, 10–19, 20–29, 30–39 and 40–50. For 3, 12, 25, 30, 48 there is one
        // number in each, which is figure 7 ({1,1,1,1,1}). The figure test runs first, then each
        // decade table in use is indexed by its decade's count.
        for (int k = 1; k <= 5; ++k) {
            if (x[k] >= 1 && x[k] <= 9) cuenta[1]++;
            if (x[k] >= 10 && x[k] <= 19) cuenta[2]++;
            if (x[k] >= 20 && x[k] <= 29) cuenta[3]++;
            if (x[k] >= 30 && x[k] <= 39) cuenta[4]++;
            if (x[k] >= 40 && x[k] <= 50) cuenta[5]++;
        }
        if (figuras) {
            const auto f = CalcularFigura(&cuenta[1], 5);
            // A bet whose counts match no figure (nullopt) passes this test.
            if (f && c.FigurasDecenas[*f] == 0) return true;
        }
        for (int t = 1; t <= 5; ++t)
            if (uso[t] && (*tablas[t])[cuenta[t]] == 0) return true;
        return false;
    });
}

int32_t FiltrarDistancias(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    const int minima[6] = {0,
                           c.Distancia12Minima,
                           c.Distancia23Minima,
                           c.Distancia34Minima,
                           c.Distancia45Minima,
                           c.Distancia15Minima};
    const int maxima[6] = {0,
                           c.Distancia12Maxima,
                           c.Distancia23Maxima,
                           c.Distancia34Maxima,
                           c.Distancia45Maxima,
                           c.Distancia15Maxima};
    bool on[6] = {};
    // A limit pair is in use when either end is nonzero; the value must then lie in [minima,
    // maxima] inclusive.
    for (int k = 1; k <= 5; ++k) on[k] = minima[k] != 0 || maxima[k] != 0;
    return Recorrer(e, p, [&](const int* x) {
        // d[1..4] are the gaps between neighbouring numbers and g is the spread x[5] - x[1]. For
        // 3, 12, 25, 30, 48 the gaps are 9, 13, 5, 18 and g is 45. With DistanciasOrdenadas set,
        // the gaps become 5, 9, 13, 18, so limit k bounds the k-th smallest gap. The spread is
        // never sorted.
        double d[5] = {0, double(x[2] - x[1]), double(x[3] - x[2]), double(x[4] - x[3]),
                       double(x[5] - x[4])};
        const int g = x[5] - x[1];
        if (c.DistanciasOrdenadas == 1) std::sort(d + 1, d + 5);
        for (int k = 1; k <= 4; ++k)
            if (on[k] && !(minima[k] <= d[k] && d[k] <= maxima[k])) return true;
        return on[5] && (g < minima[5] || g > maxima[5]);
    });
}

int32_t FiltrarGrupos(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    int32_t total = 0;
    // Each group with at least one number gets its own pass, so a bet removed by one group is
    // skipped by later ones and counted once.
    for (int g = 1; g <= kNumGrupos; ++g) {
        std::vector<int> numeros;
        for (int v = 1; v <= 50; ++v)
            if (c.GruposNumeros[g][v] == 1) numeros.push_back(v);
        if (numeros.empty()) continue;
        total += Recorrer(e, p, [&](const int* x) {
            int a = 0;
            for (int v : numeros)
                for (int k = 1; k <= 5; ++k)
                    if (x[k] == v) a = a + 1;
            // a is how many of the bet's numbers belong to the group; the bet stays only when
            // GruposAciertos[g][a] is exactly 1.
            return c.GruposAciertos[g][a] != 1;
        });
    }
    return total;
}

int32_t FiltrarParesImpares(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    // With no flag set the filter removes nothing and skips the walk.
    if (!EnUso(c.ParesActivos.data(), 0, 5)) return 0;
    return Recorrer(e, p, [&](const int* x) {
        int pares = 0;
        for (int k = 1; k <= 5; ++k)
            if (x[k] % 2 == 0) pares = pares + 1;
        return c.ParesActivos[pares] == 0;
    });
}

int32_t FiltrarSeguidos(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    const bool longitudes = EnUso(c.NumerosSeguidos.data(), 0, 5);
    const bool figuras = EnUso(c.FigurasSeguidos.data(), 1, 7);
    if (!longitudes && !figuras) return 0;
    return Recorrer(e, p, [&](const int* x) {
        // Splits the bet into runs of consecutive values. For 3, 4, 5, 20, 21 the runs are 3 and
        // 2, so numRachas is 2, L is 3 and the figure is 3 ({3,2}). A bet with no neighbours gives
        // five runs of 1.
        int rachas[6] = {};
        int numRachas = 1;
        rachas[0] = 1;
        for (int k = 2; k <= 5; ++k) {
            if (x[k] == x[k - 1] + 1) {
                rachas[numRachas - 1]++;
            } else {
                numRachas = numRachas + 1;
                rachas[numRachas - 1] = 1;
            }
        }
        int L = 0;
        for (int j = 0; j < numRachas; ++j)
            if (rachas[j] > L) L = rachas[j];
        if (figuras) {
            const auto f = CalcularFigura(rachas, numRachas);
            if (f && c.FigurasSeguidos[*f] == 0) return true;
        }
        // Unlike the figure test, the length test rejects unless the flag is exactly 1.
        return longitudes && c.NumerosSeguidos[L] != 1;
    });
}

int32_t FiltrarSumas(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    bool on[7] = {};
    bool alguno = false;
    for (int i = 1; i <= 6; ++i) {
        // A range is in use when either limit is nonzero; if none is, the filter is off.
        on[i] = c.SumaMinima[i] != 0 || c.SumaMaxima[i] != 0;
        alguno = alguno || on[i];
    }
    if (!alguno) return 0;
    return Recorrer(e, p, [&](const int* x) {
        const auto s = static_cast<int16_t>(x[1] + x[2] + x[3] + x[4] + x[5]);
        // Active ranges are joined: the bet stays if its sum lies in any of them. A sum of 118
        // with ranges [60,90] and [100,130] is kept by the second range.
        for (int i = 1; i <= 6; ++i)
            if (on[i] && c.SumaMinima[i] <= s && s <= c.SumaMaxima[i]) return false;
        return true;
    });
}

int32_t FiltrarTerminaciones(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    bool uso[10] = {};
    for (int d = 0; d <= 9; ++d) uso[d] = EnUso(c.TerminadosEn[d].data(), 0, 5);
    const bool figuras = EnUso(c.FigurasTerminaciones.data(), 1, 7);
    return Recorrer(e, p, [&](const int* x) {
        // r[d] counts the numbers ending in digit d, and t adds those last digits. For 3, 12, 25,
        // 30, 48 there is one each for 0, 2, 3, 5 and 8 (figure 7), and t is 18.
        int r[10] = {};
        int t = 0;
        for (int k = 1; k <= 5; ++k) {
            r[x[k] % 10]++;
            t = t + x[k] % 10;
        }
        if (figuras) {
            const auto f = CalcularFigura(r, 10);
            if (f && c.FigurasTerminaciones[*f] == 0) return true;
        }
        // This range test has no in-use check: a bet whose digit sum lies outside
        // [SumaTerminacionesMinimo, SumaTerminacionesMaximo] is rejected whatever the flags hold.
        if (t < c.SumaTerminacionesMinimo || t > c.SumaTerminacionesMaximo) return true;
        for (int d = 0; d <= 9; ++d)
            if (uso[d] && c.TerminadosEn[d][r[d]] == 0) return true;
        return false;
    });
}

// Tries to give conditions activas[desde..] to unused subgroups among 1..k.
bool Asignar(const ConfiguracionFiltros& c, int b, const std::vector<int>& activas, int desde,
             const int* h, int k, bool* usado) {
    // Every condition from desde on has a subgroup, so the assignment succeeds.
    if (desde == static_cast<int>(activas.size())) return true;
    const int slot = (b - 1) * 4 + activas[desde];
    // Backtracking tries each free subgroup whose hit count the condition allows, recurses on the
    // next condition, and frees the subgroup on failure so another order can be tried. If
    // conditions 1 and 2 both accept 2 hits and h = {2, 2}, the assignment succeeds. If h = {2,
    // 0}, the second condition finds nothing and the bet is rejected.
    for (int j = 1; j <= k; ++j) {
        if (usado[j] || c.CondicionesAciertos[slot][h[j]] != 1) continue;
        usado[j] = true;
        if (Asignar(c, b, activas, desde + 1, h, k, usado)) return true;
        usado[j] = false;
    }
    return false;
}

int32_t FiltrarGruposRelacionados(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    int32_t total = 0;
    for (int b = 1; b <= kNumBloques; ++b) {
        int k = 0;
        // k counts the subgroups with any number set; the test then reads subgroups 1..k, the
        // first k slots of the block.
        for (int s = 1; s <= 4; ++s)
            if (EnUso(c.SubgruposNumeros[(b - 1) * 4 + s].data(), 1, 50)) k = k + 1;
        std::vector<int> activas;
        for (int cond = 1; cond <= 4; ++cond) {
            bool on = false;
            for (int a = 0; a <= 5; ++a)
                if (c.CondicionesAciertos[(b - 1) * 4 + cond][a] != 0) on = true;
            if (on) activas.push_back(cond);
        }
        if (k == 0) continue;
        total += Recorrer(e, p, [&](const int* x) {
            int h[5] = {};
            // h[j] counts how many of the bet's numbers lie in subgroup j.
            for (int j = 1; j <= k; ++j)
                for (int q = 1; q <= 5; ++q)
                    if (c.SubgruposNumeros[(b - 1) * 4 + j][x[q]] == 1) h[j] = h[j] + 1;
            // A block with subgroups but no active condition rejects every bet still standing.
            if (activas.empty()) return true;
            bool usado[5] = {};
            return !Asignar(c, b, activas, 0, h, k, usado);
        });
    }
    return total;
}

int32_t FiltrarPosiciones(Estado& e, Plataforma& p) {
    const auto& c = e.Filtros;
    bool uso[6] = {};
    // Each ball position 1..5 may carry its own allowed numbers. When a position is in use, any
    // value there not flagged 1 rejects the bet.
    for (int bola = 1; bola <= 5; ++bola) uso[bola] = EnUso(c.Posiciones[bola].data(), 1, 50);
    return Recorrer(e, p, [&](const int* x) {
        for (int bola = 1; bola <= 5; ++bola)
            if (uso[bola] && c.Posiciones[bola][x[bola]] != 1) return true;
        return false;
    });
}

}  // namespace

// The figure read off the partition of the five numbers into classes: the
// sizes of the non-empty classes, largest first, found in the list of the
// seven partitions of 5 (figure 1 = {5} ... figure 7 = {1,1,1,1,1}).
std::optional<int> CalcularFigura(const int* cuentas, int numCuentas) {
    // For example, counts {2, 0, 1, 2, 0} give sizes 2, 2, 1, which is figure 5. Sizes that do not
    // sum to five match no partition and give nullopt.
    std::vector<int> tamanos;
    for (int i = 0; i < numCuentas; ++i)
        if (cuentas[i] > 0) tamanos.push_back(cuentas[i]);
    std::sort(tamanos.begin(), tamanos.end(), std::greater<int>());
    const std::vector<int> particiones[7] = {{5},       {4, 1},       {3, 2},         {3, 1, 1},
                                             {2, 2, 1}, {2, 1, 1, 1}, {1, 1, 1, 1, 1}};
    for (int figura = 1; figura <= 7; ++figura)
        if (tamanos == particiones[figura - 1]) return figura;
    return std::nullopt;
}

int32_t PasarFiltros(Estado& e, Plataforma& p) {
    struct Filtro {
        int32_t (*evaluar)(Estado&, Plataforma&);
        QString espanol, ingles;
    };
    const Filtro filtros[10] = {
        {FiltrarBajosAltos, u"Filtrando ... Bajos y Altos"_s,
         u"Filtering ... Low & High numbers"_s},
        {FiltrarDecenas, u"Filtrando ... Decenas"_s, u"Filtering ... Tens"_s},
        {FiltrarDistancias, u"Filtrando ... Distancias"_s, u"Filtering ... Distances"_s},
        {FiltrarGrupos, u"Filtrando ... Grupos de Números"_s, u"Filtering ... Groups of numbers"_s},
        {FiltrarParesImpares, u"Filtrando ... Pares e Impares"_s,
         u"Filtering ... Odd & Even numbers"_s},
        {FiltrarSeguidos, u"Filtrando ... Seguidos"_s, u"Filtering ... Followed numbers"_s},
        {FiltrarSumas, u"Filtrando ... Sumas"_s, u"Filtering ... Sums"_s},
        {FiltrarTerminaciones, u"Filtrando ... Terminaciones"_s, u"Filtering ... Completions"_s},
        {FiltrarGruposRelacionados, u"Filtrando ... Grupos Relacionados"_s,
         u"Filtering ... Related Groups"_s},
        {FiltrarPosiciones, u"Filtrando ... Posiciones"_s, u"Filtering ... Positions"_s},
    };
    // Zeroing all ten first keeps a disabled filter from reporting a count left over from an
    // earlier pass.
    for (int i = 0; i <= 9; ++i) e.EliminadasPorFiltro[i] = 0;
    // Index i matches Activados and EliminadasPorFiltro. The progress text goes out in the state's
    // language before each filter runs.
    for (int i = 0; i <= 9; ++i) {
        if (e.Activados[i] != 1) continue;
        p.TextoProgreso(e.Idioma == Idioma::Espanol ? filtros[i].espanol : filtros[i].ingles);
        e.EliminadasPorFiltro[i] = filtros[i].evaluar(e, p);
    }
    // Since each bet is eliminated at most once, the sum is the number of bets this pass removed.
    int32_t total = 0;
    for (int i = 0; i <= 9; ++i) total += e.EliminadasPorFiltro[i];
    return total;
}

}  // namespace zorvandia::referencia
