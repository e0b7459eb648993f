// The tests of eight of the ten filters (the two groups filters are in
// PruebasGrupos.h), prepared once from the settings into small tables.
//
// Every test offers the same three things:
//   - Recorridos(): how many loops over the bets its evaluation makes (0 when
//     it returns at once, 1 otherwise); the yields of the pass follow from it;
//   - PuedeRechazar(): false when no bet can fail the test, so the pass may
//     skip it;
//   - Rechazos(prefix): the mask of last numbers v (bit v) for which the bet
//     made of the prefix and v fails the test.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ConfiguracionFiltros.h"
#include "filters/PrefijoApuesta.h"

namespace zorvandia::filtros {

namespace detalle {

inline bool Bit(uint64_t mascara, int i) {
    return (mascara >> (i & 63)) & 1;
}

inline constexpr uint64_t kBajos = NumerosQue([](int v) { return v <= 24; });
inline constexpr uint64_t kAltos = NumerosQue([](int v) { return v > 24; });
inline constexpr uint64_t kPares = NumerosQue([](int v) { return v % 2 == 0; });
inline constexpr uint64_t kImpares = NumerosQue([](int v) { return v % 2 == 1; });
inline constexpr std::array<uint64_t, 5> kDecenas = {
    NumerosQue([](int v) { return v <= 9; }), NumerosQue([](int v) { return v / 10 == 1; }),
    NumerosQue([](int v) { return v / 10 == 2; }), NumerosQue([](int v) { return v / 10 == 3; }),
    NumerosQue([](int v) { return v >= 40; })};
// Numbers by last digit 0..9.
inline constexpr std::array<uint64_t, 10> kTerminados = [] {
    std::array<uint64_t, 10> t{};
    for (int d = 0; d <= 9; ++d) t[d] = NumerosQue([d](int v) { return v % 10 == d; });
    return t;
}();

}  // namespace detalle

class PruebaBajosAltos {
  public:
    explicit PruebaBajosAltos(const ConfiguracionFiltros& c);
    int Recorridos() const { return 1; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const { return porAltos_[Campo(p.codigo, kCampoAltos, 3)]; }

  private:
    std::array<uint64_t, 8> porAltos_{};  // by high numbers among the first four
    bool puede_ = false;
};

class PruebaDecenas {
  public:
    explicit PruebaDecenas(const ConfiguracionFiltros& c);
    int Recorridos() const { return 1; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const {
        return porDecenas_[Campo(p.codigo, kCampoDecenas, 12)];
    }

  private:
    // By the counts of the first four numbers in the first four tens (3 bits each).
    std::vector<uint64_t> porDecenas_ = std::vector<uint64_t>(4096);
    bool puede_ = false;
};

class PruebaDistancias {
  public:
    explicit PruebaDistancias(const ConfiguracionFiltros& c);
    int Recorridos() const { return 1; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const;

  private:
    std::array<uint64_t, 5> permitidas_{};  // allowed distances (bit d) of 1-2..4-5, 1-5
    bool ordenadas_ = false;
    bool puede_ = false;
};

class PruebaParesImpares {
  public:
    explicit PruebaParesImpares(const ConfiguracionFiltros& c);
    int Recorridos() const { return enUso_ ? 1 : 0; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const { return porPares_[Campo(p.codigo, kCampoPares, 3)]; }

  private:
    std::array<uint64_t, 8> porPares_{};  // by even numbers among the first four
    bool enUso_ = false;
    bool puede_ = false;
};

class PruebaSeguidos {
  public:
    explicit PruebaSeguidos(const ConfiguracionFiltros& c);
    int Recorridos() const { return enUso_ ? 1 : 0; }
    bool PuedeRechazar() const { return rechazo_.any(); }
    uint64_t Rechazos(const Prefijo& p) const;

