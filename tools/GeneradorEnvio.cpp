/*
 * Hands generated bets on in two ways. EnviarAlPrincipal writes them to a fixed file in the
 * program's folder and imports that file into the main window as its system, while
 * GuardarGeneradas writes them wherever the user picks in a save dialog. Both write through
 * GuardarApuestasEn, so a failed write is reported the same way in each.
 */
#include "tools/GeneradorEnvio.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"
#include "files/DialogosFichero.h"
#include "files/GuardarApuestas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

ResultadoDesdeFichero EnviarAlPrincipal(const std::vector<uint8_t>& apuestas, Estado& estado,
                                        VistaBase& vista, ContadoresASCII& contadores,
                                        Plataforma& plataforma, ObservadorImportacion& observador) {
    // The question comes before anything is written, so any answer but Yes leaves the imported
    // file and the folder untouched, and the empty result tells the caller nothing was chosen.
    if (!vista.ficheroASCII.isEmpty() &&
        plataforma.MostrarMensaje(Mensaje(Msj::ImportadoSeBorrara, estado.Idioma),
                                  Icono::Pregunta) != Respuesta::Si)
        return {};
    const QString carpeta = CarpetaPrograma();
    // An empty path means the folder could not be had; the reason goes through AvisarSiNoGuardado
    // with false, the same route a failed save takes.
    if (carpeta.isEmpty()) {
        AvisarSiNoGuardado(
            false,
            En(estado.Idioma)
                .translate("GeneradorEnvio", "no se puede crear la carpeta del programa"),
            estado.Idioma, plataforma);
        return {};
    }
    const QString ruta = carpeta + u'/' + QString::fromLatin1(kFicheroGeneradas);
    if (!GuardarApuestasEn(ruta, apuestas, estado.Idioma, plataforma)) return {};
    return ImportarSistemaPrincipal(ruta, estado, vista, contadores, plataforma, observador);
}

// A dialog of its own, with the ASCII filters and the generator's file name:
// the generator keeps no dialog settings between runs.
bool GuardarGeneradas(const std::vector<uint8_t>& apuestas, Idioma idioma, Plataforma& plataforma) {
    DialogosFichero dialogos;
    const QString ruta =
        dialogos.GuardarASCII(plataforma, idioma, QString::fromLatin1(kFicheroGeneradas),
                              En(idioma).translate("GeneradorEnvio", "Guardar Fichero"));
    return !ruta.isEmpty() && GuardarApuestasEn(ruta, apuestas, idioma, plataforma);
}

}  // namespace zorvandia
