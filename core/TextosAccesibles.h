// The texts a screen reader reads for the cells of the number and star grids:
// the cell's name with its state ("Número 23, marcado" / "Number 23, marked"),
// what the keys do on a grid, the grid's own name, and the numbers a row or
// column toggle acts on, and what an image button is.
#pragma once

#include <QString>
#include <QStringList>
#include <bitset>

#include "core/Idioma.h"

namespace zorvandia {

// The name of the cell that shows `valor`, a star when `estrella`, with its mark.
QString NombreCelda(Idioma idioma, bool estrella, int valor, bool marcado);
// The description every cell carries: how the keyboard works on the grid.
QString DescripcionCelda(Idioma idioma);
// The description every image button carries: what it is and how the
// keyboard presses it.
QString DescripcionImagen(Idioma idioma);
// The name of a whole grid: "Números" / "Numbers", "Estrellas" / "Stars".
QString NombreRejilla(Idioma idioma, bool estrella);

// The values of the set bits, bit i showing i+1: "1, 10, 19".
template <size_t N>
QString ListaMarcados(const std::bitset<N>& marcas) {
    QStringList valores;
    for (size_t i = 0; i < N; ++i)
        if (marcas.test(i)) valores.append(QString::number(i + 1));
    return valores.join(QStringLiteral(", "));
}

}  // namespace zorvandia
