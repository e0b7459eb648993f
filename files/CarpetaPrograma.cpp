/*
 * Finds and creates the application's writable data folder and writes text files into it through
 * EscribirSeguro, either a whole text encoded as UTF-8 or content streamed by a caller's callback.
 * MostrarEnEditor builds the path inside that folder, writes the file, and only after a successful
 * write asks the platform to open it in the editor. Every failure along that path ends in one
 * error message that carries its reason.
 */
#include "files/CarpetaPrograma.h"

#include <QDir>
#include <QStandardPaths>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/EscrituraSegura.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString CarpetaPrograma() {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also returns true when the folder already exists, so only an unknown location or a
    // failed creation yields the empty result.
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)) return {};
    return carpeta;
}

bool EscribirTexto(const QString& ruta, const QString& texto, QString& error) {
    const QByteArray datos = texto.toUtf8();
    return EscribirSeguro(
        ruta, [&](QIODevice& d) { return EscribirTodo(d, datos); }, error);
}

bool MostrarEnEditor(const QString& nombre, const std::function<bool(QIODevice&)>& escribir,
                     Idioma idioma, Plataforma& plataforma) {
    QString error;
    const QString carpeta = CarpetaPrograma();
    const QString ruta = carpeta + u'/' + nombre;
    // With no folder nothing is written. When EscribirSeguro fails it has already filled error, so
    // the editor is not opened and that reason is shown. The editor's own failure is checked only
    // after a successful write.
    if (carpeta.isEmpty()) {
        error =
            En(idioma).translate("CarpetaPrograma", "no se puede crear la carpeta del programa");
    } else if (EscribirSeguro(ruta, escribir, error) && !plataforma.AbrirEnEditor(ruta)) {
        error = En(idioma).translate("CarpetaPrograma", "no se puede abrir el editor de textos");
    }
    if (error.isEmpty()) return true;
    plataforma.MostrarMensaje(MensajeConMotivo(Msj::ErrorBlocDeNotas, idioma, error), Icono::Error);
    return false;
}

bool MostrarEnEditor(const QString& nombre, const QString& texto, Idioma idioma,
                     Plataforma& plataforma) {
    // The text is encoded once, before the callback runs; the lambda holds the bytes by reference,
    // and they live until this call returns. For example, "a" is written as 'a', CR, LF.
    const QByteArray datos = (texto + u"\r\n"_s).toUtf8();
    return MostrarEnEditor(
        nombre, [&](QIODevice& d) { return EscribirTodo(d, datos); }, idioma, plataforma);
}

}  // namespace zorvandia
