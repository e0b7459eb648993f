#include "files/DesdeFichero.h"

#include <QFileInfo>
#include <exception>
#include <vector>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "engine/Calculo.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kCederCada = 10000;

// One bit per 5-number combination of 50, indexed by rank (1..2,118,760).
class TablaPresencia {
  public:
    TablaPresencia() : bits_(kMaxApuestasImportadas / 64 + 1, 0) {}
    // Marks the rank; false when it was already marked.
    bool Marcar(int32_t r) {
        uint64_t& palabra = bits_[static_cast<size_t>(r) >> 6];
        const uint64_t bit = uint64_t{1} << (r & 63);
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

QString PreguntaEstrellas(int estrellas, int16_t idioma) {
    return Texto(idioma,
                 u"SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O "
                 u"REDUCIR.\r\nLAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación "
                 u"importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?"_s,
                 u"ONLY NUMBERS WILL BE COMBINATED.\r\nSTARS MODE SECUENTIAL (There are %1 "
                 u"different stars), DO YOU CONTINUE ?"_s)
        .arg(estrellas);
}

QString AvisoRepetidas(int32_t repetidas, int16_t idioma) {
    return Texto(idioma,
                 u"AVISO: El sistema importado tiene apuestas repetidas y estas han sido "
                 u"eliminadas\r\nTOTAL apuestas repetidas: "_s,
                 u"WARNING: Import system have repeated tickets and these have been "
                 u"eliminated\r\nTOTAL repeated tickets: "_s) +
           QString::number(repetidas);
}

// Removes repeats and rewrites the system in lexicographic order of ranks.
// Returns the number of repeats.
int32_t OrdenarSinRepetidas(Estado& estado, const std::vector<uint8_t>& leidas, int32_t n,
                            Plataforma& plataforma) {
    TablaPresencia tabla;
    int32_t unicas = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (i % kCederCada == 0) plataforma.Ceder();
        if (tabla.Marcar(RangoCombinacion(kAnchoApuesta, kMaxNumeros,
                                          &leidas[static_cast<size_t>(i - 1) * kAnchoImportada])))
            ++unicas;
    }
    estado.NumApuestasImportadas = unicas;
    estado.ApuestasFinales.assign(static_cast<size_t>(unicas) * kAnchoApuestaFinal, 0);
    estado.ApuestasImportadas.assign(static_cast<size_t>(unicas) * kAnchoApuesta, 0);
    uint8_t* destinoFinal = estado.ApuestasFinales.data();
    uint8_t* importada = estado.ApuestasImportadas.data();
    for (int32_t r = 1; r <= kMaxApuestasImportadas; ++r) {
        if (r % kCederCada == 0) plataforma.Ceder();
        if (!tabla.Marcada(r)) continue;
        CombinacionDeRango(r, kAnchoApuesta, kMaxNumeros, importada);
        std::copy(importada, importada + kAnchoApuesta, destinoFinal);
        importada += kAnchoApuesta;
        destinoFinal += kAnchoApuestaFinal;
    }
    return n - unicas;
}

}  // namespace

ResultadoDesdeFichero ImportarSistemaPrincipal(const QString& ruta, Estado& estado,
                                               VistaBase& vista, ContadoresASCII& contadores,
                                               Plataforma& plataforma,
                                               ObservadorImportacion& observador) {
    const int16_t idioma = estado.Idioma;
    ResultadoDesdeFichero resultado;
    resultado.elegido = true;
    estado.Calculando = true;
    estado.EliminadasPorFiltro.fill(0);
    vista.numeros.reset();
    vista.estrellas.reset();
    estado.BaseGuardada = false;
    vista.ficheroASCII = QFileInfo(ruta).fileName();
    vista.rutaASCII = ruta;
    observador.Empezar();
    try {
        std::vector<uint8_t> leidas;
        estado.ApuestasImportadas.clear();
        const int32_t n = ImportarASCII(ruta, leidas, true, contadores, idioma, plataforma,
                                        [&](int32_t k) { observador.Progreso(k); });
        estado.NumApuestasImportadas = n;
        observador.Progreso(n);
        if (n > 0) {
            for (int v = 1; v <= kMaxNumeros; ++v)
                vista.numeros.set(v - 1, contadores.ContadorNumeros[v] > 0);
            for (int s = 1; s <= kMaxEstrellas; ++s)
                vista.estrellas.set(s - 1, contadores.ContadorEstrellas[s] > 0);
            const int estrellas = static_cast<int>(vista.estrellas.count());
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
            estado.NumNumeros = static_cast<int16_t>(vista.numeros.count());
            CargarNumerosBase(estado, vista.numeros);
            observador.Espera(true);
            resultado.repetidas = OrdenarSinRepetidas(estado, leidas, n, plataforma);
            observador.Progreso(estado.NumApuestasImportadas);
            if (resultado.repetidas > 0)
                plataforma.MostrarMensaje(AvisoRepetidas(resultado.repetidas, idioma),
                                          Icono::Aviso);
            observador.Espera(false);
        }
        resultado.importadas = estado.NumApuestasImportadas;
    } catch (const std::exception& e) {
        plataforma.MostrarMensaje(
            Mensaje(1, idioma) + u" ("_s + QString::fromLocal8Bit(e.what()) + u')', Icono::Error);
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
    if (ruta.isEmpty()) return {};
    return ImportarSistemaPrincipal(ruta, estado, vista, contadores, plataforma, observador);
}

}  // namespace zorvandia
