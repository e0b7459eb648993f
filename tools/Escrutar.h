// Scoring a list of bets against a winning combination: the hits of every bet
// (numbers against numbers, stars against stars), the 18 counters of the
// (number hits, star hits) categories in their fixed order, and the summary
// text the checker shows. The first 13 categories win a prize.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Idioma.h"
#include "core/Juego.h"

namespace zorvandia {

inline constexpr int kCategorias = 18;
inline constexpr int kCategoriasPremiadas = 13;
inline constexpr int32_t kCesionEscrutinio = 8000;  // bets between two yields

struct CategoriaPremio {
    uint8_t numeros = 0;
    uint8_t estrellas = 0;
    uint8_t nivel = 0;  // the game's prize tier, 1 (best) .. 13; 0 = no prize
};

// The categories in their listing order: 5+2, 5+1, 5+0, 4+2, 4+1, 4+0, 3+2,
// 2+2, 3+1, 3+0, 1+2, 2+1, 2+0 (prizes), then 1+1, 1+0, 0+2, 0+1, 0+0. The
// listing order is not the prize ranking: 3+2 (tier 6) pays more than 4+0
// (tier 7); rank prizes by `nivel`.
const std::array<CategoriaPremio, kCategorias>& CategoriasPremio();
// True when category `a` is a better prize than category `b` (by tier; no
// prize is worse than any prize).
bool MejorPremio(int a, int b);
// The best prize category (by tier) with a non-zero count; -1 without a prize.
template <typename Cuenta>
int MejorCategoriaPremiada(const std::array<Cuenta, kCategorias>& cuenta) {
    int mejor = -1;
    for (int c = 0; c < kCategoriasPremiadas; ++c)
        if (cuenta[static_cast<size_t>(c)] > 0 && MejorPremio(c, mejor)) mejor = c;
    return mejor;
}
// Position (0..17) of the category of a bet with these hits.
int IndiceCategoria(int numeros, int estrellas);
// "5+2": the category's short name (command line, back-test).
QString NombreCategoria(int indice);

// A winning combination ready for scoring: one flag per value, so that a
// bet's hits are the sum of its values' flags (a star written twice in a bet
// that matches counts twice). The checker and the back-test both score here.
class Ganadora {
  public:
    // Positions 0-4 numbers, 5-6 stars; 0 = empty.
    explicit Ganadora(const uint8_t* combinacion);

    uint8_t AciertosNumeros(const uint8_t* apuesta) const {
        int aciertos = 0;
        for (const uint8_t v : FilaApuesta(apuesta).Numeros()) aciertos += esNumero_[v];
        return static_cast<uint8_t>(aciertos);
    }
    uint8_t AciertosEstrellas(const uint8_t* apuesta) const {
        int aciertos = 0;
        for (const uint8_t e : FilaApuesta(apuesta).Estrellas()) aciertos += esEstrella_[e];
        return static_cast<uint8_t>(aciertos);
    }
    // Position (0..17) of the category of the bet (a row of final bets).
    int Categoria(const uint8_t* apuesta) const {
        return IndiceCategoria(AciertosNumeros(apuesta), AciertosEstrellas(apuesta));
    }

  private:
    std::array<uint8_t, 256> esNumero_{}, esEstrella_{};
};

using ContadoresCategorias = std::array<int32_t, kCategorias>;

// Result of one scoring. Entry k-1 of the hit arrays belongs to bet k.
struct Escrutinio {
    std::vector<uint8_t> AciertosNumeros;
    std::vector<uint8_t> AciertosEstrellas;
    ContadoresCategorias contadores{};
};

// Scores the bets (rows of final bets: numbers, then stars) against the winning
// combination (positions 0-4 numbers, 5-6 stars, 0 = empty). `ceder` runs when
// the 1-based bet number is a multiple of 8000.
Escrutinio Escrutar(const std::vector<uint8_t>& apuestas,
                    const std::array<uint8_t, kAnchoApuestaFinal>& ganadora,
                    const std::function<void()>& ceder = {});

// The summary text: slips, bets and price, then the 18 category lines ("-" for
// a zero counter) with a line of 16 dashes after the 13 prizes. Lines end in
// CR LF except the last.
QString TextoResumenPremios(int32_t apuestas, const ContadoresCategorias& contadores, Idioma idioma,
                            const QLocale& locale);

// The 18 category lines ("De 5 + 2 :  " and the count, "-" for zero) with the
// dashed line after the 13 prizes; CR LF between lines, none after the last.
QString TextoCategorias(const std::array<int64_t, kCategorias>& cuentas);

// Slips needed for a number of bets (five bets a slip).
inline int32_t NumeroBoletos(int32_t apuestas) {
    return (apuestas + 4) / 5;
}

}  // namespace zorvandia
