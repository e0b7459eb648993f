#include "ReferenciaGarantias.h"

#include <array>
#include <functional>

#include "core/Combinatoria.h"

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
        k = (nivel >= 1 && nivel <= 5) ? nivel : 5;
        // The combination generator, positions past k holding 99 (no number).
        std::vector<uint8_t> tabla;
        const int16_t n = static_cast<int16_t>(estado.NumerosBase.size());
        const int32_t total = GenerarCombinaciones(n, static_cast<int16_t>(k), 5, tabla);
        for (int32_t t = 0; t < total; ++t) {
            std::array<uint8_t, 5> c{};
            for (int i = 0; i < k; ++i) c[i] = estado.NumerosBase[tabla[t * 5 + i] - 1];
            casos.push_back(c);
        }
    } else {
        const auto& filas = sistema == SistemaReferencia::Importado ? estado.ApuestasImportadas
                                                                    : estado.ApuestasCondicionadas;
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
            if (mejor < debajoDe) filas.insert(filas.end(), caso.begin(), caso.end());
        });
    return filas;
}

}  // namespace zorvandia::referencia
