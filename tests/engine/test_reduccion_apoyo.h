// Support of the reduction tests: candidate sets as the driver leaves them
// (full system, filtered subsets, explicit bets), an observer that records
// every report and stops on request, and the run of the engine and of the
// literal transcription on copies of the same state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Combinatoria.h"
#include "core/Estado.h"
#include "engine/AjustesReduccion.h"
#include "engine/ObservadorReduccion.h"
#include "engine/Reduccion.h"
#include "tests/reference/ReferenciaReduccion.h"

namespace zorvandia::prueba {

// The state before Reducir: n numbers (NumerosBase 1..n unless given), the
// candidates (5 indices each, lexicographic order) and the identity order.
inline Estado EstadoCon(int n, const std::vector<uint8_t>& candidatas, bool completo,
                        std::vector<uint8_t> numeros = {}) {
    Estado e;
    e.NumNumeros = static_cast<int16_t>(n);
    if (numeros.empty())
        for (int i = 1; i <= n; ++i) numeros.push_back(static_cast<uint8_t>(i));
    e.NumerosBase = numeros;
    e.ApuestasCondicionadas = candidatas;
    e.SistemaCompleto = completo;
    const int32_t C = e.NumApuestasCondicionadas();
    e.OrdenApuestas.resize(size_t(C) + 1);
    for (int32_t q = 0; q <= C; ++q) e.OrdenApuestas[q] = q;
    return e;
}

inline std::vector<uint8_t> TodasLasCombinaciones(int n) {
    std::vector<uint8_t> tabla;
    GenerarCombinaciones(static_cast<int16_t>(n), 5, 5, tabla);
    return tabla;
}

inline Estado EstadoCompleto(int n) {
    return EstadoCon(n, TodasLasCombinaciones(n), true);
}

// The combinations of 1..n kept with probability `conservar` (at least one),
// as a filter pass would leave them.
inline std::vector<uint8_t> Filtradas(int n, double conservar, std::mt19937& rng) {
    const std::vector<uint8_t> todas = TodasLasCombinaciones(n);
    std::vector<uint8_t> quedan;
    std::bernoulli_distribution queda(conservar);
    for (size_t k = 0; k < todas.size(); k += 5)
        if (queda(rng)) quedan.insert(quedan.end(), todas.begin() + k, todas.begin() + k + 5);
    if (quedan.empty()) quedan.assign(todas.begin(), todas.begin() + 5);
    return quedan;
}

// `cuantas` distinct random 5-subsets of 1..n in lexicographic order, drawn
// from `grupo` indices of 1..n chosen at random (all n when 0) so that they
// lie close to each other.
inline std::vector<uint8_t> AlAzar(int n, int cuantas, std::mt19937& rng, int grupo = 0) {
    std::vector<std::vector<uint8_t>> bets;
    std::vector<uint8_t> indices(n);
    for (int i = 0; i < n; ++i) indices[i] = static_cast<uint8_t>(i + 1);
    std::shuffle(indices.begin(), indices.end(), rng);
    if (grupo > 0) indices.resize(grupo);
    cuantas = std::min<int>(cuantas, static_cast<int>(Combinaciones(indices.size(), 5)));
    while (static_cast<int>(bets.size()) < cuantas) {
        std::shuffle(indices.begin(), indices.end(), rng);
        std::vector<uint8_t> b(indices.begin(), indices.begin() + 5);
        std::sort(b.begin(), b.end());
        if (std::find(bets.begin(), bets.end(), b) == bets.end()) bets.push_back(b);
    }
    std::sort(bets.begin(), bets.end());
    std::vector<uint8_t> tabla;
    for (const auto& b : bets) tabla.insert(tabla.end(), b.begin(), b.end());
    return tabla;
}

struct Evento {
    char tipo;  // A Analizando, P Progreso, T CicloTerminado, M MejorEncontrado, D Detenido, C
                // Ceder run
    int64_t a = 0;
    double b = 0;
    bool operator==(const Evento&) const = default;
};

inline std::string Describir(const Evento& e) {
    return std::string(1, e.tipo) + "(" + std::to_string(e.a) + "," + std::to_string(e.b) + ")";
}

// Records every report in order (consecutive yields as one event with their
// count) and answers the stop request: at the first Detenido after
// `ciclosParaDetener` completed cycles, or at Detenido call `llamadaParaDetener`.
class ObservadorPrueba : public ObservadorReduccion {
  public:
    int ciclosParaDetener = 0;            // 0 = never
    int64_t llamadaParaDetener = 0;       // 1-based; 0 = never
    int64_t llamadasMaximas = 2'000'000;  // a runaway run stops here and is flagged

