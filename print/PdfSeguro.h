// PDF files made through the safe write path. The PDF device writes into the
// safe path's temporary file (or in place on a FIFO with a reader or a
// character device), so a full disk, a failed drawing or a target that cannot
// take the file leaves the old file whole and reports the reason.
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <memory>

namespace zorvandia {

// Draws one job on a paged device; false with the reason on a failure.
using DibujoPaginas = std::function<bool(QPagedPaintDevice& dispositivo, QString& error)>;

// The page of a PDF: an A4 portrait sheet whose origin is the paper's corner
// at 1200 dpi unless the caller (a print dialog's choice) says otherwise.
struct HojaPdf {
    QPageLayout pagina{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)};
    int resolucion = 1200;
    QString titulo;
};

// Writes the PDF that `dibujar` draws to `ruta` through EscribirSeguro: true
// only when the whole file took its place; else the old file is untouched.
bool EscribirPdfSeguro(const QString& ruta, const HojaPdf& hoja, const DibujoPaginas& dibujar,
                       QString& error);

// Where a print job goes: runs `dibujar` on the destination's device; true
// only when the job reached it whole, else false with the reason.
using DestinoImpresion = std::function<bool(const DibujoPaginas& dibujar, QString& error)>;
// Gives the device of one job (a printer queue), or null with the reason.
using ProveedorDispositivo = std::function<std::unique_ptr<QPagedPaintDevice>(QString& error)>;

// A PDF file at `ruta`, written with EscribirPdfSeguro.
DestinoImpresion DestinoPdf(QString ruta, HojaPdf hoja = {});
// The device that `proveedor` gives for each job.
DestinoImpresion DestinoDispositivo(ProveedorDispositivo proveedor);

}  // namespace zorvandia
