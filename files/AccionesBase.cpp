/*
 * Carries out the BASE save and open for the main window. GuardarBase asks for a name, fixes its
 * extension, writes the setting through EscribirBaseXML and records the new file in the view.
 * AbrirBase and AbrirBaseEn first ask about an unsaved setting, then load through Cargar.
 * Estado::BaseGuardada is the state both sides share: saving or loading sets it, and opening
 * consults it.
 */
#include "files/AccionesBase.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "files/DocumentoXML.h"
#include "files/EscrituraBase.h"
#include "files/LecturaBase.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString CorregirExtensionXML(const QString& ruta) {
    const qsizetype punto = ruta.lastIndexOf(u'.');
    const qsizetype separador = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
    // A dot counts only inside the last six characters and after the last separator. For example,
    // "base.txt" gives "base.xml", "notes.backup" gives "notes.backup.xml" and "dir.v2/base" gives
    // "dir.v2/base.xml".
    const bool esExtension = punto >= 0 && punto >= ruta.size() - 6 && punto > separador;
    return (esExtension ? ruta.left(punto) : ruta) + u".xml"_s;
}

bool GuardarBase(VistaBase& vista, Estado& estado, DialogosFichero& dialogos,
                 Plataforma& plataforma) {
    const QString elegida = dialogos.GuardarBASE(plataforma, estado.Idioma, vista.ficheroBASE);
    // An empty name is the dialog's cancel, and nothing changes.
    if (elegida.isEmpty()) return false;
    const QString ruta = CorregirExtensionXML(elegida);
    // The dialog asked about the name typed; the extension may name another
    // file, which is asked about here before it is replaced.
    if (ruta != elegida && QFileInfo::exists(ruta) &&
        plataforma.MostrarMensaje(Mensaje(Msj::FicheroYaExiste, estado.Idioma), Icono::Pregunta) !=
            Respuesta::Si)
        return false;
    DocumentoXML documento;
    QString error;
    // The writer's text is parsed first, so a document that does not parse is never written; both
    // failures end in the message below.
    const bool guardado = documento.CargarTexto(EscribirBaseXML(vista, estado)) == kXmlCorrecto &&
                          documento.Guardar(ruta, &error);
    if (!guardado) {
        // A failure without a reason shows the message alone.
        plataforma.MostrarMensaje(
            error.isEmpty() ? Mensaje(Msj::ErrorGuardarFichero, estado.Idioma)
                            : MensajeConMotivo(Msj::ErrorGuardarFichero, estado.Idioma, error),
            Icono::Error);
        return false;
    }
    // The view and state change only after a successful save.
    vista.ficheroBASE = QFileInfo(ruta).fileName();
    vista.rutaBASE = ruta;
    estado.BaseGuardada = true;
    return true;
}

namespace {

// Msj::BaseSinGuardarContinuar while the setting is unsaved: true when the user goes on.
bool SeguirSinGuardar(const Estado& estado, Plataforma& plataforma) {
    return estado.BaseGuardada ||
           plataforma.MostrarMensaje(Mensaje(Msj::BaseSinGuardarContinuar, estado.Idioma),
                                     Icono::Pregunta) == Respuesta::Si;
}

void Cargar(const QString& ruta, VistaBase& vista, Estado& estado, Plataforma& plataforma) {
    // The names are set before the load, and BaseGuardada is set after it even when the load
    // reported errors, so a freshly opened file counts as saved.
    vista.ficheroBASE = QFileInfo(ruta).fileName();
    vista.rutaBASE = ruta;
    AvisarLecturaBase(CargarBase(ruta, vista, estado), estado.Idioma, plataforma);
    estado.BaseGuardada = true;
}

}  // namespace

bool AbrirBase(VistaBase& vista, Estado& estado, DialogosFichero& dialogos,
               Plataforma& plataforma) {
    if (!SeguirSinGuardar(estado, plataforma)) return false;
    const QString ruta = dialogos.AbrirBASE(plataforma, estado.Idioma);
    // An empty path is the open dialog's cancel, after the unsaved question was already answered.
    if (ruta.isEmpty()) return false;
    Cargar(ruta, vista, estado, plataforma);
    return true;
}

bool AbrirBaseEn(const QString& ruta, VistaBase& vista, Estado& estado, Plataforma& plataforma) {
    if (!SeguirSinGuardar(estado, plataforma)) return false;
    Cargar(ruta, vista, estado, plataforma);
    return true;
}

}  // namespace zorvandia
