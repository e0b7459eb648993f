#include "ui/Enlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Mensajes.h"

namespace zorvandia {

QString RutaAyuda() {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(carpeta).filePath(QString::fromUtf16(kNombreAyuda));
}

bool AbrirAyuda(Plataforma& plataforma, int16_t idioma) {
    const QString ruta = RutaAyuda();
    if (QFileInfo(ruta).isFile() && plataforma.AbrirDocumento(ruta)) return true;
    plataforma.MostrarMensaje(Mensaje(40, idioma), Icono::Error);
    return false;
}

void AbrirWeb(Plataforma& plataforma) {
    plataforma.AbrirDocumento(DireccionWeb());
}

}  // namespace zorvandia
