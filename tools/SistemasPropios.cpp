/*
 * Turns the source's counters into frequency text, draws random targets, checks a translation
 * request and applies it to the source bets. ComprobarTraduccion checks the counts first; with a
 * chosen order it then checks each family through ComprobarFamilia. ConstruirTraduccion builds one
 * table per family, either pairing sources and targets in ascending order or inverting the boxes
 * the user filled. It is meant to run only after the check returned Ninguno. Traducir then maps
 * every 7-byte row through those tables and re-sorts it.
 */
#include "tools/SistemasPropios.h"

#include <algorithm>

#include "core/Formatos.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString LineaFrecuencia(int valor, int32_t veces, int32_t total, const QLocale& locale) {
    return DosCifras(valor) + u'-' + FormatoPorcentaje(veces, total, locale) + u"%\r\n"_s;
}

template <size_t N>
QString LineasFrecuencia(const std::array<int32_t, N>& contadores, int32_t total,
                         const QLocale& locale) {
    QString texto;
    // No bets gives empty text instead of percentages of nothing.
    if (total <= 0) return texto;
    // Index 0 is never a value, so it is skipped; a value with a count of 0 writes no line.
    for (size_t v = 1; v < N; ++v)
        if (contadores[v] > 0)
            texto += LineaFrecuencia(static_cast<int>(v), contadores[v], total, locale);
    return texto;
}
// The template is defined only in this file, so these two sizes, numbers and stars, are the only
// ones that will link.
template QString LineasFrecuencia(const std::array<int32_t, kMaxNumeros + 1>&, int32_t,
                                  const QLocale&);
template QString LineasFrecuencia(const std::array<int32_t, kMaxEstrellas + 1>&, int32_t,
                                  const QLocale&);

MarcasNumeros NumerosAlAzar(int x, Aleatorio& aleatorio) {
    return aleatorio.Marcas<kMaxNumeros>(kMaxNumeros, x);
}

namespace {

// DestinoSinOrigen when a marked target has no source (with `sobrantes`,
// when a source has no target instead), `repetido` when a source is chosen
// twice or is not a source value; Ninguno when the family is complete.
template <size_t N>
Msj ComprobarFamilia(const std::array<uint8_t, N>& elegidos, const std::bitset<N>& destino,
                     const std::bitset<N>& origen, Msj repetido, bool sobrantes = false) {
    // One bit per source value, set once that source has been given to a target, so a second use
    // is caught.
    std::bitset<N> usados;
    for (size_t d = 0; d < N; ++d) {
        const uint8_t s = elegidos[d];
        // An unmarked target's box is ignored whatever it holds; with `sobrantes` a marked target
        // may stay on "---" and is then left out.
        if (!destino.test(d) || (s == 0 && sobrantes)) continue;
        if (s == 0) return Msj::DestinoSinOrigen;
        // `s` is 1-based, so bit s-1. For example, boxes {3, 3} on two marked targets with source
        // 3 marked: the first sets bit 2 and the second finds it set, giving `repetido`.
        if (s > N || !origen.test(s - 1u) || usados.test(s - 1u)) return repetido;
        usados.set(s - 1u);
    }
    // With `sobrantes` every marked source must have been placed; an unused source is reported as
    // DestinoSinOrigen.
    return sobrantes && usados != origen ? Msj::DestinoSinOrigen : Msj::Ninguno;
}

// Default order: the k-th smallest source goes to the k-th smallest target.
template <size_t N, size_t M>
void TablaPorDefecto(const std::bitset<N>& origen, const std::bitset<N>& destino,
                     std::array<uint8_t, M>& tabla) {
    // `d` only moves forward, so the sources and targets are paired in ascending order. Sources
    // {1,2,3} and targets {5,9,12} give tabla[1]=5, tabla[2]=9 and tabla[3]=12.
    size_t d = 0;
    for (size_t s = 0; s < N; ++s) {
        if (!origen.test(s)) continue;
        while (d < N && !destino.test(d)) ++d;
        // Targets ran out, so the remaining sources keep 0. When there are more targets than
        // sources, the targets past the last source stay unused instead.
        if (d == N) return;
        tabla[s + 1] = static_cast<uint8_t>(d + 1);
        ++d;
    }
}

// Inverts the boxes: if target d's box holds source s, then tabla[s] = d. Entry 0 is never
// written, and the values must already have passed ComprobarFamilia.
template <size_t N, size_t M>
void TablaElegida(const std::array<uint8_t, N>& elegidos, const std::bitset<N>& destino,
                  std::array<uint8_t, M>& tabla) {
    for (size_t d = 0; d < N; ++d)
        if (destino.test(d) && elegidos[d] != 0) tabla[elegidos[d]] = static_cast<uint8_t>(d + 1);
}

}  // namespace