  private:
    std::bitset<16> rechazo_;  // by which neighbours are consecutive (bit k: k+1, k+2)
    bool enUso_ = false;
};

class PruebaSumas {
  public:
    explicit PruebaSumas(const ConfiguracionFiltros& c);
    int Recorridos() const { return enUso_ ? 1 : 0; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const { return porSuma_[Campo(p.codigo, kCampoSuma, 8)]; }

  private:
    std::array<uint64_t, 256> porSuma_{};  // by sum of the first four numbers
    bool enUso_ = false;
    bool puede_ = false;
};

class PruebaTerminaciones {
  public:
    explicit PruebaTerminaciones(const ConfiguracionFiltros& c);
    int Recorridos() const { return 1; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const;

  private:
    // The verdict depends only on how many numbers end in each digit, and the
    // first four numbers take few such shapes: the masks are kept in a small
    // direct-mapped memo keyed by the packed counts.
    struct Memo {
        uint64_t clave = ~uint64_t{0};
        uint64_t rechazos = 0;
    };
    uint64_t Calcular(uint64_t cuentas) const;
    bool Rechaza(const int* r) const;
    // The shapes of four numbers over the digits, by their largest count and
    // the digits in use: 4, 3-1, 2-2, 2-1-1, 1-1-1-1 are told apart.
    static int Forma(int mayor, int ocupados) { return mayor * 5 + ocupados; }

    std::bitset<8> rechazoFigura_;  // by figure (none when not in use)
    int sumaMinima_ = 0, sumaMaxima_ = 45;
    std::array<uint8_t, 10> permitidos_{};  // allowed counts (bit r) per digit
    // Whether the figure is refused, by shape of the first four (Forma) and by
    // the count 0..4 of the digit the fifth number ends in.
    std::array<std::array<bool, 8>, 25> figuraTras_{};
    bool puede_ = false;
    mutable std::vector<Memo> memo_;
};

class PruebaPosiciones {
  public:
    explicit PruebaPosiciones(const ConfiguracionFiltros& c);
    int Recorridos() const { return 1; }
    bool PuedeRechazar() const { return puede_; }
    uint64_t Rechazos(const Prefijo& p) const {
        const uint64_t bien = (permitidos_[0] >> p.x[0]) & (permitidos_[1] >> p.x[1]) &
                              (permitidos_[2] >> p.x[2]) & (permitidos_[3] >> p.x[3]) & 1;
        return bien ? ~permitidos_[4] : ~uint64_t{0};
    }

  private:
    std::array<uint64_t, 5> permitidos_{};  // allowed numbers (bit v) per ball
    bool puede_ = false;
};

// Per-run verdicts, inline: they run once per run of bets.

inline uint64_t PruebaDistancias::Rechazos(const Prefijo& p) const {
    const auto& x = p.x;
    const auto& b = permitidas_;
    int d1 = x[1] - x[0], d2 = x[2] - x[1], d3 = x[3] - x[2];
    uint64_t ultimas;  // allowed last distances d4 = v - x4
    if (!ordenadas_) {
        ultimas =
            detalle::Bit(b[0], d1) && detalle::Bit(b[1], d2) && detalle::Bit(b[2], d3) ? b[3] : 0;
    } else {
        // The first three sorted; d4 then takes the place its size gives it.
        if (d2 < d1) std::swap(d1, d2);
        if (d3 < d2) std::swap(d2, d3);
        if (d2 < d1) std::swap(d1, d2);
        const bool a1 = detalle::Bit(b[0], d1), a2 = detalle::Bit(b[1], d2),
                   a3 = detalle::Bit(b[2], d3);  // in their own places
        const bool b1 = detalle::Bit(b[1], d1), b2 = detalle::Bit(b[2], d2),
                   b3 = detalle::Bit(b[3], d3);  // moved up one place
        ultimas = Si(b1 && b2 && b3, b[0] & Hasta(d1)) |
                  Si(a1 && b2 && b3, b[1] & Hasta(d2) & ~Hasta(d1)) |
                  Si(a1 && a2 && b3, b[2] & Hasta(d3) & ~Hasta(d2)) |
                  Si(a1 && a2 && a3, b[3] & ~Hasta(d3));
    }
    // Distances become last numbers by shifting by the fourth (and the first) number.
    return ~((ultimas << (x[3] & 63)) & (b[4] << (x[0] & 63)));
}

inline uint64_t PruebaSeguidos::Rechazos(const Prefijo& p) const {
    const auto& x = p.x;
    const int contiguos = (x[1] == x[0] + 1) | (x[2] == x[1] + 1) << 1 | (x[3] == x[2] + 1) << 2;
    const uint64_t siguiente = uint64_t{1} << ((x[3] + 1) & 63);
    return Si(rechazo_[contiguos], ~siguiente) | Si(rechazo_[contiguos | 8], siguiente);
}

inline uint64_t PruebaTerminaciones::Rechazos(const Prefijo& p) const {
    const uint64_t cuentas = p.codigo >> kCampoDigitos;
    Memo& m = memo_[(cuentas * 0x9E3779B97F4A7C15u) >> 52];
    if (m.clave != cuentas) m = {cuentas, Calcular(cuentas)};
    return m.rechazos;
}

}  // namespace zorvandia::filtros
