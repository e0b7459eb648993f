/*
 * Saves the final bets, either into the text editor or into a file chosen in a dialog, and reports
 * a failed write with one shared error message. GuardarApuestas first refuses an empty reduction,
 * then picks the route by mode. The file route passes through GuardarApuestasEn, which writes the
 * listing with stars and hands the outcome to AvisarSiNoGuardado.
 */
#include "files/GuardarApuestas.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"
#include "files/EscrituraSegura.h"
#include "files/ListadoApuestas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

bool GuardarApuestas(int modo, int64_t reducidas, const Estado& estado, DialogosFichero& dialogos,
                     Plataforma& plataforma) {
    const Idioma idioma = estado.Idioma;
    // A zero count stops before any dialog opens or any file is touched.
    if (reducidas == 0) {
        plataforma.MostrarMensaje(Mensaje(Msj::SinApuestasGeneradas, idioma), Icono::Error);
        return false;
    }
    // Any mode other than kVerEnEditor takes the file route.
    if (modo == kVerEnEditor) {
        // The listing and, as with every text shown in the editor, one more CR LF.
        const auto escribir = [&](QIODevice& d) {
            // The trailing CR LF is written only when the listing succeeded, because && stops at
            // the first false.
            return EscribirListadoApuestas(d, estado.ApuestasFinales, true) &&
                   EscribirTodo(d, QByteArrayLiteral("\r\n"));
        };
        return MostrarEnEditor(QString::fromUtf16(kFicheroApuestas), escribir, idioma, plataforma);
    }

    const QString ruta = dialogos.GuardarASCII(
        plataforma, idioma, u"Apuestas.txt"_s,
        En(idioma).translate("GuardarApuestas", "Guardar las apuestas en Modo ASCII"));
    // An empty path from the dialog ends with false and shows no message.
    return !ruta.isEmpty() && GuardarApuestasEn(ruta, estado.ApuestasFinales, idioma, plataforma);
}

bool AvisarSiNoGuardado(bool escrito, const QString& error, Idioma idioma, Plataforma& plataforma) {
    if (!escrito)
        plataforma.MostrarMensaje(MensajeConMotivo(Msj::ErrorGuardarReduccion, idioma, error),
                                  Icono::Error);
    return escrito;
}

bool GuardarApuestasEn(const QString& ruta, const std::vector<uint8_t>& apuestas, Idioma idioma,
                       Plataforma& plataforma) {
    QString error;
    // true asks for the listing with stars.
    const bool escrito = GuardarListadoApuestas(ruta, apuestas, true, error);
    return AvisarSiNoGuardado(escrito, error, idioma, plataforma);
}

}  // namespace zorvandia