Msj ComprobarTraduccion(const DatosTraduccion& datos) {
    if (datos.apuestas <= 0) return Msj::CeroApuestasImportadas;
    // Fewer targets than sources is always refused. More targets is accepted only when `sobrantes`
    // is set.
    if (datos.numerosDestino.count() != datos.numerosOrigen.count() &&
        !(datos.sobrantes && SobranDestinos(datos)))
        return Msj::DestinoNumerosDistinto;
    if (datos.estrellasDestino.count() != datos.estrellasOrigen.count())
        return Msj::DestinoEstrellasDistinto;
    // Without a chosen order, equal counts are enough, because the default pairing places every
    // source.
    if (!datos.eligeOrden) return Msj::Ninguno;
    const Msj numeros =
        ComprobarFamilia(datos.orden.numeros, datos.numerosDestino, datos.numerosOrigen,
                         Msj::NumeroOrigenRepetido, datos.sobrantes);
    // The priority is: a number without its partner, then a star without its partner, then a
    // repeated number, then a repeated star.
    if (numeros == Msj::DestinoSinOrigen) return numeros;
    const Msj estrellas = ComprobarFamilia(datos.orden.estrellas, datos.estrellasDestino,
                                           datos.estrellasOrigen, Msj::EstrellaOrigenRepetida);
    if (estrellas == Msj::DestinoSinOrigen) return estrellas;
    return numeros != Msj::Ninguno ? numeros : estrellas;
}

bool SobranDestinos(const DatosTraduccion& datos) {
    return datos.numerosDestino.count() > datos.numerosOrigen.count();
}

QString PreguntaDestinosSobrantes(const DatosTraduccion& datos, Idioma idioma) {
    // The counts are cast for `arg`. %3 is how many targets are left out; for example 12 sources
    // and 15 targets gives 3.
    const auto origen = static_cast<qsizetype>(datos.numerosOrigen.count());
    const auto destino = static_cast<qsizetype>(datos.numerosDestino.count());
    return En(idioma)
        .translate("SistemasPropios",
                   "El sistema origen usa %1 números y hay %2 números destino: %3 no irán en "
                   "ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. "
                   "¿Traducirlo así?")
        .arg(origen)
        .arg(destino)
        .arg(destino - origen);
}

QString TextoRechazoLinea(Msj mensaje, const DatosTraduccion& datos, Idioma idioma) {
    if (mensaje == Msj::DestinoNumerosDistinto)
        return En(idioma)
            .translate("SistemasPropios", "ERROR: %1 números destino y el sistema origen usa %2")
            .arg(datos.numerosDestino.count())
            .arg(datos.numerosOrigen.count());
    if (mensaje == Msj::DestinoEstrellasDistinto)
        return En(idioma)
            .translate("SistemasPropios", "ERROR: %1 estrellas destino y el sistema origen usa %2")
            .arg(datos.estrellasDestino.count())
            .arg(datos.estrellasOrigen.count());
    return Mensaje(mensaje, idioma);
}

Traduccion ConstruirTraduccion(const DatosTraduccion& datos) {
    // The tables start at zero, so any source without a target maps to 0.
    Traduccion t;
    if (datos.eligeOrden) {
        TablaElegida(datos.orden.numeros, datos.numerosDestino, t.TablaNumeros);
        TablaElegida(datos.orden.estrellas, datos.estrellasDestino, t.TablaEstrellas);
    } else {
        TablaPorDefecto(datos.numerosOrigen, datos.numerosDestino, t.TablaNumeros);
        TablaPorDefecto(datos.estrellasOrigen, datos.estrellasDestino, t.TablaEstrellas);
    }
    return t;
}

std::vector<uint8_t> Traducir(const std::vector<uint8_t>& origen, const Traduccion& t) {
    // Any trailing bytes that do not fill a whole row stay 0.
    std::vector<uint8_t> destino(origen.size());
    for (size_t f = 0; f + kAnchoApuestaFinal <= origen.size(); f += kAnchoApuestaFinal) {
        uint8_t* d = &destino[f];
        const uint8_t* o = &origen[f];
        for (int j = 0; j < kAnchoApuesta; ++j)
            d[j] = t.TablaNumeros[o[j] <= kMaxNumeros ? o[j] : 0];
        for (int j = kAnchoApuesta; j < kAnchoApuestaFinal; ++j)
            d[j] = t.TablaEstrellas[o[j] <= kMaxEstrellas ? o[j] : 0];
        // Numbers and stars are sorted separately, so a row's five numbers and two stars stay in
        // their own places.
        std::sort(d, d + kAnchoApuesta);
        std::sort(d + kAnchoApuesta, d + kAnchoApuestaFinal);
    }
    return destino;
}

}  // namespace zorvandia