    std::vector<Evento> eventos;
    int64_t llamadas = 0;
    bool desbocado = false;

    void Analizando() override { eventos.push_back({'A'}); }
    void Progreso(int32_t p) override { eventos.push_back({'P', p}); }
    void CicloTerminado(double c) override {
        ciclos_ = c;
        eventos.push_back({'T', 0, c});
    }
    void MejorEncontrado(int32_t n, double c) override { eventos.push_back({'M', n, c}); }
    void Ceder() override {
        if (!eventos.empty() && eventos.back().tipo == 'C')
            ++eventos.back().a;
        else
            eventos.push_back({'C', 1});
    }
    bool Detenido() override {
        ++llamadas;
        eventos.push_back({'D', llamadas});
        if (llamadas >= llamadasMaximas) desbocado = true;
        return desbocado || (llamadaParaDetener && llamadas >= llamadaParaDetener) ||
               (ciclosParaDetener && ciclos_ >= ciclosParaDetener);
    }
    int Contar(char tipo) const {
        return static_cast<int>(std::count_if(eventos.begin(), eventos.end(),
                                              [&](const Evento& e) { return e.tipo == tipo; }));
    }

  private:
    double ciclos_ = 0;
};

struct Resultado {
    int32_t devuelto = 0;
    Estado estado;
    ObservadorPrueba observador;
};

// Runs the engine, or the literal transcription after the driver's preparation.
inline Resultado Ejecutar(bool referencia, const Estado& entrada, const AjustesReduccion& a,
                          const ObservadorPrueba& plantilla) {
    Resultado r{0, entrada, plantilla};
    if (referencia) {
        referencia::TablasLiterales tablas =
            referencia::PrepararReduccion(r.estado, a.TipoReduccion);
        r.devuelto = referencia::Reducir(r.estado, tablas, a, r.observador);
    } else {
        r.devuelto = Reducir(r.estado, a, r.observador);
    }
    return r;
}

// Engine and oracle agree on everything observable.
inline void EsperarIguales(const Resultado& motor, const Resultado& oraculo) {
    EXPECT_FALSE(oraculo.observador.desbocado);
    EXPECT_EQ(motor.devuelto, oraculo.devuelto);
    EXPECT_EQ(motor.estado.ApuestasFinales, oraculo.estado.ApuestasFinales);
    EXPECT_EQ(motor.estado.OrdenApuestas, oraculo.estado.OrdenApuestas);
    const auto& m = motor.observador.eventos;
    const auto& o = oraculo.observador.eventos;
    const auto diferencia = std::mismatch(m.begin(), m.end(), o.begin(), o.end());
    if (diferencia.first != m.end() || diferencia.second != o.end()) {
        ADD_FAILURE() << "reports differ at event " << (diferencia.first - m.begin()) << " of "
                      << m.size() << "/" << o.size() << ": engine "
                      << (diferencia.first != m.end() ? Describir(*diferencia.first) : "end")
                      << ", oracle "
                      << (diferencia.second != o.end() ? Describir(*diferencia.second) : "end");
    }
}

// Every candidate shares at least `k` numbers with some bet of ApuestasFinales.
inline bool TodasCubiertas(const Estado& e, int k) {
    const int32_t filas = e.NumApuestasFinales();
    for (int32_t c = 0; c < e.NumApuestasCondicionadas(); ++c) {
        bool cubierta = false;
        for (int32_t f = 0; f < filas && !cubierta; ++f) {
            int comunes = 0;
            for (int p = 0; p < 5; ++p)
                for (int q = 0; q < 5; ++q)
                    comunes += e.NumerosBase[e.ApuestasCondicionadas[c * 5 + p] - 1] ==
                               e.ApuestasFinales[f * 7 + q];
            cubierta = comunes >= k;
        }
        if (!cubierta) return false;
    }
    return true;
}

}  // namespace zorvandia::prueba
