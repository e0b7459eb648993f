/*
 * Converts the checker's winning combination between typed text, the grid's two mark sets (bit i
 * stands for value i + 1) and the seven-byte row that scoring reads. Typed text is checked part by
 * part into marks and then packed into the row the same way grid marks are. MarcasDeCombinacion
 * goes back from a stored row to marks. Clicks and the random draw edit the marks directly and cap
 * them at five numbers and two stars.
 */
#include "tools/EscrutarCombinacion.h"

#include <QStringList>

#include "core/Estado.h"
#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Marks the values of one part ("1,2,3,4,5" or "6,7"): different whole
// numbers of 1..maximo. Empty text when read.
template <size_t N>
QString LeerParte(const QString& parte, int maximo, bool estrella, std::bitset<N>& marcas,
                  Idioma idioma) {
    // Each comma-separated value must be only digits, so signs, inner spaces and decimals are
    // refused. The first bad or repeated value ends the read with its message. Example: "3, 3"
    // marks 3, then stops on the second 3 with TextoRepetido.
    for (const QString& v : parte.split(u',')) {
        const QString limpio = v.trimmed();
        bool ok = !limpio.isEmpty();
        for (const QChar c : limpio) ok = ok && c >= u'0' && c <= u'9';
        // toInt can still fail on a digit run too long for int; ok then turns false and the range
        // message is given.
        const int n = ok ? limpio.toInt(&ok) : 0;
        if (!ok || n < 1 || n > maximo) return TextoFueraDeRango(estrella, maximo, limpio, idioma);
        if (marcas.test(static_cast<size_t>(n - 1))) return TextoRepetido(estrella, n, idioma);
        marcas.set(static_cast<size_t>(n - 1));
    }
    return {};
}

}  // namespace

QString LeerGanadoraEscrita(const QString& texto, Idioma idioma,
                            std::array<uint8_t, kAnchoApuestaFinal>& ganadora) {
    MarcasNumeros numeros;
    MarcasEstrellas estrellas;
    const QString limpio = texto.trimmed();
    // "none" or nothing at all: no number and no star marked.
    if (!limpio.isEmpty() && limpio.compare(u"none"_s, Qt::CaseInsensitive) != 0) {
        // There must be exactly two non-blank parts around '+'. "1,2,3,4,5" alone, or text with a
        // second '+', gives the count message.
        const QStringList partes = limpio.split(u'+');
        if (partes.size() != 2 || partes[0].trimmed().isEmpty() || partes[1].trimmed().isEmpty())
            return Mensaje(Msj::EscrutarCincoYDos, idioma);
        QString fallo = LeerParte(partes[0], kMaxNumeros, false, numeros, idioma);
        // Stars are read only when the numbers part passed, so the message names the first part
        // that fails.
        if (fallo.isEmpty()) fallo = LeerParte(partes[1], NumEstrellas(), true, estrellas, idioma);
        if (!fallo.isEmpty()) return fallo;
        // Values can each be valid while the count is wrong. For example, "1,2,3+4,5" reads
        // without a fault but has only 3 numbers.
        if (numeros.count() != kAnchoApuesta || estrellas.count() != kEstrellasApuesta)
            return Mensaje(Msj::EscrutarCincoYDos, idioma);
    }
    // Blank or "none" text also reaches this line, with both mark sets empty, which gives an
    // all-zero row.
    LeerCombinacionGanadora(numeros, estrellas, ganadora);
    return {};
}

bool LeerCombinacionGanadora(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                             std::array<uint8_t, kAnchoApuestaFinal>& ganadora) {
    ganadora.fill(0);
    size_t p = 0;
    for (size_t i = 0; i < numeros.size(); ++i)
        if (numeros.test(i) && p < kAnchoApuesta) ganadora[p++] = static_cast<uint8_t>(i + 1);
    p = kAnchoApuesta;
    for (size_t i = 0; i < estrellas.size(); ++i)
        if (estrellas.test(i) && p < kAnchoApuestaFinal)
            ganadora[p++] = static_cast<uint8_t>(i + 1);
    const size_t n = numeros.count(), e = estrellas.count();
    return (n == kAnchoApuesta && e == kEstrellasApuesta) || (n == 0 && e == 0);
}

void MarcasDeCombinacion(const std::array<uint8_t, kAnchoApuestaFinal>& ganadora,
                         MarcasNumeros& numeros, MarcasEstrellas& estrellas) {
    numeros.reset();
    estrellas.reset();
    const FilaApuesta fila(ganadora.data());
    for (const uint8_t v : fila.Numeros())
        if (v >= 1 && v <= kMaxNumeros) numeros.set(v - 1u);
    for (const uint8_t e : fila.Estrellas())
        if (e >= 1 && e <= NumEstrellas()) estrellas.set(e - 1u);
}

namespace {

template <size_t N>
void ClicLimitado(std::bitset<N>& marcas, int i, size_t limite) {
    const auto pos = static_cast<size_t>(i);
    // A marked value can always be cleared; a new mark is refused once the limit is reached, so
    // the grid cannot exceed it.
    if (marcas.test(pos))
        marcas.reset(pos);
    else if (marcas.count() < limite)
        marcas.set(pos);
}

}  // namespace

void ClicNumeroGanador(MarcasNumeros& numeros, int i) {
    ClicLimitado(numeros, i, 5);
}

void ClicEstrellaGanadora(MarcasEstrellas& estrellas, int i) {
    ClicLimitado(estrellas, i, 2);
}

void CombinacionAlAzar(bool numeros, bool estrellas, MarcasNumeros& marcasNumeros,
                       MarcasEstrellas& marcasEstrellas, Aleatorio& aleatorio) {
    if (numeros) marcasNumeros = aleatorio.Marcas<kMaxNumeros>(kMaxNumeros, 5);
    if (estrellas) marcasEstrellas = aleatorio.Marcas<kMaxEstrellas>(NumEstrellas(), 2);
}

ColorEscrutar ColorMarcaGanadora(bool modoActual, bool marcadoEnPrincipal) {
    return modoActual && marcadoEnPrincipal ? ColorEscrutar::Verde : ColorEscrutar::RojoClaro;
}

}  // namespace zorvandia
