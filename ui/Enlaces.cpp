#include "ui/Enlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Instalacion.h"
#include "core/Mensajes.h"

namespace zorvandia {

QString RutaAyuda() {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(carpeta).filePath(QString::fromUtf16(kNombreAyuda));
}

QString RutaAyudaJuntoAlPrograma() {
    if (!QCoreApplication::instance()) return {};  // no program folder to look in
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(kNombreAyuda));
}

QString RutaAyudaInstalada() {
    if (!QCoreApplication::instance()) return {};
    const QDir carpeta(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QString::fromUtf16(kCarpetaDocumentacion)));
    return QDir::cleanPath(carpeta.filePath(QString::fromUtf16(kNombreAyuda)));
}

QString RutaAyudaDisponible() {
    for (const QString& ruta : {RutaAyudaJuntoAlPrograma(), RutaAyudaInstalada(), RutaAyuda()})
        if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) return ruta;
    return {};
}

bool AbrirAyuda(Plataforma& plataforma, Idioma idioma) {
    const QString ruta = RutaAyudaDisponible();
    if (!ruta.isEmpty() && plataforma.AbrirDocumento(ruta)) return true;
    plataforma.MostrarMensaje(Mensaje(Msj::ErrorFicheroAyuda, idioma), Icono::Error);
    return false;
}

void AbrirWeb(Plataforma& plataforma) {
    plataforma.AbrirDocumento(DireccionWeb());
}

}  // namespace zorvandia
