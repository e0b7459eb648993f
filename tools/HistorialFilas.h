// The back-test draw by draw: for every past draw, its date and combination,
// the best prize category the bets reached in it and how many bets won a
// prize. The history window shows these rows as a table and a chart of the
// winning draws over time, and saves them as a CSV file (docs/draw-file.md).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "tools/BarrasGrafico.h"
#include "tools/Escrutar.h"
#include "tools/Historial.h"
#include "tools/HistorialSorteos.h"

namespace zorvandia {

struct FilaHistorial {
    QString fecha;
    QString combinacion;  // "01 02 03 04 05 + 06 07"
    int mejor = -1;       // category index 0..12, -1 when no bet won a prize
    int64_t premios = 0;  // bets that won a prize in this draw
};

// Scores the bets (7 bytes a bet) against each draw with the checker's
// scoring. `progreso` gets the number of draws done after each draw.
std::vector<FilaHistorial> FilasHistorial(const std::vector<uint8_t>& apuestas,
                                          const TablaSorteos& sorteos,
                                          const std::function<void(int32_t)>& progreso = {});

// The history window's two views of the back-test from one scoring of the
// draws: the summary (as Historial gives it) and the rows (as FilasHistorial).
struct HistorialConFilas {
    ResultadoHistorial resultado;
    std::vector<FilaHistorial> filas;
};
HistorialConFilas HistorialYFilas(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                                  const std::function<void(int32_t)>& progreso = {});

// The best prize category (by tier) of one draw's counters, -1 when none won.
int MejorCategoriaSorteo(const ContadoresCategorias& contadores);

// The table's column titles: date, combination, best prize, prizes.
QStringList CabecerasHistorial(Idioma idioma);
// The best category as the table and the CSV file write it: "5+2", or empty.
QString TextoMejorCategoria(int mejor);

// The CSV file: a header line "date,combination,best,prizes", then one line a
// draw; fields quoted when they hold a quote, a comma or a line break; a date
// that a spreadsheet would take for a formula gets a leading apostrophe.
// UTF-8, CR LF line ends.
QByteArray CsvHistorial(const std::vector<FilaHistorial>& filas);
// Writes the CSV through the safe write path; false with the reason.
bool GuardarCsvHistorial(const QString& ruta, const std::vector<FilaHistorial>& filas,
                         QString& error);
// Asks for the file (save dialog, asking before replacing) and saves it;
// Msj::ErrorGuardarReduccion with the reason on failure. False when cancelled or failed.
bool ExportarCsvHistorial(const std::vector<FilaHistorial>& filas, Idioma idioma,
                          Plataforma& plataforma);

// The chart of winning draws over time: one bar a draw in the file's order,
// as high as its prize count, labelled with its date; its text the date, the
// combination, the best category and the prize count.
BarrasGrafico BarrasHistorial(const std::vector<FilaHistorial>& filas, Idioma idioma);

}  // namespace zorvandia
