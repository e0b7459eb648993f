#include "tools/GeneradorEnvio.h"

#include "core/Mensajes.h"
#include "files/CarpetaPrograma.h"
#include "files/DialogosFichero.h"
#include "files/ListadoApuestas.h"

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
    const QString ruta = carpeta + u'/' + QString::fromLatin1(kFicheroGeneradas);
    QString error;
    if (carpeta.isEmpty() || !GuardarListadoApuestas(ruta, apuestas, true, error)) {
        plataforma.MostrarMensaje(
            MensajeConMotivo(Msj::ErrorGuardarReduccion, estado.Idioma, error), Icono::Error);
        return {};
    }
    return ImportarSistemaPrincipal(ruta, estado, vista, contadores, plataforma, observador);
}

bool GuardarGeneradas(const std::vector<uint8_t>& apuestas, Idioma idioma, Plataforma& plataforma) {
    PeticionDialogo peticion;
    peticion.titulo = Texto(idioma, u"Guardar Fichero"_s, u"Save File"_s);
    peticion.filtros = FiltrosASCII(idioma);
    peticion.nombreInicial = QString::fromLatin1(kFicheroGeneradas);
    peticion.preguntarSobrescribir = true;
    const QString ruta = plataforma.DialogoGuardar(peticion).ruta;
    if (ruta.isEmpty()) return false;
    QString error;
    if (GuardarListadoApuestas(ruta, apuestas, true, error)) return true;
    plataforma.MostrarMensaje(MensajeConMotivo(Msj::ErrorGuardarReduccion, idioma, error),
                              Icono::Error);
    return false;
}

}  // namespace zorvandia
