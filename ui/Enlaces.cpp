/*
 * Finds and opens the help PDF and the web site through the Plataforma interface. NombreAyuda
 * names the document of a language, the three Ruta functions place that name beside the program,
 * in the installed documentation folder and in the data folder, and RutaAyudaDisponible picks the
 * first that exists. AbrirAyuda opens that path, and when it cannot, SinVisor tells the user why
 * and where the document is.
 */
#include "ui/Enlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Instalacion.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString NombreAyuda(Idioma idioma) {
    // Spanish and English share one document, so both give the same name and need no language
    // code.
    if (idioma == Idioma::Espanol || idioma == Idioma::Ingles)
        return QString::fromUtf16(kNombreAyuda);
    return u"ayudaZORVANDIA-"_s + CodigoIdioma(idioma) + u".pdf"_s;
}

QString RutaAyuda(Idioma idioma) {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(carpeta).filePath(NombreAyuda(idioma));
}

QString RutaAyudaJuntoAlPrograma(Idioma idioma) {
    if (!QCoreApplication::instance()) return {};  // no program folder to look in
    return QDir(QCoreApplication::applicationDirPath()).filePath(NombreAyuda(idioma));
}

QString RutaAyudaInstalada(Idioma idioma) {
    if (!QCoreApplication::instance()) return {};
    const QDir carpeta(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QString::fromUtf16(kCarpetaDocumentacion)));
    return QDir::cleanPath(carpeta.filePath(NombreAyuda(idioma)));
}

QString RutaAyudaDisponible(Idioma idioma) {
    // The requested language is tried before Spanish, each in three places in that order; a path
    // left empty for want of an application object is skipped, and only a regular file counts. For
    // Spanish, or English whose name is the same, the second round repeats the first.
    for (const Idioma i : {idioma, Idioma::Espanol})
        for (const QString& ruta :
             {RutaAyudaJuntoAlPrograma(i), RutaAyudaInstalada(i), RutaAyuda(i)})
            if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) return ruta;
    return {};
}

namespace {

// The document is there but cannot be shown: why, and where it is.
void SinVisor(Plataforma& plataforma, Idioma idioma, const QString& ruta, VisorPdf visor) {
    // The containing folder is what gets opened when the user accepts the offer below.
    const QString carpeta = QDir::toNativeSeparators(QFileInfo(ruta).absolutePath());
    const QString donde = En(idioma).translate("Enlaces", "El manual está en:") + u"\r\n"_s +
                          QDir::toNativeSeparators(ruta);
    if (visor == VisorPdf::SinVisor) {
        const QString texto =
            En(idioma).translate("Enlaces",
                                 "No hay ningún visor de PDF instalado para abrir el manual.") +
            u"\r\n"_s + donde + u"\r\n\r\n"_s +
            En(idioma).translate("Enlaces", "¿Abrir la carpeta que lo contiene?");
        if (plataforma.MostrarMensaje(texto, Icono::Pregunta) == Respuesta::Si)
            plataforma.AbrirDocumento(carpeta);
        return;
    }
    plataforma.MostrarMensaje(
        En(idioma).translate(
            "Enlaces",
            "El sistema no tiene un programa que abra documentos (xdg-open), así que el "
            "manual no se puede mostrar.") +
            u"\r\n"_s + donde,
        Icono::Aviso);
}

}  // namespace

bool AbrirAyuda(Plataforma& plataforma, Idioma idioma) {
    const QString ruta = RutaAyudaDisponible(idioma);
    if (ruta.isEmpty()) {
        plataforma.MostrarMensaje(Mensaje(Msj::ErrorFicheroAyuda, idioma), Icono::Error);
        return false;
    }
    const VisorPdf visor = plataforma.BuscarVisorPdf();
    if (visor == VisorPdf::Disponible && plataforma.AbrirDocumento(ruta)) return true;
    // A viewer that exists but whose launch failed is reported as a missing launcher, so the user
    // gets the document's path instead of an offer to open its folder.
    SinVisor(plataforma, idioma, ruta,
             visor == VisorPdf::Disponible ? VisorPdf::SinLanzador : visor);
    return false;
}

void AbrirWeb(Plataforma& plataforma) {
    plataforma.AbrirDocumento(DireccionWeb());
}

}  // namespace zorvandia
