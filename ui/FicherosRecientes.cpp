/*
 * Keeps the recent-files list as a plain QStringList passed by value: each change returns a new
 * list. LeerRecientes rebuilds the stored list through AnadirReciente, so the same bounds and the
 * same removal of repeats apply to what the settings hold.
 */
#include "ui/FicherosRecientes.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QStringList AnadirReciente(QStringList lista, const QString& ruta) {
    if (ruta.isEmpty() || ruta.size() > kLargoMaximoRuta) return lista;
    lista.removeAll(ruta);
    lista.prepend(ruta);
    return lista.mid(0, kMaxRecientes);
}

QStringList QuitarReciente(QStringList lista, const QString& ruta) {
    lista.removeAll(ruta);
    return lista;
}

QStringList LeerRecientes(const QSettings& ajustes) {
    const QStringList leidas = ajustes.value(QString::fromUtf16(kClaveRecientes)).toStringList();
    // Added oldest first, so that the newest stays at the front.
    QStringList lista;
    // Only the first kMaxRecientes stored entries are read, last to first, so a repeat keeps its
    // frontmost place: stored a, b, a gives a, b.
    for (auto i = std::min<qsizetype>(leidas.size(), kMaxRecientes) - 1; i >= 0; --i)
        lista = AnadirReciente(lista, leidas[i]);
    return lista;
}

void GuardarRecientes(QSettings& ajustes, const QStringList& lista) {
    ajustes.setValue(QString::fromUtf16(kClaveRecientes), lista);
}

bool ComprobarReciente(const QString& ruta, Idioma idioma, Plataforma& plataforma) {
    const QFileInfo fichero(ruta);
    if (fichero.isFile() && fichero.isReadable()) return true;
    plataforma.MostrarMensaje(
        Mensaje(Msj::ErroresAlAbrirBase, idioma) + u"\r\n"_s +
            En(idioma).translate("FicherosRecientes", "No se encuentra el fichero: ") + ruta,
        Icono::Error);
    return false;
}

// Only the file name is shown: i 0 and a path ending in a&b.xml give "&1 a&&b.xml".
QString TextoReciente(int i, const QString& ruta) {
    // An "&" of the name is shown, not taken for an access key.
    return u'&' + QString::number(i + 1) + u' ' + QFileInfo(ruta).fileName().replace(u'&', u"&&"_s);
}

}  // namespace zorvandia
