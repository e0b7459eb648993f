#include "print/DestinosImpresion.h"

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
