#include "engine/OptimizadorBiblioteca.h"

#include <algorithm>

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

uint64_t Mascara(const std::array<uint8_t, 5>& a) {
    uint64_t m = 0;
    for (uint8_t v : a) m |= uint64_t{1} << (v - 1);
    return m;
}

// Every combination of the numbers 1..n shares `comunes` with some bet.
bool CubreTodo(const std::vector<std::array<uint8_t, 5>>& apuestas, int n, int comunes) {
    std::vector<uint8_t> tabla;
    GenerarCombinaciones(static_cast<int16_t>(n), 5, 5, tabla);
    for (std::size_t f = 0; f < tabla.size(); f += 5) {
        uint64_t y = 0;
        for (std::size_t p = 0; p < 5; ++p) y |= uint64_t{1} << (tabla[f + p] - 1);
        bool cubierta = false;
        for (const auto& a : apuestas)
            if (__builtin_popcountll(Mascara(a) & y) >= comunes) {
                cubierta = true;
                break;
            }
        if (!cubierta) return false;
    }
    return true;
}

}  // namespace

void UsarTodosLosNumeros(std::vector<std::array<uint8_t, 5>>& apuestas, int n, int comunes) {
    uint64_t usados = 0;
    for (const auto& a : apuestas) usados |= Mascara(a);
    for (int v = 1; v <= n; ++v) {
        if (usados >> (v - 1) & 1) continue;
        bool puesto = false;
        for (std::size_t i = 0; i < apuestas.size() && !puesto; ++i)
            for (std::size_t p = 0; p < 5 && !puesto; ++p) {
                const uint8_t antes = apuestas[i][p];
                apuestas[i][p] = static_cast<uint8_t>(v);
                std::sort(apuestas[i].begin(), apuestas[i].end());
                uint64_t ahora = 0;
                for (const auto& a : apuestas) ahora |= Mascara(a);
                // The number taken out must still occur, and the coverage hold.
                if ((ahora & usados) == usados && CubreTodo(apuestas, n, comunes)) {
                    puesto = true;
                } else {
                    auto& b = apuestas[i];
                    *std::find(b.begin(), b.end(), static_cast<uint8_t>(v)) = antes;
                    std::sort(b.begin(), b.end());
                }
            }
        if (!puesto) {
            std::array<uint8_t, 5> nueva{static_cast<uint8_t>(v)};
            for (int w = 1, k = 1; k < 5; ++w)
                if (w != v) nueva[static_cast<std::size_t>(k++)] = static_cast<uint8_t>(w);
            std::sort(nueva.begin(), nueva.end());
            apuestas.push_back(nueva);
        }
        usados |= uint64_t{1} << (v - 1);
    }
}

Estado EstadoSistemaCompleto(int n) {
    Estado e;
    e.NumNumeros = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) e.NumerosBase.push_back(static_cast<uint8_t>(i));
    GenerarCombinaciones(static_cast<int16_t>(n), 5, 5, e.ApuestasCondicionadas);
    e.SistemaCompleto = true;
    const int32_t total = e.NumApuestasCondicionadas();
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

SistemaOptimizado OptimizarSistemaCompleto(int n, int16_t tipo, int64_t movimientos,
                                           uint32_t semilla, int32_t hilos) {
    Estado estado = EstadoSistemaCompleto(n);
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = tipo;
    ajustes.segundos = 0;
    ajustes.maxMovimientos = movimientos;
    ajustes.semilla = semilla;
    ajustes.hilos = hilos;
    SinParar observador;
    SistemaOptimizado s;
    for (int32_t c : ReducirYOptimizar(estado, ajustes, observador, s.reducida).apuestas) {
        std::array<uint8_t, 5> a{};
        for (std::size_t p = 0; p < 5; ++p)
            a[p] = estado.NumerosBase[estado.ApuestasCondicionadas[std::size_t(c) * 5 + p] - 1u];
        s.apuestas.push_back(a);
    }
    UsarTodosLosNumeros(s.apuestas, n, 5 - tipo);
    return s;
}

}  // namespace zorvandia
