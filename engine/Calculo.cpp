/*
 * Bets live as 1-based indices into NumerosBase, five per row. They come either from enumerating
 * every 5-subset of the marked numbers or from mapping imported bets onto them. After PasarFiltros
 * flags rows in ApuestaEliminada, the survivors are compacted into ApuestasCondicionadas and the
 * total arrays are released. The candidates then become final bets of real numbers, either
 * directly or through the view's reduction. Any std::exception thrown on the way re-enables the
 * view and ends the run as Fallo.
 */
#include "engine/Calculo.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "filters/PasarFiltros.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

EliminadasMostradas EliminadasActivas(const Estado& estado) {
    // Only filters whose Activados flag is exactly 1 report a count; the rest stay nullopt.
    EliminadasMostradas e{};
    for (int i = 0; i < kNumFiltros; ++i)
        if (estado.Activados[i] == 1) e[i] = estado.EliminadasPorFiltro[i];
    return e;
}

// Rebuilds the imported bets as indices into NumerosBase.
void ConvertirImportadas(Estado& estado) {
    const int32_t N = estado.NumApuestasImportadas;
    // Maps a real number to its 1-based position in NumerosBase, with 0 meaning unmarked. For
    // example, NumerosBase {3, 7, 12} gives indice[7] = 2.
    std::array<uint8_t, kMaxNumeros + 1> indice{};
    for (size_t i = 0; i < estado.NumerosBase.size(); ++i)
        indice[estado.NumerosBase[i]] = static_cast<uint8_t>(i + 1);
    estado.ApuestasTotales.assign(static_cast<size_t>(N) * kAnchoApuesta, 0);
    for (size_t k = 0; k < estado.ApuestasTotales.size(); ++k) {
        const uint8_t numero = estado.ApuestasImportadas[k];
        // One unmarked or out-of-range number aborts the whole run; Calcular's catch turns the
        // thrown message into Fallo.
        if (numero < 1 || numero > kMaxNumeros || indice[numero] == 0)
            throw std::runtime_error(
                En(estado.Idioma)
                    .translate("Calculo", "el número importado %1 no está entre los marcados")
                    .arg(numero)
                    .toStdString());
        estado.ApuestasTotales[k] = indice[numero];
    }
}

// Step 6: the total system and the filter pass; returns the candidates left.
int32_t ConstruirSistemaTotal(Estado& estado, const EntradaCalculo& entrada,
                              Plataforma& plataforma) {
    if (!entrada.desdeFichero) {
        // For example, 10 marked numbers give C(10,5) = 252 bets. Combinaciones is rounded because
        // llround is applied to it.
        estado.NumApuestasTotales =
            static_cast<int32_t>(std::llround(Combinaciones(estado.NumNumeros, 5)));
        GenerarCombinaciones(estado.NumNumeros, 5, 5, estado.ApuestasTotales,
                             [&] { plataforma.Ceder(); });
    } else {
        estado.NumApuestasTotales = estado.NumApuestasImportadas;
        ConvertirImportadas(estado);
    }
    // Every flag starts at 0, so PasarFiltros begins with no bet eliminated.
    estado.ApuestaEliminada.assign(static_cast<size_t>(estado.NumApuestasTotales), 0);
    const int32_t eliminadas = PasarFiltros(estado, plataforma);
    // True only for a generated system that no filter touched, that is, every 5-subset of the
    // marked numbers.
    estado.SistemaCompleto = !entrada.desdeFichero && eliminadas == 0;
    // For example, 252 total bets with 40 eliminated leaves 212 candidates.
    return estado.NumApuestasTotales - eliminadas;
}

// Step 9: the surviving bets, in order, become the candidates.
void CopiarCandidatas(Estado& estado, int32_t candidatas) {
    // Sized from the count of survivors, which must match the number of zero flags, or the copy
    // below runs past the buffer.
    estado.ApuestasCondicionadas.assign(static_cast<size_t>(candidatas) * kAnchoApuesta, 0);
    uint8_t* destino = estado.ApuestasCondicionadas.data();
    for (int32_t k = 0; k < estado.NumApuestasTotales; ++k) {
        if (estado.ApuestaEliminada[k] != 0) continue;
        std::copy_n(&estado.ApuestasTotales[static_cast<size_t>(k) * kAnchoApuesta], kAnchoApuesta,
                    destino);
        destino += kAnchoApuesta;
    }
    // Once compacted, the total arrays are freed; from here on only ApuestasCondicionadas holds
    // bets.
    estado.ApuestaEliminada = {};
    estado.ApuestasTotales = {};
}

// Step 10: the candidates, as real numbers, become the final system.
void CandidatasComoFinales(Estado& estado) {
    const int32_t C = estado.NumApuestasCondicionadas();
    // Only the first kAnchoApuesta slots of each wider final row are filled here; the rest stay 0.
    estado.ApuestasFinales.assign(static_cast<size_t>(C) * kAnchoApuestaFinal, 0);
    for (int32_t k = 0; k < C; ++k)
        for (int p = 0; p < kAnchoApuesta; ++p)
            estado.ApuestasFinales[static_cast<size_t>(k) * kAnchoApuestaFinal + p] =
                estado.NumerosBase
                    [estado.ApuestasCondicionadas[static_cast<size_t>(k) * kAnchoApuesta + p] - 1];
}

