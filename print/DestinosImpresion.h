// Where the print window sends a job: one of the installed printers, or a PDF
// file chosen when printing. The list shows the printers by name with the PDF
// destination last; with no printer installed the PDF destination is chosen
// (nothing to complain about: the slips can still be printed to a file).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "print/PdfSeguro.h"

namespace zorvandia {

// "Fichero PDF…" / "PDF file…".
QString TextoDestinoPdf(Idioma idioma);

struct DestinosImpresion {
    QStringList nombres;  // the printers, then the PDF destination
    int elegido = 0;      // the default printer, the first one, or the PDF destination
};

DestinosImpresion ListarDestinos(const QStringList& impresoras, const QString& porDefecto,
                                 Idioma idioma);

// Whether entry `indice` of the list is the PDF destination.
bool EsDestinoPdf(const DestinosImpresion& destinos, int indice);

// What a print job holds, for the PDF's suggested name.
enum class Impreso { Boletos, Calibracion, Resumen };

// The PDF's suggested name: the base name box without a trailing ".xml",
// " - " and what is printed ("mi-base - boletos.pdf"); "ZORVANDIA" stands
// for an empty name. Only the name's last part is kept, never a folder.
QString NombrePdf(const QString& base, Impreso que, Idioma idioma);

// Asks where to save the PDF (save dialog, "Ficheros PDF (*.PDF)", asking
// before replacing a file). Empty when cancelled.
QString PedirFicheroPdf(const QString& nombreInicial, Idioma idioma, Plataforma& plataforma);

// The destination of entry `indice`: for the PDF entry, the file is asked for
// when the job runs and written through the safe write path (a cancel ends the
// job with no reason, which shows no message); for a printer, the device that
// `impresora` gives.
DestinoImpresion DestinoElegido(const DestinosImpresion& destinos, int indice,
                                const QString& nombreInicial, Idioma idioma, Plataforma& plataforma,
                                ProveedorDispositivo impresora);

}  // namespace zorvandia
