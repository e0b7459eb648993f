// Where the print window sends a job: one of the installed printers, or a PDF
// file chosen when printing. The list shows the printers by name with the PDF
// destination last; with no printer installed the PDF destination is chosen
// (nothing to complain about: the slips can still be printed to a file).
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/Plataforma.h"

namespace zorvandia {

// "Fichero PDF…" / "PDF file…".
QString TextoDestinoPdf(int16_t idioma);

struct DestinosImpresion {
    QStringList nombres;  // the printers, then the PDF destination
    int elegido = 0;      // the default printer, the first one, or the PDF destination
};

DestinosImpresion ListarDestinos(const QStringList& impresoras, const QString& porDefecto,
                                 int16_t idioma);

// Whether entry `indice` of the list is the PDF destination.
bool EsDestinoPdf(const DestinosImpresion& destinos, int indice);

// Asks where to save the PDF (save dialog, "Ficheros PDF (*.PDF)", asking
// before replacing a file). Empty when cancelled.
QString PedirFicheroPdf(const QString& nombreInicial, int16_t idioma, Plataforma& plataforma);

// An A4 PDF at `ruta` whose origin is the paper's top-left corner, so that the
// margins place the slip image where a printer with no margins would.
std::unique_ptr<QPagedPaintDevice> DispositivoPdf(const QString& ruta);

}  // namespace zorvandia
