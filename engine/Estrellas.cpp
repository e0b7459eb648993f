/*
 * Turns the marked stars into star pairs and writes them into the final system.
 * ListarParesEstrellas collects the marked stars in ascending order and pairs them either all
 * against all or two by two. AsignarEstrellas stores those pairs in the state, then rewrites the
 * bets with a pair in columns 5 and 6. MultiplicadorEstrellas counts the lines per bet that each
 * mode yields without building the pairs.
 */
#include "engine/Estrellas.h"

#include <algorithm>
#include <cstring>

namespace zorvandia {

namespace {

// True for the one odd count whose last star stays unpaired: all 11 stars
// marked in the 11-star game.
bool TodasLasOnce(int marcadas, int estrellasJuego) {
    return estrellasJuego == kEstrellasJuegoClasico && marcadas == kEstrellasJuegoClasico;
}

// Pairs of the consecutive-pairs mode: marked stars two by two; an odd count
// closes with (last, first), except all 11 in the 11-star game, where the
// eleventh is unused.
std::vector<ParEstrellas> ParesConsecutivos(const std::vector<uint8_t>& s, int estrellasJuego) {
    std::vector<ParEstrellas> pares;
    const size_t total = s.size();
    // Example: stars 2, 5 and 7 give m = 2 and the pairs (2,5), (7,2); all eleven of the 11-star
    // game give m = 5, ending at (9,10).
    const size_t m = TodasLasOnce(int(total), estrellasJuego) ? total / 2 : (total + 1) / 2;
    for (size_t p = 0; p < m; ++p) {
        const size_t a = 2 * p, b = 2 * p + 1;
        pares.push_back({s[a], b < total ? s[b] : s[0]});
    }
    return pares;
}

}  // namespace

std::vector<ParEstrellas> ListarParesEstrellas(const MarcasEstrellas& estrellas, int16_t modo,
                                               int estrellasJuego) {
    std::vector<uint8_t> s;
    for (int i = 0; i < estrellasJuego; ++i)
        if (estrellas.test(static_cast<size_t>(i))) s.push_back(static_cast<uint8_t>(i + 1));
    std::vector<ParEstrellas> pares;
    if (modo == kEstrellasConsecutivas)
        return s.empty() ? pares : ParesConsecutivos(s, estrellasJuego);
    if (modo < kEstrellasTodosLosPares || modo > kEstrellasSecuencial) return pares;
    // Every other valid mode, random and sequential included, gets all pairs j < k: four stars
    // give six pairs.
    for (size_t j = 0; j < s.size(); ++j)
        for (size_t k = j + 1; k < s.size(); ++k) pares.push_back({s[j], s[k]});
    return pares;
}

void AsignarEstrellas(Estado& estado, const MarcasEstrellas& estrellas, int16_t modo,
                      int32_t reducidas, Aleatorio& aleatorio) {
    const std::vector<ParEstrellas> pares = ListarParesEstrellas(estrellas, modo);
    estado.NumParesEstrellas = static_cast<int16_t>(pares.size());
    estado.ParesEstrellas = {};
    std::copy(pares.begin(), pares.end(), estado.ParesEstrellas.begin());
    // Only bets that exist can be rewritten; a zero or negative count leaves ApuestasFinales as it
    // was, though the pairs are already stored.
    reducidas = std::min(reducidas, estado.NumApuestasFinales());
    if (reducidas <= 0) return;
    if (modo < kEstrellasTodosLosPares || modo > kEstrellasSecuencial || pares.empty()) return;

    // The first R bets are copied out before ApuestasFinales is reassigned below, which would
    // otherwise discard the numbers being rewritten.
    const std::vector<uint8_t> numeros(
        estado.ApuestasFinales.begin(),
        estado.ApuestasFinales.begin() + static_cast<size_t>(reducidas) * kAnchoApuestaFinal);
    const auto R = static_cast<size_t>(reducidas);
    auto escribir = [&](size_t fila, size_t apuesta, const ParEstrellas& par) {
        uint8_t* destino = &estado.ApuestasFinales[fila * kAnchoApuestaFinal];
        std::memcpy(destino, &numeros[apuesta * kAnchoApuestaFinal], kAnchoApuesta);
        destino[5] = par.primera;
        destino[6] = par.segunda;
    };
    if (modo == kEstrellasTodosLosPares || modo == kEstrellasConsecutivas) {
        // The whole system repeated once per pair.
        estado.ApuestasFinales.assign(R * pares.size() * kAnchoApuestaFinal, 0);
        for (size_t p = 0; p < pares.size(); ++p)
            for (size_t j = 0; j < R; ++j) escribir(p * R + j, j, pares[p]);
        return;
    }
    estado.ApuestasFinales.assign(R * kAnchoApuestaFinal, 0);
    if (modo == kEstrellasAlAzar) aleatorio.SembrarReloj();
    for (size_t j = 0; j < R; ++j) {
        const size_t p =
            modo == kEstrellasAlAzar
                ? static_cast<size_t>(aleatorio.Posicion(static_cast<int32_t>(pares.size())) - 1)
                : j % pares.size();
        escribir(j, j, pares[p]);
    }
}

std::optional<int32_t> MultiplicadorEstrellas(int numEstrellas, int16_t modo, bool desdeFichero,
                                              int estrellasJuego) {
    if (desdeFichero) return 1;
    if (modo < kEstrellasTodosLosPares || modo > kEstrellasSecuencial) return std::nullopt;
    if (numEstrellas < 2) return 0;
    switch (modo) {
        case kEstrellasTodosLosPares:
            return numEstrellas * (numEstrellas - 1) / 2;
        case kEstrellasConsecutivas:
            // Matches the count ParesConsecutivos builds: five stars give three lines, all eleven
            // in the 11-star game give five.
            return TodasLasOnce(numEstrellas, estrellasJuego) ? numEstrellas / 2
                                                              : (numEstrellas + 1) / 2;
        default:
            // Random and sequential give each bet a single pair, so the bet count is unchanged.
            return 1;
    }
}

}  // namespace zorvandia
