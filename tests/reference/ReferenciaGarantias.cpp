/*
 * Measures how well the final bets cover a reference set of cases. Recorrer builds the cases and
 * counts, for each case, how many of its numbers appear in each final bet. It then hands the best
 * count and the hit histogram to a callback. GarantiasLiteral folds these into per-best counts,
 * minima, maxima and cumulative percentages, while AgujerosLiteral keeps the cases whose best
 * falls below a threshold.
 */
#include "ReferenciaGarantias.h"

#include <array>
#include <functional>

namespace zorvandia::referencia {

namespace {

// Calls f(case, k, best, bets with j hits) for every case of the reference set.
void Recorrer(const Estado& estado, SistemaReferencia sistema, int nivel,
              const std::vector<uint8_t>& finales,
              const std::function<void(const std::array<uint8_t, 5>&, int, int,
                                       const std::array<int32_t, 6>&)>& f) {
    // The cases, built without the walker: combinations of the selected
    // numbers for the total system, the rows otherwise.
    std::vector<std::array<uint8_t, 5>> casos;
    int k = 5;
    if (sistema == SistemaReferencia::Total) {
        // Only the total system uses nivel. Out-of-range levels and the row systems compare five
        // numbers.
        k = (nivel >= 1 && nivel <= 5) ? nivel : 5;
        // Every k-subset of the selected numbers' positions in lexicographic
        // order, counted up like an odometer; positions past k hold 0.
        const int n = static_cast<int>(estado.NumerosBase.size());
        std::array<int, 5> p{};
        for (int i = 0; i < k; ++i) p[i] = i;
        // When fewer numbers are selected than k, the loop never runs and there are no cases.
        while (k <= n) {
            std::array<uint8_t, 5> c{};
            for (int i = 0; i < k; ++i) c[i] = estado.NumerosBase[p[i]];
            casos.push_back(c);
            int i = k - 1;
            while (i >= 0 && p[i] == n - k + i) --i;
            if (i < 0) break;
            ++p[i];
            for (int j = i + 1; j < k; ++j) p[j] = p[j - 1] + 1;
        }
    } else {
        const auto& filas = sistema == SistemaReferencia::Importado ? estado.ApuestasImportadas
                                                                    : estado.ApuestasCondicionadas;
        // Rows are five bytes and a trailing partial row is ignored. Imported rows hold numbers,
        // while conditioned rows hold 1-based positions into NumerosBase.
        for (size_t r = 0; r + 5 <= filas.size(); r += 5) {
            std::array<uint8_t, 5> c{};
            for (int i = 0; i < 5; ++i)
                c[i] = sistema == SistemaReferencia::Importado
                           ? filas[r + i]
                           : estado.NumerosBase[filas[r + i] - 1];
            casos.push_back(c);
        }
    }
    for (const auto& caso : casos) {
        std::array<int32_t, 6> h{};
        int mejor = 0;
        for (size_t f7 = 0; f7 + 7 <= finales.size(); f7 += 7) {
            int aciertos = 0;
            // Only the first five bytes of each seven-byte bet are compared, and the break counts
            // each case number once.
            for (int i = 0; i < k; ++i)
                for (int p = 0; p < 5; ++p)
                    if (finales[f7 + p] == caso[i]) {
                        ++aciertos;
                        break;
                    }
            ++h[aciertos];
            if (aciertos > mejor) mejor = aciertos;
        }
        f(caso, k, mejor, h);
    }
}

}  // namespace

ResultadoGarantias GarantiasLiteral(const Estado& estado, SistemaReferencia sistema, int nivel,
                                    const std::vector<uint8_t>& finales) {
    ResultadoGarantias r;
    Recorrer(estado, sistema, nivel, finales,
             [&r](const std::array<uint8_t, 5>&, int, int mejor, const std::array<int32_t, 6>& h) {
                 ++r.casos;
                 ++r.contadores[mejor];
                 for (int j = 0; j <= mejor; ++j) {
                     if (h[j] < r.minimos[mejor][j]) r.minimos[mejor][j] = h[j];
                     if (h[j] > r.maximos[mejor][j]) r.maximos[mejor][j] = h[j];
                 }
             });
    // porcentajes[b] accumulates from 5 down, giving the share of cases whose best is at least b.
    // Of 10 cases, 2 with best 5 and 3 with best 4 give 20 and 50. With no cases, every entry
    // stays 0.
    double p = 0;
    for (int b = 5; b >= 0; --b) {
        if (r.casos > 0) p += 100.0 * r.contadores[b] / r.casos;
        r.porcentajes[b] = p;
    }
    return r;
}

std::vector<uint8_t> AgujerosLiteral(const Estado& estado, SistemaReferencia sistema, int nivel,
                                     const std::vector<uint8_t>& finales, int debajoDe) {
    std::vector<uint8_t> filas;
    Recorrer(
        estado, sistema, nivel, finales,
        [&](const std::array<uint8_t, 5>& caso, int, int mejor, const std::array<int32_t, 6>&) {
            // Each hole is written as the full five-byte case, so total-system cases of fewer than
            // five numbers end in zeros.
            if (mejor < debajoDe) filas.insert(filas.end(), caso.begin(), caso.end());
        });
    return filas;
}

}  // namespace zorvandia::referencia
