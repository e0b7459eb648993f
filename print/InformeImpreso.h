// A paginated printed report: a title and a few lines on top of the first
// page, then numbered rows laid out in as many columns as fit the page width,
// page after page. Marked rows are printed in bold with a "*" before them.
// The layout is computed apart from the drawing so that tests can read it.
#pragma once

#include <QPagedPaintDevice>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/Idioma.h"

namespace zorvandia {

struct InformeImpreso {
    QString titulo;
    QStringList cabecera;        // lines under the title, first page only
    QStringList filas;           // the rows, numbered from 1 when printed
    std::vector<bool> marcadas;  // rows printed in bold (may be shorter than filas)
};

// One text placed on a page, in characters and lines of a fixed-width font.
struct TextoColocado {
    int columna = 0;  // character position from the left
    int linea = 0;    // line from the top
    QString texto;
    bool negrita = false;
    bool operator==(const TextoColocado&) const = default;
};

using PaginaInforme = std::vector<TextoColocado>;

// Lays the report out on pages of `caracteres` x `lineas`. Every page starts
// with the title and "página i de n" / "page i of n"; rows run down the first
// column, then the next.
std::vector<PaginaInforme> DisponerInforme(const InformeImpreso& informe, int caracteres,
                                           int lineas, Idioma idioma);

// Prints the report in Courier New 9 pt inside the device's printable area.
bool ImprimirInforme(QPagedPaintDevice& dispositivo, const InformeImpreso& informe, Idioma idioma,
                     QString& error);

}  // namespace zorvandia
