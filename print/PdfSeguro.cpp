#include "print/PdfSeguro.h"

#include <QPdfWriter>

#include "files/EscrituraSegura.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

bool EscribirPdfSeguro(const QString& ruta, const HojaPdf& hoja, const DibujoPaginas& dibujar,
                       QString& error) {
    QString fallo;
    const bool hecho = EscribirSeguro(
        ruta,
        [&](QIODevice& destino) {
            // The writer streams into the device; QPainter::end() does not
            // report a failed write, so the device's own error state decides.
            QPdfWriter pdf(&destino);
            pdf.setPageLayout(hoja.pagina);
            pdf.setResolution(hoja.resolucion);
            pdf.setCreator(u"ZORVANDIA"_s);
            if (!hoja.titulo.isEmpty()) pdf.setTitle(hoja.titulo);
            return dibujar(pdf, fallo);
        },
        error);
    // A failed drawing tells its own reason rather than the write's.
    if (!hecho && !fallo.isEmpty()) error = fallo;
    return hecho;
}

DestinoImpresion DestinoPdf(QString ruta, HojaPdf hoja) {
    return [ruta = std::move(ruta), hoja = std::move(hoja)](const DibujoPaginas& dibujar,
                                                            QString& error) {
        return EscribirPdfSeguro(ruta, hoja, dibujar, error);
    };
}

DestinoImpresion DestinoDispositivo(ProveedorDispositivo proveedor) {
    return [proveedor = std::move(proveedor)](const DibujoPaginas& dibujar, QString& error) {
        const auto dispositivo = proveedor(error);
        return dispositivo && dibujar(*dispositivo, error);
    };
}

}  // namespace zorvandia
