/*
 * Prints a report after the user picks a printer and opens the print window modally.
 * ImprimirInformeConDialogo builds a high-resolution printer named after the report, lets `elegir`
 * set it up, then draws the report with ImprimirInforme. When the dialog chose a PDF file, the
 * same drawing goes through EscribirPdfSeguro with the printer's page layout and resolution. Any
 * failure is shown through the platform as an error message.
 */
#include "print/ventanas/DialogoInforme.h"

#include <QPrintDialog>

#include "core/Mensajes.h"
#include "print/PdfSeguro.h"
#include "print/ventanas/frmImprimir.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

bool DialogoImpresionEstandar(QPrinter& impresora, QWidget* padre) {
    QPrintDialog dialogo(&impresora, padre);
    return dialogo.exec() == QDialog::Accepted;
}

bool ImprimirInformeConDialogo(const InformeImpreso& informe, Idioma idioma, Plataforma& plataforma,
                               QWidget* padre, const ElegirImpresora& elegir) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(informe.titulo);
    // A cancelled choice returns false with no message.
    if (!elegir(impresora, padre)) return false;
    const DibujoPaginas dibujar = [&](QPagedPaintDevice& dispositivo, QString& fallo) {
        return ImprimirInforme(dispositivo, informe, idioma, fallo);
    };
    // Printing to a file in the dialog makes the PDF through the safe write
    // path instead of letting the printer truncate the old file.
    const bool aPdf =
        impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty();
    QString error;
    const bool hecho =
        aPdf ? EscribirPdfSeguro(impresora.outputFileName(),
                                 {impresora.pageLayout(), impresora.resolution(), informe.titulo},
                                 dibujar, error)
             : dibujar(impresora, error);
    if (hecho) return true;
    plataforma.MostrarMensaje(MensajeConMotivo(Msj::ErrorImprimir, idioma, error), Icono::Error);
    return false;
}

void AbrirVentanaImprimir(ConfiguracionImpresion& config, const EntradaImprimir& entrada,
                          Idioma idioma, Plataforma& plataforma, QWidget* padre) {
    frmImprimir ventana(config, entrada, idioma, plataforma, padre);
    ventana.exec();
}

}  // namespace zorvandia
