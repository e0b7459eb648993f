#include "print/DestinosImpresion.h"

#include <QFileInfo>

#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString TextoDestinoPdf(Idioma idioma) {
    return Texto(idioma, u"Fichero PDF…"_s, u"PDF file…"_s);
}

DestinosImpresion ListarDestinos(const QStringList& impresoras, const QString& porDefecto,
                                 Idioma idioma) {
    DestinosImpresion d{impresoras, 0};
    d.nombres << TextoDestinoPdf(idioma);
    const int indice = impresoras.indexOf(porDefecto);
    d.elegido = indice >= 0 ? indice : impresoras.isEmpty() ? d.nombres.size() - 1 : 0;
    return d;
}

bool EsDestinoPdf(const DestinosImpresion& destinos, int indice) {
    return indice == destinos.nombres.size() - 1;
}

QString NombrePdf(const QString& base, Impreso que, Idioma idioma) {
    // A name, not a path: what the box holds never picks the folder.
    QString nombre = QFileInfo(base.trimmed()).fileName();
    if (nombre.endsWith(u".xml"_s, Qt::CaseInsensitive)) nombre.chop(4);
    nombre = nombre.trimmed();
    if (nombre.isEmpty()) nombre = u"ZORVANDIA"_s;
    const QString contenido = que == Impreso::Boletos ? Texto(idioma, u"boletos"_s, u"slips"_s)
                              : que == Impreso::Calibracion
                                  ? Texto(idioma, u"calibración"_s, u"calibration"_s)
                                  : Texto(idioma, u"resumen"_s, u"summary"_s);
    return nombre + u" - "_s + contenido + u".pdf"_s;
}

QString PedirFicheroPdf(const QString& nombreInicial, Idioma idioma, Plataforma& plataforma) {
    PeticionDialogo peticion;
    peticion.titulo = Texto(idioma, u"Guardar Fichero PDF"_s, u"Save PDF File"_s);
    peticion.filtros =
        Texto(idioma, u"Ficheros PDF (*.PDF)|*.PDF|"_s, u"PDF Files (*.PDF)|*.PDF|"_s);
    peticion.nombreInicial = nombreInicial;
    peticion.preguntarSobrescribir = true;
    return plataforma.DialogoGuardar(peticion).ruta;
}

DestinoImpresion DestinoElegido(const DestinosImpresion& destinos, int indice,
                                const QString& nombreInicial, Idioma idioma, Plataforma& plataforma,
                                ProveedorDispositivo impresora) {
    if (!EsDestinoPdf(destinos, indice)) return DestinoDispositivo(std::move(impresora));
    return [nombreInicial, idioma, &plataforma](const DibujoPaginas& dibujar, QString& error) {
        const QString ruta = PedirFicheroPdf(nombreInicial, idioma, plataforma);
        if (ruta.isEmpty()) return false;  // cancelled
        return EscribirPdfSeguro(ruta, HojaPdf{}, dibujar, error);
    };
}

}  // namespace zorvandia
