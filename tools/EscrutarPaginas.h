// Paging through the checked bets, five to a page (one slip): what each row of
// the bet view shows, the colours the window paints, the navigation buttons,
// and the "go to slip" box.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "tools/Escrutar.h"
#include "tools/EscrutarCombinacion.h"

namespace zorvandia {

// One row of the bet view.
struct FilaBoleto {
    int32_t ordinal = 0;      // the bet's number, shown also on empty rows
    bool conApuesta = false;  // false: empty cells with a white background
    std::array<uint8_t, kAnchoApuestaFinal> valores{};
    std::array<ColorEscrutar, kAnchoApuestaFinal>
        colores{};  // light red, white on a hit (or empty)
    uint8_t aciertosNumeros = 0;
    uint8_t aciertosEstrellas = 0;
    ColorEscrutar colorAciertos = ColorEscrutar::Gris;
};

struct PaginaBoletos {
    int32_t boleto = 1;
    std::array<FilaBoleto, 5> filas{};
    bool corta = false;  // fewer than five bets: the view is cleared first
    bool primero = false, retroceder = false, avanzar = false, ultimo = false;
};

// Grey when the bet wins nothing, light yellow for a prize with fewer than 4
// number hits, light green for 4 or 5.
ColorEscrutar ColorAciertos(int numeros, int estrellas);

// Page k (from 1) of the scored bets (7 bytes a bet).
PaginaBoletos PaginaEscrutar(const std::vector<uint8_t>& apuestas, const Escrutinio& escrutinio,
                             const std::array<uint8_t, kAnchoApuestaFinal>& ganadora, int32_t k);

// The Enter key in the "go to slip" box: the page typed when it is 1..pages;
// otherwise 0 after Msj::BoletoFueraDeRango followed by the number of pages (error icon).
int32_t IrABoleto(const QString& texto, int32_t apuestas, Idioma idioma, Plataforma& plataforma);

}  // namespace zorvandia
