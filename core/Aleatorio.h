// The program's one pseudo-random generator: std::mt19937 with r = next()/2^32
// uniform in [0, 1); a position in 1..n is Int(r * n) + 1. Seeded with a fixed
// value for repeatable runs or from the clock.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <numeric>
#include <random>
#include <span>

namespace zorvandia {

class Aleatorio {
  public:
    explicit Aleatorio(uint32_t semilla = 1234) : motor_(semilla) {}

    void Sembrar(uint32_t semilla) { motor_.seed(semilla); }
    void SembrarReloj();

    // Uniform in [0, 1).
    double Siguiente() { return static_cast<double>(motor_()) / 4294967296.0; }
    // A position in 1..n.
    int32_t Posicion(int32_t n) { return static_cast<int32_t>(Siguiente() * n) + 1; }

    // Puts k different entries of `lista`, drawn uniformly, in its first k
    // positions (in the order drawn): position p is exchanged with a
    // position drawn from p..n-1. Exchanging it with any position of the
    // whole list instead would favour the first entries.
    template <typename T>
    void MezclaParcial(std::span<T> lista, size_t k) {
        const size_t n = lista.size();
        for (size_t p = 0; p < k && p < n; ++p) {
            const size_t j = p + static_cast<size_t>(Posicion(static_cast<int32_t>(n - p)) - 1);
            std::swap(lista[p], lista[j]);
        }
    }

    // k different values of 1..total (total <= N), drawn uniformly by
    // MezclaParcial, as marks: bit v-1 set for value v.
    template <size_t N>
    std::bitset<N> Marcas(int total, int k) {
        std::array<int, N> lista{};
        total = std::clamp(total, 0, static_cast<int>(N));
        std::iota(lista.begin(), lista.begin() + total, 1);
        k = std::clamp(k, 0, total);
        MezclaParcial(std::span<int>(lista.data(), static_cast<size_t>(total)),
                      static_cast<size_t>(k));
        std::bitset<N> marcas;
        for (int p = 0; p < k; ++p)
            marcas.set(static_cast<size_t>(lista[static_cast<size_t>(p)] - 1));
        return marcas;
    }

  private:
    std::mt19937 motor_;
};

}  // namespace zorvandia
