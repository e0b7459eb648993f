/*
 * Checks for a newer program release. It downloads the version file, reads the program and news
 * elements from its XML, compares the published version with the built-in one, and turns the
 * outcome into a result with status text, colour and error code. Connection and parse failures
 * take separate error paths through Fallo, and only a parsed file reaches the comparison.
 */
#include "ui/ComprobarVersion.h"

#include <algorithm>

#include "core/DireccionWeb.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/DocumentoXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A missing attribute reads as an empty string.
QString Atr(const QDomNode& nodo, const QString& nombre) {
    return Atributo(nodo, nombre).value_or(QString());
}

void LeerElemento(const QDomNode& nodo, FicheroVersion& datos) {
    const QString nombre = NombreNodo(nodo).toUpper();
    if (nombre == u"PROGRAMA"_s) {
        // A PROGRAMA element for another program name, in any letter case, is skipped; when
        // several match, the last one read wins.
        if (Atr(nodo, u"nombre"_s).compare(u"ZORVANDIA"_s, Qt::CaseInsensitive) != 0) return;
        datos.version = Atr(nodo, u"version"_s);
        datos.revision = Atr(nodo, u"revision"_s);
        datos.fecha = Atr(nodo, u"fechaversion"_s);
    } else if (nombre == u"NOVEDADES"_s) {
        // A CR LF already there stays one line break.
        datos.novedades = Atr(nodo, u"texto"_s).replace(u"\r\n"_s, u"\n"_s);
        // After this every line ends in CR LF: "a\nb" and "a\r\nb" both become "a\r\nb".
        datos.novedades.replace(u"\n"_s, u"\r\n"_s);
    }
}

QString NoComprobada(Idioma idioma) {
    return En(idioma).translate("ComprobarVersion", "No ha sido posible comprobar la versión.");
}

ResultadoVersion Fallo(Comprobacion resultado, int error, Idioma idioma) {
    const QString causa =
        resultado == Comprobacion::FalloConexion
            ? En(idioma).translate("ComprobarVersion", "Error de conexión a internet")
            : En(idioma).translate("ComprobarVersion", "Error de conexión");
    ResultadoVersion r;
    r.resultado = resultado;
    r.error = error;
    r.estado = NoComprobada(idioma) + u'\n' + causa + u" ("_s + QString::number(error) + u")."_s;
    return r;
}

}  // namespace

int LeerFicheroVersion(const QByteArray& texto, FicheroVersion& datos) {
    // The output is reset first, so a failed read leaves no fields from an earlier call.
    datos = FicheroVersion{};
    DocumentoXML documento;
    // A document refused before parsing (beyond the XML bounds) stops at line 1.
    if (documento.CargarBytes(texto) != kXmlCorrecto) return std::max(documento.LineaError(), 1);
    // Only elements three levels below the document are read, that is, the children of the root's
    // children.
    for (const QDomNode& raiz : Hijos(documento.Documento()))
        for (const QDomNode& hijo : Hijos(raiz))
            for (const QDomNode& nieto : Hijos(hijo)) LeerElemento(nieto, datos);
    return 0;
}

bool HayVersionNueva(const QString& actual, const QString& ultima) {
    // Only the first three characters are compared, and any difference counts as new, even an
    // older published version. "2.1.4" against "2.1.9" is not new, while "2.1" against "2.2" is.
    return actual.left(3) != ultima.left(3);
}

ResultadoVersion EvaluarRespuesta(const RespuestaDescarga& respuesta, const QString& direccionWeb,
                                  Idioma idioma) {
    if (respuesta.error != 0) return Fallo(Comprobacion::FalloConexion, respuesta.error, idioma);
    FicheroVersion datos;
    if (const int linea = LeerFicheroVersion(respuesta.cuerpo, datos); linea != 0)
        return Fallo(Comprobacion::FalloAnalisis, kBaseErrorAnalisis + linea, idioma);

    ResultadoVersion r;
    r.ultima = datos.version;
    r.novedades = datos.novedades;
    if (HayVersionNueva(QString::fromUtf16(kVersionPrograma), datos.version)) {
        r.resultado = Comprobacion::VersionNueva;
        r.color = kColorRojoOscuro;
        r.estado =
            En(idioma).translate("ComprobarVersion", "Existe una nueva versión disponible") + u'\n';
        if (!datos.version.isEmpty())
            r.estado +=
                En(idioma).translate("ComprobarVersion", "Nueva versión: ") + datos.version + u'\n';
        r.estado += En(idioma).translate("ComprobarVersion", "Consulte más información en ") +
                    DireccionVisible(direccionWeb);
    } else {
        r.resultado = Comprobacion::UltimaVersion;
        r.color = kColorVerde;
        r.estado = En(idioma).translate(
            "ComprobarVersion",
            "Usted ya tiene la última versión.\nNo hay nueva versión disponible.");
    }
    return r;
}

ResultadoVersion ComprobarVersion(const QString& direccionWeb, Idioma idioma,
                                  const LimitesDescarga& limites) {
    return EvaluarRespuesta(Descargar(UrlFicheroVersion(direccionWeb), limites), direccionWeb,
                            idioma);
}

}  // namespace zorvandia
