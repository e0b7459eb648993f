/*
 * Each call is appended to its public record before any hook runs. Questions and dialogs take the
 * next scripted reply, and an empty queue gives No, or an empty path for a cancelled dialog.
 */
#include "core/PlataformaGrabadora.h"

namespace zorvandia {

Respuesta PlataformaGrabadora::MostrarMensaje(const QString& texto, Icono icono) {
    mensajes.append({texto, icono});
    if (alMostrar) alMostrar(texto, icono);
    // Only questions consume a scripted answer, so warnings and errors shown in between leave the
    // queue for the questions that follow.
    if (icono != Icono::Pregunta) return Respuesta::Aceptar;
    return respuestas.isEmpty() ? Respuesta::No : respuestas.dequeue();
}

void PlataformaGrabadora::Ceder() {
    ++cesiones;
    if (alCeder) alCeder();
}

bool PlataformaGrabadora::AbrirDocumento(const QString& ruta) {
    abiertos.append(ruta);
    return abrirTieneExito;
}

bool PlataformaGrabadora::AbrirEnEditor(const QString& ruta) {
    editados.append(ruta);
    return abrirTieneExito;
}

ResultadoDialogo PlataformaGrabadora::DialogoAbrir(const PeticionDialogo& peticion) {
    dialogos.append(peticion);
    // The filter index comes back unchanged, so the caller reads the filter it asked for as the
    // one the user ended on.
    return {rutasAbrir.isEmpty() ? QString() : rutasAbrir.dequeue(), peticion.indiceFiltro};
}

ResultadoDialogo PlataformaGrabadora::DialogoGuardar(const PeticionDialogo& peticion) {
    dialogos.append(peticion);
    return {rutasGuardar.isEmpty() ? QString() : rutasGuardar.dequeue(), peticion.indiceFiltro};
}

QStringList PlataformaGrabadora::Textos() const {
    QStringList textos;
    for (const auto& m : mensajes) textos.append(m.texto);
    return textos;
}

}  // namespace zorvandia
