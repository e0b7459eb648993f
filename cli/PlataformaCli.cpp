/*
 * Passes messages and progress texts to optional callbacks, and answers every file dialog with an
 * empty path while keeping the requested filter index.
 */
#include "cli/PlataformaCli.h"

namespace zorvandia::cli {

Respuesta PlataformaCli::MostrarMensaje(const QString& texto, Icono icono) {
    if (alMostrar) alMostrar(texto, icono);
    // Only questions get respuestaPreguntas; every other icon gets Aceptar.
    return icono == Icono::Pregunta ? respuestaPreguntas : Respuesta::Aceptar;
}

void PlataformaCli::TextoProgreso(const QString& texto) {
    if (alProgreso) alProgreso(texto);
}

ResultadoDialogo PlataformaCli::DialogoAbrir(const PeticionDialogo& peticion) {
    return {QString(), peticion.indiceFiltro};
}

ResultadoDialogo PlataformaCli::DialogoGuardar(const PeticionDialogo& peticion) {
    return {QString(), peticion.indiceFiltro};
}

}  // namespace zorvandia::cli
