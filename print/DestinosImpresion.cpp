/*
 * Builds the print window's destination list from the installed printer names plus a PDF entry
 * placed last, and turns the chosen entry into a DestinoImpresion. ListarDestinos and EsDestinoPdf
 * both rely on the PDF entry being the final one. For that entry the file dialog is deferred into
 * the returned callable, so the path is asked for only when the job runs, starting from the name
 * NombrePdf suggests.
 */
#include "print/DestinosImpresion.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString TextoDestinoPdf(Idioma idioma) {
    return En(idioma).translate("DestinosImpresion", "Fichero PDF…");
}

DestinosImpresion ListarDestinos(const QStringList& impresoras, const QString& porDefecto,
                                 Idioma idioma) {
    DestinosImpresion d{impresoras, 0};
    d.nombres << TextoDestinoPdf(idioma);
    const int indice = impresoras.indexOf(porDefecto);
    // With printers {"A", "B"} and default "C" the choice is 0, the first printer. With no
    // printers the list holds only the PDF entry, so size() - 1 is 0.
    d.elegido = indice >= 0 ? indice : impresoras.isEmpty() ? d.nombres.size() - 1 : 0;
    return d;
}

bool EsDestinoPdf(const DestinosImpresion& destinos, int indice) {
    return indice == destinos.nombres.size() - 1;
}

QString NombrePdf(const QString& base, Impreso que, Idioma idioma) {
    // A name, not a path: what the box holds never picks the folder.
    QString nombre = QFileInfo(base.trimmed()).fileName();
    // Any case matches, so " mi base.XML " becomes "mi base". The second trim also removes a blank
    // left before the suffix, as in "base .xml".
    if (nombre.endsWith(u".xml"_s, Qt::CaseInsensitive)) nombre.chop(4);
    nombre = nombre.trimmed();
    if (nombre.isEmpty()) nombre = u"ZORVANDIA"_s;
    const QString contenido =
        que == Impreso::Boletos       ? En(idioma).translate("DestinosImpresion", "boletos")
        : que == Impreso::Calibracion ? En(idioma).translate("DestinosImpresion", "calibración")
                                      : En(idioma).translate("DestinosImpresion", "resumen");
    return nombre + u" - "_s + contenido + u".pdf"_s;
}

QString PedirFicheroPdf(const QString& nombreInicial, Idioma idioma, Plataforma& plataforma) {
    PeticionDialogo peticion;
    peticion.titulo = En(idioma).translate("DestinosImpresion", "Guardar Fichero PDF");
    peticion.filtros = En(idioma).translate("DestinosImpresion", "Ficheros PDF (*.PDF)|*.PDF|");
    peticion.nombreInicial = nombreInicial;
    peticion.preguntarSobrescribir = true;
    return plataforma.DialogoGuardar(peticion).ruta;
}

DestinoImpresion DestinoElegido(const DestinosImpresion& destinos, int indice,
                                const QString& nombreInicial, Idioma idioma, Plataforma& plataforma,
                                ProveedorDispositivo impresora) {
    if (!EsDestinoPdf(destinos, indice)) return DestinoDispositivo(std::move(impresora));
    // The callable keeps a reference to plataforma, so that Plataforma must outlive the
    // destination until the job has run.
    return [nombreInicial, idioma, &plataforma](const DibujoPaginas& dibujar, QString& error) {
        const QString ruta = PedirFicheroPdf(nombreInicial, idioma, plataforma);
        // Returning false with `error` left untouched is how a cancel ends the job without a
        // message.
        if (ruta.isEmpty()) return false;  // cancelled
        return EscribirPdfSeguro(ruta, HojaPdf{}, dibujar, error);
    };
}

}  // namespace zorvandia
