/*
 * Builds one five-row slip page of the checker from the scored bets. Each row gets its seven
 * values, a hit colour per cell against the winning row and a prize colour from its hit counts,
 * and the page records which navigation buttons apply. IrABoleto parses the page number the user
 * types and reports bad input through the platform.
 */
#include "tools/EscrutarPaginas.h"

#include <algorithm>

#include "core/Mensajes.h"

namespace zorvandia {

ColorEscrutar ColorAciertos(int numeros, int estrellas) {
    // Example: 1 number with 2 stars is yellow; 1 number with 1 star, or 0 numbers with 2 stars,
    // is grey.
    if (numeros >= 4) return ColorEscrutar::Verde;
    if (numeros >= 2 || (numeros == 1 && estrellas == 2)) return ColorEscrutar::Amarillo;
    return ColorEscrutar::Gris;
}

PaginaBoletos PaginaEscrutar(const std::vector<uint8_t>& apuestas, const Escrutinio& escrutinio,
                             const std::array<uint8_t, kAnchoApuestaFinal>& ganadora, int32_t k) {
    const int32_t n = NumFilas(apuestas);
    PaginaBoletos p;
    p.boleto = k;
    const int32_t primera = 5 * (k - 1);  // 0-based first bet of the page
    // Example: with 12 bets and k = 3, primera = 10 and filas = 2. Rows 11 and 12 hold bets, rows
    // 13 to 15 show only their ordinal, and corta is set.
    const int32_t filas = std::clamp(n - primera, 0, 5);
    p.corta = filas < 5;
    for (int32_t r = 0; r < 5; ++r) {
        FilaBoleto& f = p.filas[static_cast<size_t>(r)];
        f.ordinal = primera + r + 1;
        f.colores.fill(ColorEscrutar::Blanco);
        if (r >= filas) continue;
        const auto i = static_cast<size_t>(primera + r);
        f.conApuesta = true;
        const FilaApuesta apuesta = Fila(apuestas, static_cast<int32_t>(i));
        for (size_t c = 0; c < kAnchoApuestaFinal; ++c) {
            f.valores[c] = apuesta.Valores()[c];
            bool acierto = false;
            const bool numero = c < kAnchoApuesta;
            // Number cells are compared only with winning positions 0-4 and star cells only with
            // 5-6, so a star equal to a winning number is no hit. Zero positions never match.
            const size_t desde = numero ? 0 : kAnchoApuesta;
            const size_t hasta = numero ? kAnchoApuesta : kAnchoApuestaFinal;
            for (size_t g = desde; g < hasta; ++g)
                acierto = acierto || (ganadora[g] != 0 && ganadora[g] == f.valores[c]);
            f.colores[c] = acierto ? ColorEscrutar::Blanco : ColorEscrutar::RojoClaro;
        }
        f.aciertosNumeros = escrutinio.AciertosNumeros[i];
        f.aciertosEstrellas = escrutinio.AciertosEstrellas[i];
        f.colorAciertos = ColorAciertos(f.aciertosNumeros, f.aciertosEstrellas);
    }
    p.avanzar = p.ultimo = 5 * k < n;
    p.primero = p.retroceder = k != 1;
    return p;
}

int32_t IrABoleto(const QString& texto, int32_t apuestas, Idioma idioma, Plataforma& plataforma) {
    const int32_t paginas = NumeroBoletos(apuestas);
    bool ok = false;
    const qlonglong k = texto.trimmed().toLongLong(&ok);
    // The text is read as a 64-bit value, so a huge entry is refused instead of wrapping. With no
    // bets there are no pages, and every entry is refused.
    if (ok && k > 0 && k <= paginas) return static_cast<int32_t>(k);
    plataforma.MostrarMensaje(Mensaje(Msj::BoletoFueraDeRango, idioma) + QString::number(paginas),
                              Icono::Error);
    return 0;
}

}  // namespace zorvandia
