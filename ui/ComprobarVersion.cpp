#include "ui/ComprobarVersion.h"

#include <algorithm>

#include "core/DireccionWeb.h"
#include "core/Mensajes.h"
#include "files/DocumentoXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

QString Atr(const QDomNode& nodo, const QString& nombre) {
    return Atributo(nodo, nombre).value_or(QString());
}

void LeerElemento(const QDomNode& nodo, FicheroVersion& datos) {
    const QString nombre = NombreNodo(nodo).toUpper();
    if (nombre == u"PROGRAMA"_s) {
        if (Atr(nodo, u"nombre"_s).compare(u"ZORVANDIA"_s, Qt::CaseInsensitive) != 0) return;
        datos.version = Atr(nodo, u"version"_s);
        datos.revision = Atr(nodo, u"revision"_s);
        datos.fecha = Atr(nodo, u"fechaversion"_s);
    } else if (nombre == u"NOVEDADES"_s) {
        // A CR LF already there stays one line break.
        datos.novedades = Atr(nodo, u"texto"_s).replace(u"\r\n"_s, u"\n"_s);
        datos.novedades.replace(u"\n"_s, u"\r\n"_s);
    }
}

QString NoComprobada(Idioma idioma) {
    return Texto(idioma, u"No ha sido posible comprobar la versión."_s,
                 u"Has not been possible to check the version."_s);
}

ResultadoVersion Fallo(Comprobacion resultado, int error, Idioma idioma) {
    const QString causa =
        resultado == Comprobacion::FalloConexion
            ? Texto(idioma, u"Error de conexión a internet"_s, u"Connection error"_s)
            : Texto(idioma, u"Error de conexión"_s, u"Connection error"_s);
    ResultadoVersion r;
    r.resultado = resultado;
    r.error = error;
    r.estado = NoComprobada(idioma) + u'\n' + causa + u" ("_s + QString::number(error) + u")."_s;
    return r;
}

}  // namespace

int LeerFicheroVersion(const QByteArray& texto, FicheroVersion& datos) {
    datos = FicheroVersion{};
    DocumentoXML documento;
    // A document refused before parsing (beyond the XML bounds) stops at line 1.
    if (documento.CargarBytes(texto) != kXmlCorrecto) return std::max(documento.LineaError(), 1);
    for (const QDomNode& raiz : Hijos(documento.Documento()))
        for (const QDomNode& hijo : Hijos(raiz))
            for (const QDomNode& nieto : Hijos(hijo)) LeerElemento(nieto, datos);
    return 0;
}

bool HayVersionNueva(const QString& actual, const QString& ultima) {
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
        r.estado = Texto(idioma, u"Existe una nueva versión disponible"_s,
                         u"There is a new version available"_s) +
                   u'\n';
        if (!datos.version.isEmpty())
            r.estado +=
                Texto(idioma, u"Nueva versión: "_s, u"New version: "_s) + datos.version + u'\n';
        r.estado +=
            Texto(idioma, u"Consulte más información en "_s, u"See more information at "_s) +
            DireccionVisible(direccionWeb);
    } else {
        r.resultado = Comprobacion::UltimaVersion;
        r.color = kColorVerde;
        r.estado =
            Texto(idioma, u"Usted ya tiene la última versión.\nNo hay nueva versión disponible."_s,
                  u"You already have the latest version.\nNo new version available."_s);
    }
    return r;
}

ResultadoVersion ComprobarVersion(const QString& direccionWeb, Idioma idioma,
                                  const LimitesDescarga& limites) {
    return EvaluarRespuesta(Descargar(UrlFicheroVersion(direccionWeb), limites), direccionWeb,
                            idioma);
}

}  // namespace zorvandia
