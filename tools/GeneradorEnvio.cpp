#include "tools/GeneradorEnvio.h"

#include "core/Mensajes.h"
#include "files/CarpetaPrograma.h"
#include "files/DialogosFichero.h"
#include "files/GuardarApuestas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

ResultadoDesdeFichero EnviarAlPrincipal(const std::vector<uint8_t>& apuestas, Estado& estado,
                                        VistaBase& vista, ContadoresASCII& contadores,
                                        Plataforma& plataforma, ObservadorImportacion& observador) {
    if (!vista.ficheroASCII.isEmpty() &&
        plataforma.MostrarMensaje(Mensaje(Msj::ImportadoSeBorrara, estado.Idioma),
                                  Icono::Pregunta) != Respuesta::Si)
        return {};
    const QString carpeta = CarpetaPrograma();
    if (carpeta.isEmpty()) {
        AvisarSiNoGuardado(false,
                           Texto(estado.Idioma, u"no se puede crear la carpeta del programa"_s,
                                 u"cannot create the program's folder"_s),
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
                              Texto(idioma, u"Guardar Fichero"_s, u"Save File"_s));
    return !ruta.isEmpty() && GuardarApuestasEn(ruta, apuestas, idioma, plataforma);
}

}  // namespace zorvandia
