#include "core/Combinatoria.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "core/Juego.h"

namespace zorvandia {

namespace {

// Exact binomials C(m, r) for m in 0..63 and r in 0..6, the range the rank
// routines need; a table look-up instead of two products per step.
struct TablaBinomios {
    std::array<std::array<int64_t, 7>, 64> c{};
    TablaBinomios() {
        for (int m = 0; m < 64; ++m) {
            c[m][0] = 1;
            for (int r = 1; r <= 6; ++r) c[m][r] = m == 0 ? 0 : c[m - 1][r - 1] + c[m - 1][r];
        }
    }
    int64_t operator()(int m, int r) const {
        if (r < 0 || m < 0) return 0;
        if (m < 64 && r <= 6) return c[m][r];
        return std::llround(CombinacionesCSN(m, r));
    }
};

const TablaBinomios& Binomios() {
    static const TablaBinomios tabla;
    return tabla;
}

// Round half to even, as the program's integer conversions do.
int32_t RedondeoBancario(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}

}  // namespace

double ProductoDescendente(int16_t q, int16_t k, int16_t s) {
    double producto = 1.0;
    for (; s < k; ++s, --q) producto *= q;
    return producto;
}

double Combinaciones(int16_t n, int16_t k) {
    return ProductoDescendente(n, k, 0) / ProductoDescendente(k, k, 0);
}

double Fact(double x) {
    double resultado = 1.0;
    for (double i = 2.0; i <= x; i += 1.0) resultado *= i;
    return resultado;
}

int32_t COMBINAT(int16_t n, int16_t k) {
    if (n - k < 0) return 0;
    return RedondeoBancario(Fact(n) / (Fact(n - k) * Fact(k)));
}

double CombinacionesCSN(int32_t m, int32_t r) {
    double arriba = 1.0, abajo = 1.0;
    for (int32_t i = m - r + 1; i <= m; ++i) arriba *= i;
    for (int32_t i = 1; i <= r; ++i) abajo *= i;
    return arriba / abajo;
}

namespace {

// The value v placed so that it is byte `byte` of the word in memory.
constexpr uint64_t EnByte(int v, int byte) {
    const int bit = std::endian::native == std::endian::little ? 8 * byte : 8 * (7 - byte);
    return uint64_t(v) << bit;
}

// The common case, five indices a row. The rows sharing their first four
// indices are written as one run: a row is the four-byte prefix and the last
// index, stored as one eight-byte word whose three spare bytes are zero (the
// row's own padding, or the start of the next row, written next). The last
// row of a run, whose index is n, is stored byte-exact so that no store runs
// past the table. `ceder` is called after every 1000th row, as the row loop
// would.
void GenerarCinco(int16_t n, int16_t ancho, uint8_t* fila, const std::function<void()>& ceder) {
    int hastaCeder = 1000;
    // Writes the rows prefix | e for e in desde..hasta (hasta < n).
    auto corrida = [&](uint64_t prefijo, int desde, int hasta) {
        for (int e = desde; e <= hasta; ++e, fila += ancho) {
            const uint64_t palabra = prefijo | EnByte(e, 4);
            std::memcpy(fila, &palabra, 8);
        }
    };
    for (int a = 1; a <= n - 4; ++a)
        for (int b = a + 1; b <= n - 3; ++b)
            for (int c = b + 1; c <= n - 2; ++c)
                for (int d = c + 1; d <= n - 1; ++d) {
                    const uint64_t prefijo =
                        EnByte(a, 0) | EnByte(b, 1) | EnByte(c, 2) | EnByte(d, 3);
                    // The rows e = d+1 .. n-1, cut where a yield falls due.
                    for (int e = d + 1; e < n;) {
                        const int hasta = std::min(n - 1, e + hastaCeder - 1);
                        corrida(prefijo, e, hasta);
                        hastaCeder -= hasta - e + 1;
                        e = hasta + 1;
                        if (hastaCeder == 0) {
                            hastaCeder = 1000;
                            if (ceder) ceder();
                        }
                    }
                    std::memcpy(fila, &prefijo, 4);  // its first four bytes in memory
                    fila[4] = static_cast<uint8_t>(n);
                    fila += ancho;
                    if (--hastaCeder == 0) {
                        hastaCeder = 1000;
                        if (ceder) ceder();
                    }
                }
}

}  // namespace

int32_t GenerarCombinaciones(int16_t n, int16_t k, int16_t ancho, std::vector<uint8_t>& tabla,
                             const std::function<void()>& ceder) {
    if (k < 1 || k > 6 || ancho < k || n < k) {
        tabla.clear();
        return 0;
    }
    const auto total = static_cast<int32_t>(std::llround(Combinaciones(n, k)));
    // Five-byte rows of five indices leave no byte unwritten: the table's old
    // bytes need not be cleared first. Any other shape starts from zeros.
    if (k != 5 || ancho != 5) tabla.clear();
    tabla.resize(static_cast<size_t>(total) * ancho);
    if (k == 5) {
        GenerarCinco(n, ancho, tabla.data(), ceder);
        return total;
    }
    std::array<uint8_t, 6> c{};
    for (int i = 0; i < k; ++i) c[i] = static_cast<uint8_t>(i + 1);
    uint8_t* fila = tabla.data();
    for (int32_t t = 1; t <= total; ++t, fila += ancho) {
        for (int i = 0; i < k; ++i) fila[i] = c[i];
        for (int i = k; i < ancho && i < 5; ++i) fila[i] = 99;
        if (ceder && t % 1000 == 0) ceder();
        // Next combination: the rightmost index that can still grow.
        int i = k - 1;
        while (i >= 0 && c[i] == n - k + i + 1) --i;
        if (i < 0) break;
        ++c[i];
        for (int j = i + 1; j < k; ++j) c[j] = static_cast<uint8_t>(c[j - 1] + 1);
    }
    return total;
}

int32_t RangoCombinacion(int16_t p, int16_t N, const uint8_t* c) {
    const auto& C = Binomios();
    int64_t S = 0;
    int previo = 0;
    for (int i = 1; i <= p - 1; ++i) {
        // Every subset whose i-th element is smaller than c(i) comes first.
        for (int w = previo + 1; w < c[i - 1]; ++w) S += C(N - w, p - i);
        previo = c[i - 1];
    }
    return static_cast<int32_t>(S + c[p - 1] - c[p - 2]);
}

int32_t RangoCincoDeCincuenta(const uint8_t* c) {
    // Prefijos[i][v]: the subsets whose (i+1)-th element is below v, counted as
    // in RangoCombinacion: the sum over w = 1..v-1 of C(50 - w, 4 - i).
    static const auto prefijos = [] {
        const auto& C = Binomios();
        std::array<std::array<int32_t, kMaxNumeros + 2>, 4> t{};
        for (int i = 0; i < 4; ++i)
            for (int v = 2; v <= kMaxNumeros + 1; ++v)
                t[i][v] = t[i][v - 1] + static_cast<int32_t>(C(kMaxNumeros - (v - 1), 4 - i));
        return t;
    }();
    int32_t S = 0;
    int previo = 0;
    for (int i = 0; i < 4; ++i) {
        S += prefijos[i][c[i]] - prefijos[i][previo + 1];
        previo = c[i];
    }
    return S + c[4] - c[3];
}

void CombinacionDeRango(int32_t rango, int16_t p, int16_t N, uint8_t* c) {
    const auto& C = Binomios();
    int64_t K = 0;
    int valor = 0;
    for (int i = 1; i <= p - 1; ++i) {
        for (;;) {
            ++valor;
            const int64_t R = C(N - valor, p - i);
            if (K + R >= rango) break;
            K += R;
        }
        c[i - 1] = static_cast<uint8_t>(valor);
    }
    c[p - 1] = static_cast<uint8_t>(c[p - 2] + rango - K);
}

void OrdenarRapido(double* a, int32_t lo, int32_t hi) {
    int32_t i = lo, j = hi;
    const double pivote = a[RedondeoBancario((lo + hi) / 2.0)];
    while (i <= j) {
        while (a[i] < pivote && i < hi) ++i;
        while (pivote < a[j] && j > lo) --j;
        if (i <= j) {
            const int32_t temporal = RedondeoBancario(a[i]);
            a[i] = a[j];
            a[j] = temporal;
            ++i;
            --j;
        }
    }
    if (lo < j) OrdenarRapido(a, lo, j);
    if (i < hi) OrdenarRapido(a, i, hi);
}

}  // namespace zorvandia
