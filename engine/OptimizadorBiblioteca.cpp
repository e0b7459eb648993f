/*
 * Builds the state for the full system of the numbers 1..n, runs the one-pass reduction on it and
 * then the optimizer from the reduced final bets, and turns the resulting candidates back into
 * numbers. The observer used never asks to stop, so only the limits in the settings end the
 * search.
 */
#include "engine/OptimizadorBiblioteca.h"

#include "core/Combinatoria.h"
#include "core/Estado.h"
#include "engine/Optimizador.h"
#include "engine/Reduccion.h"

namespace zorvandia {

namespace {

class SinParar : public ObservadorReduccion {
  public:
    bool Detenido() override { return false; }
};

}  // namespace

Estado EstadoSistemaCompleto(int n) {
    Estado e;
    e.NumNumeros = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) e.NumerosBase.push_back(static_cast<uint8_t>(i));
    GenerarCombinaciones(static_cast<int16_t>(n), 5, 5, e.ApuestasCondicionadas);
    e.SistemaCompleto = true;
    const int32_t total = e.NumApuestasCondicionadas();
    // One entry per conditioned bet plus one, each holding its own index, so the order is the
    // identity.
    e.OrdenApuestas.resize(static_cast<std::size_t>(total) + 1);
    for (int32_t q = 0; q <= total; ++q) e.OrdenApuestas[static_cast<std::size_t>(q)] = q;
    return e;
}

ResultadoOptimizacion ReducirYOptimizar(Estado& estado, const AjustesOptimizador& ajustes,
                                        ObservadorReduccion& observador, int32_t& reducida) {
    AjustesReduccion reduccion;
    reduccion.TipoReduccion = ajustes.TipoReduccion;
    reduccion.CiclosActivados = false;
    reducida = Reducir(estado, reduccion, observador);
    std::vector<int32_t> inicial;
    CandidatasDeFinales(estado, inicial);
    return Optimizar(estado, inicial, ajustes, observador);
}

SistemaOptimizado OptimizarSistemaCompleto(int n, const AjustesOptimizador& ajustes) {
    Estado estado = EstadoSistemaCompleto(n);
    SinParar observador;
    SistemaOptimizado s;
    const ResultadoOptimizacion r = ReducirYOptimizar(estado, ajustes, observador, s.reducida);
    s.movimientos = r.movimientos;
    for (int32_t c : r.apuestas) {
        std::array<uint8_t, 5> a{};
        for (std::size_t p = 0; p < 5; ++p)
            a[p] = estado.NumerosBase[estado.ApuestasCondicionadas[std::size_t(c) * 5 + p] - 1u];
        s.apuestas.push_back(a);
    }
    return s;
}

}  // namespace zorvandia
