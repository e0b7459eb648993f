/*
 * Imports a bet file for the main window. Each 5-number bet read is marked in a bitmap by its
 * rank, so repeats are counted in the same pass. The marked ranks are then written back in rank
 * order into the imported and final bet arrays. The numbers and stars seen are marked in the view
 * from the counters ImportarASCII fills; more than two stars triggers a question, and a No or any
 * exception discards the import. The observer calls bracket the work in the order Empezar,
 * Progreso, Espera, Terminar, while Estado::Calculando stays true.
 */
#include "files/DesdeFichero.h"

#include <QFileInfo>
#include <exception>
#include <vector>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "engine/Calculo.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// plataforma.Ceder is called once every 10,000 ranks walked, 211 times over the full walk of
// 2,118,760 combinations.
constexpr int kCederCada = 10000;

// One bit per 5-number combination of 50, indexed by rank (1..2,118,760).
class TablaPresencia {
  public:
    // Rank r lives in word r / 64, bit r % 64; the size covers ranks up to kMaxApuestasImportadas,
    // and Marcar and Marcada index with no check, so a rank must not exceed that. For example,
    // rank 130 is word 2, bit 2.
    TablaPresencia() : bits_(kMaxApuestasImportadas / 64 + 1, 0) {}
    // Marks the rank; false when it was already marked.
    bool Marcar(int32_t r) {
        uint64_t& palabra = bits_[static_cast<size_t>(r) >> 6];
        const uint64_t bit = uint64_t{1} << (r & 63);
        // True only on the first marking of a rank, so callers add the returned bool to count
        // distinct bets.
        const bool nueva = (palabra & bit) == 0;
        palabra |= bit;
        return nueva;
    }
    bool Marcada(int32_t r) const { return (bits_[static_cast<size_t>(r) >> 6] >> (r & 63)) & 1; }

  private:
    std::vector<uint64_t> bits_;
};

// Drops the imported system and the marks.
void Descartar(Estado& estado, VistaBase& vista) {
    estado.ApuestasImportadas.clear();
    estado.NumApuestasImportadas = 0;
    vista.numeros.reset();
    vista.estrellas.reset();
}

// The two lines of each text are translated apart: a translation source
// keeps no carriage return, and the dialogs show "\r\n" as the program always
// wrote it.
QString PreguntaEstrellas(int estrellas, Idioma idioma) {
    const Traductor t = En(idioma);
    return t.translate("DesdeFichero",
                       "SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O "
                       "REDUCIR.") +
           u"\r\n"_s +
           t.translate("DesdeFichero",
                       "LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada "
                       "tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?")
               .arg(estrellas);
}

QString AvisoRepetidas(int32_t repetidas, Idioma idioma) {
    const Traductor t = En(idioma);
    return t.translate("DesdeFichero",
                       "AVISO: El sistema importado tiene apuestas repetidas y estas han sido "
                       "eliminadas") +
           u"\r\n"_s + t.translate("DesdeFichero", "TOTAL apuestas repetidas: ") +
           QString::number(repetidas);
}

// Writes the marked bets in lexicographic order (the order of their ranks),
// walking the combinations of 50 in that order instead of decoding each rank.
void EscribirEnOrden(Estado& estado, const TablaPresencia& tabla, int32_t unicas,
                     Plataforma& plataforma) {
    // NumApuestasImportadas becomes the number of distinct bets here, replacing the count read
    // that was stored before.
    estado.NumApuestasImportadas = unicas;
    // The rows are zero-filled and only the first kAnchoApuesta bytes of each final row are
    // written, so the star positions stay 0.
    estado.ApuestasFinales.assign(static_cast<size_t>(unicas) * kAnchoApuestaFinal, 0);
    estado.ApuestasImportadas.assign(static_cast<size_t>(unicas) * kAnchoApuesta, 0);
    uint8_t* destinoFinal = estado.ApuestasFinales.data();
    uint8_t* importada = estado.ApuestasImportadas.data();
    // r is incremented before the test, so {1,2,3,4,5} gets rank 1, matching the 1-based ranks the
    // table was marked with.
    int32_t r = 0;
    // Each upper bound leaves room for the larger numbers that follow, and each inner loop starts
    // one above the outer one. The bets therefore come out strictly increasing and in
    // lexicographic order.
    for (uint8_t a = 1; a <= kMaxNumeros - 4; ++a)
        for (uint8_t b = a + 1; b <= kMaxNumeros - 3; ++b)
            for (uint8_t c = b + 1; c <= kMaxNumeros - 2; ++c)
                for (uint8_t d = c + 1; d <= kMaxNumeros - 1; ++d)
                    for (uint8_t e = d + 1; e <= kMaxNumeros; ++e) {
                        if (++r % kCederCada == 0) plataforma.Ceder();
                        // Every combination is visited whatever the number of bets, so the walk
                        // always costs the same; exactly unicas ranks are marked, which fills the
                        // buffers sized above exactly.
                        if (!tabla.Marcada(r)) continue;
                        const uint8_t apuesta[kAnchoApuesta] = {a, b, c, d, e};
                        std::copy(apuesta, apuesta + kAnchoApuesta, importada);
                        std::copy(apuesta, apuesta + kAnchoApuesta, destinoFinal);
                        importada += kAnchoApuesta;
                        destinoFinal += kAnchoApuestaFinal;
                    }
}

}  // namespace