void PrepararOrden(Estado& estado) {
    const int32_t C = estado.NumApuestasCondicionadas();
    // Identity order over 0..C, so it has C + 1 entries, entry 0 included.
    estado.OrdenApuestas.resize(static_cast<size_t>(C) + 1);
    for (int32_t q = 0; q <= C; ++q) estado.OrdenApuestas[q] = q;
}

}  // namespace

void CargarNumerosBase(Estado& estado, const MarcasNumeros& numeros) {
    estado.NumerosBase.clear();
    // Bit i stands for number i + 1, scanned upward, so NumerosBase is ascending; bits 2 and 6
    // give 3 and 7.
    for (int i = 0; i < kMaxNumeros; ++i)
        if (numeros.test(i)) estado.NumerosBase.push_back(static_cast<uint8_t>(i + 1));
}

bool AplicaAtajo(const OpcionesReduccionTexto& o) {
    // Compares raw text, so " 100" or "100.0" does not take the shortcut. A tipo below 0 (no
    // guarantee chosen) counts as 5 (n).
    return o.porcentaje == u"100"_s && (o.tipo == kGarantia5 || o.tipo < 0) && !o.modoNumApuestas;
}

ResultadoCalculo Calcular(Estado& estado, EntradaCalculo& entrada, Plataforma& plataforma,
                          VistaCalculo& vista, Aleatorio& aleatorio) {
    ResultadoCalculo r;
    estado.NumNumeros = static_cast<int16_t>(entrada.numeros.count());
    // Checked before any state is touched, so an early return leaves Calculando and the view
    // unchanged.
    if (estado.NumNumeros < 5) {
        plataforma.MostrarMensaje(Mensaje(Msj::MinimoCincoNumeros, estado.Idioma), Icono::Aviso);
        r.fin = FinCalculo::FaltanNumeros;
        return r;
    }
    const int estrellas = static_cast<int>(entrada.estrellas.count());
    if (estrellas < 2) {
        plataforma.MostrarMensaje(Mensaje(Msj::MinimoDosEstrellas, estado.Idioma), Icono::Aviso);
        r.fin = FinCalculo::FaltanEstrellas;
        return r;
    }
    const auto multiplicador =
        MultiplicadorEstrellas(estrellas, entrada.modoEstrellas, entrada.desdeFichero);
    r.recuentos.multiplicador = multiplicador;

    // While the total system is built the rows show the count before filtering.
    r.recuentos.iniciales.apuestas = entrada.desdeFichero
                                         ? estado.NumApuestasImportadas
                                         : std::llround(Combinaciones(estado.NumNumeros, 5));
    // Until the filters run, the candidate row shows the same count as the total.
    r.recuentos.condicionadas.apuestas = r.recuentos.iniciales.apuestas;

    // From here every return path resets Calculando.
    estado.Calculando = true;
    estado.BaseGuardada = false;
    // Tracks whether the wait panel is up, so the catch hides it only if it was shown.
    bool esperaVisible = false;
    try {
        CargarNumerosBase(estado, entrada.numeros);
        vista.Deshabilitar();
        // Per-filter counts are cleared so PasarFiltros reports this run only.
        estado.EliminadasPorFiltro = {};
        vista.MostrarRecuentos(r.recuentos, r.eliminadas);
        vista.MostrarEspera(esperaVisible = true);
        plataforma.Ceder();

        const int32_t C = ConstruirSistemaTotal(estado, entrada, plataforma);
        // The rows are replaced with the real totals and survivors after filtering.
        r.recuentos.iniciales.apuestas = estado.NumApuestasTotales;
        r.recuentos.condicionadas.apuestas = C;
        r.eliminadas = EliminadasActivas(estado);
        vista.Habilitar();
        vista.MostrarEspera(esperaVisible = false);
        vista.MostrarRecuentos(r.recuentos, r.eliminadas);

        // Returns before CopiarCandidatas, so the total arrays stay allocated; the controls were
        // already re-enabled above.
        if (C == 0) {
            plataforma.MostrarMensaje(Mensaje(Msj::CeroApuestasTrasFiltrar, estado.Idioma),
                                      Icono::Error);
            estado.Calculando = false;
            r.fin = FinCalculo::SinCandidatas;
            return r;
        }
        CopiarCandidatas(estado, C);

        int32_t reducidas = 0;
        // On the shortcut the candidate count is the final count and no order is prepared.
        if (AplicaAtajo(entrada.reduccion)) {
            r.atajo = true;
            reducidas = C;
            CandidatasComoFinales(estado);
        } else {
            PrepararOrden(estado);
            reducidas = vista.EjecutarReduccion(estado, entrada.reduccion);
        }
        r.recuentos.reducidas.apuestas = reducidas;
        // An imported system gets its stars in sequence, one pair a bet, as
        // its multiplier above counts them, whatever mode was asked for.
        AsignarEstrellas(
            estado, entrada.estrellas,
            entrada.desdeFichero ? int16_t{kEstrellasSecuencial} : entrada.modoEstrellas, reducidas,
            aleatorio);
    } catch (const std::exception& e) {
        if (esperaVisible) vista.MostrarEspera(false);
        vista.Habilitar();
        estado.Calculando = false;
        r.fin = FinCalculo::Fallo;
        // On failure the candidate and reduced rows read 0, with their flag false.
        r.recuentos.condicionadas = {0, false};
        r.recuentos.reducidas = {0, false};
        r.error = u"ERROR: "_s + QString::fromUtf8(e.what());
        plataforma.MostrarMensaje(r.error, Icono::Error);
        return r;
    }
    estado.Calculando = false;
    return r;
}

}  // namespace zorvandia
