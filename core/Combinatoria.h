// Small numeric services shared by the engine, the import and the tools:
// binomial coefficients in three forms (for counts, by factorials, by products), lexicographic
// generation of combinations, rank/unrank of p-subsets of 1..N and the short
// ascending sort used by the distances filter.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zorvandia {

// q * (q-1) * ... with k - s factors (1 when s == k), in floating point.
double ProductoDescendente(int16_t q, int16_t k, int16_t s);
// C(n, k) = n(n-1)...(n-k+1) / k!; 0 when 0 <= n < k.
double Combinaciones(int16_t n, int16_t k);
// x! (1 for 0 and 1).
double Fact(double x);
// C(n, k) through factorials, rounded; 0 when n < k.
int32_t COMBINAT(int16_t n, int16_t k);
// C(m, r) as a product quotient; 0 for 0 <= m < r.
double CombinacionesCSN(int32_t m, int32_t r);

// Fills `tabla` with every k-combination of the indices 1..n in lexicographic
// order, `ancho` bytes a row (positions past k hold 99, "no number"). Calls
// `ceder` after every row whose 1-based number is a multiple of 1000. Handles
// k = 1..6 (ancho >= k); any other k leaves the table empty and returns 0.
int32_t GenerarCombinaciones(int16_t n, int16_t k, int16_t ancho, std::vector<uint8_t>& tabla,
                             const std::function<void()>& ceder = {});

// 1-based lexicographic rank of an ascending p-subset of 1..N (p >= 2).
int32_t RangoCombinacion(int16_t p, int16_t N, const uint8_t* combinacion);
// RangoCombinacion(5, 50, combinacion) by table lookups: a few additions a
// bet, for loops over whole systems of bets.
int32_t RangoCincoDeCincuenta(const uint8_t* combinacion);
// Writes the p-subset of 1..N with the given rank into combinacion[0..p-1].
void CombinacionDeRango(int32_t rango, int16_t p, int16_t N, uint8_t* combinacion);

// Ascending in-place quicksort of a[lo..hi] (whole numbers only: the exchange
// rounds through a 32-bit integer).
void OrdenarRapido(double* a, int32_t lo, int32_t hi);

}  // namespace zorvandia