ResultadoDesdeFichero ImportarSistemaPrincipal(const QString& ruta, Estado& estado,
                                               VistaBase& vista, ContadoresASCII& contadores,
                                               Plataforma& plataforma,
                                               ObservadorImportacion& observador) {
    const Idioma idioma = estado.Idioma;
    ResultadoDesdeFichero resultado;
    // A path was given, so the result counts as chosen even when the import later fails or is
    // refused.
    resultado.elegido = true;
    // The state is reset before reading: per-filter elimination counts are zeroed, marks are
    // cleared and the base is flagged as not saved.
    estado.Calculando = true;
    estado.EliminadasPorFiltro.fill(0);
    vista.numeros.reset();
    vista.estrellas.reset();
    estado.BaseGuardada = false;
    vista.ficheroASCII = QFileInfo(ruta).fileName();
    vista.rutaASCII = ruta;
    observador.Empezar();
    try {
        // One pass: each bet read is marked by its rank, repeats found on the way.
        TablaPresencia tabla;
        int32_t unicas = 0;
        // The reading callback only marks ranks; ApuestasImportadas is filled afterwards by
        // EscribirEnOrden.
        estado.ApuestasImportadas.clear();
        const int32_t n = ImportarASCII(
            ruta,
            [&](const uint8_t* apuesta) { unicas += tabla.Marcar(RangoCincoDeCincuenta(apuesta)); },
            true, contadores, idioma, plataforma, [&](int32_t k) { observador.Progreso(k); });
        // This briefly holds every bet read, repeats included, until EscribirEnOrden stores the
        // distinct count.
        estado.NumApuestasImportadas = n;
        observador.Progreso(n);
        // With nothing read the marks stay cleared and importadas ends as 0.
        if (n > 0) {
            // The counters are indexed 1..kMaxNumeros, and number v sets bit v - 1.
            for (int v = 1; v <= kMaxNumeros; ++v)
                vista.numeros.set(v - 1, contadores.ContadorNumeros[v] > 0);
            for (int s = 1; s <= NumEstrellas(); ++s)
                vista.estrellas.set(s - 1, contadores.ContadorEstrellas[s] > 0);
            const int estrellas = static_cast<int>(vista.estrellas.count());
            // The star mode is set to sequential before the answer. After a No the result is still
            // chosen but importadas is 0, and Terminar and Calculando are handled here because of
            // the early return.
            if (estrellas > 2) {
                vista.modoEstrellas = kEstrellasSecuencial;
                if (plataforma.MostrarMensaje(PreguntaEstrellas(estrellas, idioma),
                                              Icono::Pregunta) != Respuesta::Si) {
                    Descartar(estado, vista);
                    observador.Terminar();
                    estado.Calculando = false;
                    return resultado;
                }
            }
            // NumNumeros counts the distinct numbers seen, not the bets.
            estado.NumNumeros = static_cast<int16_t>(vista.numeros.count());
            CargarNumerosBase(estado, vista.numeros);
            observador.Espera(true);
            EscribirEnOrden(estado, tabla, unicas, plataforma);
            resultado.repetidas = n - unicas;
            observador.Progreso(estado.NumApuestasImportadas);
            if (resultado.repetidas > 0)
                plataforma.MostrarMensaje(AvisoRepetidas(resultado.repetidas, idioma),
                                          Icono::Aviso);
            observador.Espera(false);
        }
        resultado.importadas = estado.NumApuestasImportadas;
    } catch (const std::exception& e) {
        plataforma.MostrarMensaje(
            MensajeConMotivo(Msj::ErrorImportarFichero, idioma, QString::fromLocal8Bit(e.what())),
            Icono::Error);
        Descartar(estado, vista);
        observador.Espera(false);
        resultado.importadas = 0;
        resultado.repetidas = 0;
    }
    observador.Terminar();
    estado.Calculando = false;
    return resultado;
}

ResultadoDesdeFichero DesdeFicheroPrincipal(Estado& estado, VistaBase& vista,
                                            ContadoresASCII& contadores, DialogosFichero& dialogos,
                                            Plataforma& plataforma,
                                            ObservadorImportacion& observador) {
    const QString ruta = dialogos.AbrirASCII(plataforma, estado.Idioma);
    // On a cancelled dialog the default result (elegido false) is returned and nothing in the
    // state is touched.
    if (ruta.isEmpty()) return {};
    return ImportarSistemaPrincipal(ruta, estado, vista, contadores, plataforma, observador);
}

}  // namespace zorvandia
