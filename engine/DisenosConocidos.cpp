#include "engine/DisenosConocidos.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "engine/ReduccionIndice.h"

namespace zorvandia {

namespace {

// GF(16) as polynomials over GF(2) modulo x^4 + x + 1, where x (2) generates
// the 15 non-zero elements: products through logarithms.
class CampoDieciseis {
  public:
    CampoDieciseis() {
        int e = 1;
        for (int i = 0; i < 15; ++i) {
            exp_[static_cast<size_t>(i)] = e;
            log_[static_cast<size_t>(e)] = i;
            e <<= 1;
            if (e & 16) e ^= 0x13;
        }
    }
    int Por(int a, int b) const {
        if (a == 0 || b == 0) return 0;
        return exp_[static_cast<size_t>((log_[size_t(a)] + log_[size_t(b)]) % 15)];
    }
    int Entre(int a, int b) const {  // b != 0
        if (a == 0) return 0;
        return exp_[static_cast<size_t>((log_[size_t(a)] - log_[size_t(b)] + 15) % 15)];
    }
    int Potencia(int i) const { return exp_[static_cast<size_t>(i % 15)]; }

  private:
    std::array<int, 15> exp_{};
    std::array<int, 16> log_{};
};

// S(3,5,17): the points of the projective line over GF(16) (the field's
// 16 elements and infinity, 16), the blocks the images of the subline over
// GF(4) (infinity, 0, 1 and the two elements of order 3) under the maps
// z -> (a z + b) / (c z + d), ad + bc != 0. Any three points lie on exactly
// one such circle, so there are 17·16·15 / (5·4·3) = 68 blocks.
std::vector<uint64_t> PlanoInversivoCuatro() {
    const CampoDieciseis f;
    constexpr int kInfinito = 16;
    const std::array<int, 5> subrecta = {kInfinito, 0, 1, f.Potencia(5), f.Potencia(10)};
    std::set<uint64_t> bloques;
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b)
            for (int c = 0; c < 16; ++c)
                for (int d = 0; d < 16; ++d) {
                    if ((f.Por(a, d) ^ f.Por(b, c)) == 0) continue;
                    uint64_t bloque = 0;
                    for (int z : subrecta) {
                        int imagen = kInfinito;
                        if (z == kInfinito) {
                            if (c != 0) imagen = f.Entre(a, c);
                        } else if (const int abajo = f.Por(c, z) ^ d; abajo != 0) {
                            imagen = f.Entre(f.Por(a, z) ^ b, abajo);
                        }
                        bloque |= uint64_t{1} << imagen;
                    }
                    bloques.insert(bloque);
                }
    return {bloques.begin(), bloques.end()};
}

// S(2,5,21): the lines of the projective plane over GF(4) (0, 1, w, w + 1 as
// 0..3, sums by exclusive or). Points are the 21 vectors of GF(4)^3 whose
// first non-zero coordinate is 1; line a holds the points x with a·x = 0.
std::vector<uint64_t> PlanoProyectivoCuatro() {
    static constexpr int kPor[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
    std::vector<std::array<int, 3>> puntos;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) {
                const int primero = x != 0 ? x : (y != 0 ? y : z);
                if (primero == 1) puntos.push_back({x, y, z});
            }
    std::vector<uint64_t> bloques;
    for (const auto& a : puntos) {
        uint64_t bloque = 0;
        for (size_t i = 0; i < puntos.size(); ++i) {
            const auto& p = puntos[i];
            if ((kPor[a[0]][p[0]] ^ kPor[a[1]][p[1]] ^ kPor[a[2]][p[2]]) == 0)
                bloque |= uint64_t{1} << i;
        }
        bloques.push_back(bloque);
    }
    return bloques;
}

// S(2,5,25): the lines of the affine plane over Z/5 (point (x, y) is 5x + y):
// y = m x + k for every slope and intercept, and x = k.
std::vector<uint64_t> PlanoAfinCinco() {
    std::vector<uint64_t> bloques;
    for (int m = 0; m <= 5; ++m)
        for (int k = 0; k < 5; ++k) {
            uint64_t bloque = 0;
            for (int s = 0; s < 5; ++s) {
                const int x = m == 5 ? k : s, y = m == 5 ? s : (m * s + k) % 5;
                bloque |= uint64_t{1} << (5 * x + y);
            }
            bloques.push_back(bloque);
        }
    return bloques;
}

struct Construccion {
    int v, t;
    std::vector<uint64_t> (*construir)();
};
constexpr Construccion kConstrucciones[] = {
    {17, 3, PlanoInversivoCuatro},
    {21, 2, PlanoProyectivoCuatro},
    {25, 2, PlanoAfinCinco},
};

// A design passes when every block has five of its v numbers and every
// t-subset lies in exactly one block.
bool Comprobado(const std::vector<uint64_t>& bloques, int v, int t) {
    for (uint64_t b : bloques)
        if (__builtin_popcountll(b) != 5 || b >> v != 0) return false;
    const std::vector<int32_t> veces = VecesCadaSubconjunto(bloques, v, t);
    return std::all_of(veces.begin(), veces.end(), [](int32_t n) { return n == 1; });
}

const std::map<std::pair<int, int>, std::vector<uint64_t>>& Disenos() {
    static const auto disenos = [] {
        std::map<std::pair<int, int>, std::vector<uint64_t>> m;
        for (const Construccion& c : kConstrucciones) {
            std::vector<uint64_t> bloques = c.construir();
            if (Comprobado(bloques, c.v, c.t)) m[{c.v, c.t}] = std::move(bloques);
        }
        return m;
    }();
    return disenos;
}

}  // namespace

std::vector<int32_t> VecesCadaSubconjunto(const std::vector<uint64_t>& bloques, int v, int t) {
    std::vector<int32_t> veces(Binomio(v, t), 0);
    for (uint64_t b : bloques) {
        // Every t-subset of the block: the masks below it with t bits set.
        for (uint64_t s = b; s; s = (s - 1) & b)
            if (__builtin_popcountll(s) == t && RangoMascara(s) < veces.size())
                ++veces[RangoMascara(s)];
    }
    return veces;
}

const std::vector<uint64_t>& DisenoConocido(int v, int t) {
    static const std::vector<uint64_t> kNinguno;
    const auto& disenos = Disenos();
    const auto it = disenos.find({v, t});
    return it == disenos.end() ? kNinguno : it->second;
}

std::vector<int> TamanosDisenos(int t) {
    std::vector<int> tamanos;
    for (const auto& [clave, bloques] : Disenos())
        if (clave.second == t) tamanos.push_back(clave.first);
    return tamanos;
}

}  // namespace zorvandia
