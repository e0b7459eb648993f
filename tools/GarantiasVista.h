// What the guarantees window shows for a result set, built without the
// window: the case counts, the percentage labels ("000.000", the row's text
// and the level digit), the "min-max" cells, the rows each level shows and the
// summary text; and the two text rules of the save and the tabulated report
// (the bet line and the column padding).
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

#include "core/Idioma.h"
#include "tools/GarantiasResultado.h"

namespace zorvandia {

// Every text of the grid and the summary, indexed by best result b (and hit
// count j <= b for the cells). A cell's tooltip is its text.
struct VistaGarantias {
    std::array<QString, 6> apuestas;               // lblApu*
    std::array<QString, 6> porcentajes;            // lblPor*
    std::array<std::array<QString, 6>, 6> celdas;  // [b][j]: lblde(b+1)_(j+1)
    std::array<bool, 6> visibles{true, true, true, true, true, true};
    QString resumen;  // txtResumen
};

// The rows a level shows: levels 1..4 show the rows b <= level, levels 0
// ("all") and 5 every row. The row b = 0 always shows.
std::array<bool, 6> FilasVisibles(int nivel);

// "000.000" with the locale's decimal sign, then "% b si " / "% b if ", then
// the level's list index.
QString TextoPorcentaje(double porcentaje, int b, int nivel, Idioma idioma, const QLocale& locale);

// The full display of a result set at a level (the list index 0..5).
VistaGarantias MostrarGarantias(const ResultadoGarantias& resultado, int nivel, Idioma idioma,
                                const QLocale& locale);

// The text the summary takes when the stop button is pressed: the stopped
// notice when it was empty, otherwise what it held.
QString ResumenAlDetener(const QString& resumen, Idioma idioma);

// A bet as one line: the five numbers in two digits, each followed by the
// number separator (one character less at the end when it is not empty),
// then the star separator, "01", the number separator and "02".
QString LineaApuesta(const uint8_t* numeros, const QString& separadorNumeros,
                     const QString& separadorEstrellas);

// The text in a field of `ancho` characters: right-aligned for "D", left-aligned
// for "I" (either case); blanks only when the text is empty or longer.
QString RellenarColumna(const QString& texto, int ancho, const QString& alineacion);

}  // namespace zorvandia
