#include "tools/GarantiasMotor.h"

#include <algorithm>

#include "core/Hilos.h"
#include "engine/ReduccionIndice.h"

namespace zorvandia {

namespace {

constexpr int kNumerosBombo = kMaxNumeros;  // ranks are taken among the subsets of 1..50
constexpr int32_t kCasosPorCesion = 4096;
constexpr int64_t kCasosPorBloque = 16 * kCasosPorCesion;

// Ranks of the 2^m subsets of m ascending bits, by subset mask over the m
// positions: a subset's rank adds C(bit, place) for its highest bit to the
// rank of the subset without it. `tamano` gets each subset's size.
void RangosSubconjuntos(const std::array<int, 5>& bits, int m, std::array<uint32_t, 32>& rango,
                        std::array<uint8_t, 32>& tamano) {
    rango[0] = 0;
    tamano[0] = 0;
    for (uint32_t t = 1; t < (1u << m); ++t) {
        const int alto = 31 - __builtin_clz(t);
        const uint32_t resto = t ^ (1u << alto);
        tamano[t] = static_cast<uint8_t>(tamano[resto] + 1);
        rango[t] = rango[resto] + Binomio(bits[alto], tamano[t]);
    }
}

}  // namespace

ConteoSubconjuntos::ConteoSubconjuntos(const std::vector<uint8_t>& finales) {
    for (int s = 0; s <= kMaxAciertos; ++s) porTamano_[s].assign(Binomio(kNumerosBombo, s), 0);
    std::array<uint32_t, 32> rango{};
    std::array<uint8_t, 32> tamano{};
    for (size_t fila = 0; fila + kAnchoApuestaFinal <= finales.size(); fila += kAnchoApuestaFinal) {
        uint64_t mascara = 0;
        for (int p = 0; p < kAnchoApuesta; ++p) {
            const int v = finales[fila + p];
            if (v >= 1 && v <= kNumerosBombo) mascara |= uint64_t{1} << (v - 1);
        }
        std::array<int, 5> bits{};
        int m = 0;
        for (; mascara; mascara &= mascara - 1) bits[m++] = __builtin_ctzll(mascara);
        RangosSubconjuntos(bits, m, rango, tamano);
        for (uint32_t t = 0; t < (1u << m); ++t) ++porTamano_[tamano[t]][rango[t]];
        ++apuestas_;
    }
    hay5_.assign(porTamano_[kMaxAciertos].size() / 64 + 1, 0);
    for (size_t r = 0; r < porTamano_[kMaxAciertos].size(); ++r)
        if (porTamano_[kMaxAciertos][r]) hay5_[r >> 6] |= uint64_t{1} << (r & 63);
}

CursorAciertos::CursorAciertos(const ConteoSubconjuntos& conteo) : conteo_(conteo) {
    sumas_[0][0] = conteo.Apuestas();  // the empty subset is in every bet
}

void CursorAciertos::Extender(int d, int bit) {
    // The new subsets are the old ones with the new, largest number added:
    // its term C(bit, size) joins their rank.
    sumas_[d + 1] = sumas_[d];
    const uint32_t nuevo = 1u << d;
    for (uint32_t t = 0; t < nuevo; ++t) {
        const int s = tamano_[t] + 1;
        const uint32_t r = rango_[t] + Binomio(bit, s);
        rango_[t | nuevo] = r;
        tamano_[t | nuevo] = static_cast<uint8_t>(s);
        sumas_[d + 1][s] += conteo_.Contienen(s, r);
    }
}

void CursorAciertos::ConAciertos(const uint8_t* caso, int k, std::array<int32_t, 6>& h) {
    int d = 0;
    while (d < validos_ && d < k && caso[d] == previo_[d]) ++d;
    for (; d < k; ++d) {
        Extender(d, caso[d] - 1);
        previo_[d] = caso[d];
    }
    validos_ = k;
    // Binomial inversion: h_j = sum over s >= j of (-1)^(s-j) C(s, j) S_s.
    const std::array<int64_t, 6>& S = sumas_[k];
    for (int j = 0; j <= k; ++j) {
        int64_t hj = 0;
        for (int s = j; s <= k; ++s) hj += ((s - j) % 2 ? -1 : 1) * int64_t{Binomio(s, j)} * S[s];
        h[j] = static_cast<int32_t>(hj);
    }
}

bool RecorrerGarantias(CasosGarantias& casos, const ConteoSubconjuntos& conteo,
                       ObservadorGarantias& observador, const VisitaCaso& visita) {
    const int k = casos.Numeros();
    const int64_t total = casos.Total();
    // The cases are read a block at a time; their hits are counted a slice
    // per worker thread (each with its own cursor), then visited in order
    // with the reports and stop requests where they fell before.
    struct Examen {
        std::array<uint8_t, 5> caso{};
        std::array<int32_t, 6> h{};
    };
    std::vector<Examen> bloque(static_cast<size_t>(std::min<int64_t>(total, kCasosPorBloque)));
    const int32_t hilos = HilosDeTrabajo();
    std::vector<CursorAciertos> cursores(static_cast<size_t>(hilos), CursorAciertos(conteo));
    int64_t hechos = 0;
    int32_t hastaCeder = kCasosPorCesion;
    for (;;) {
        size_t leidos = 0;
        while (leidos < bloque.size() && casos.Siguiente(bloque[leidos].caso)) ++leidos;
        if (leidos == 0) break;
        const auto tramos =
            static_cast<int32_t>(std::min<size_t>(size_t(hilos), leidos / kCasosPorCesion + 1));
        EnParalelo(tramos, tramos, [&](int32_t t) {
            CursorAciertos& cursor = cursores[static_cast<size_t>(t)];
            for (size_t i = leidos * size_t(t) / size_t(tramos);
                 i < leidos * size_t(t + 1) / size_t(tramos); ++i)
                cursor.ConAciertos(bloque[i].caso.data(), k, bloque[i].h);
        });
        for (size_t i = 0; i < leidos; ++i) {
            const std::array<int32_t, 6>& h = bloque[i].h;
            int mejor = k;
            while (mejor > 0 && h[mejor] == 0) --mejor;
            visita(bloque[i].caso, k, mejor, h);
            ++hechos;
            if (--hastaCeder == 0) {
                hastaCeder = kCasosPorCesion;
                observador.Progreso(static_cast<int32_t>(hechos * 100 / total));
                if (observador.Detenido()) return false;
            }
        }
    }
    observador.Progreso(100);
    return true;
}

ResultadoGarantias CalcularGarantias(const Estado& estado, SistemaReferencia sistema, int nivel,
                                     const std::vector<uint8_t>& finales,
                                     ObservadorGarantias& observador) {
    ResultadoGarantias resultado;
    CasosGarantias casos(estado, sistema, nivel);
    const ConteoSubconjuntos conteo(finales);
    resultado.detenido = !RecorrerGarantias(
        casos, conteo, observador,
        [&resultado](const std::array<uint8_t, 5>&, int, int mejor,
                     const std::array<int32_t, 6>& h) { resultado.Anotar(mejor, h); });
    resultado.CalcularPorcentajes();
    return resultado;
}

}  // namespace zorvandia
