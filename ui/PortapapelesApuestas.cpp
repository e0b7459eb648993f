/*
 * Turns the final bets into listing text with stars, giving an error message and empty text when
 * the reduced count is 0.
 */
#include "ui/PortapapelesApuestas.h"

#include "core/Mensajes.h"
#include "files/ListadoApuestas.h"

namespace zorvandia {

QString LineasApuestasFinales(int64_t reducidas, const Estado& estado, Plataforma& plataforma) {
    if (reducidas == 0) {
        plataforma.MostrarMensaje(Mensaje(Msj::SinApuestasGeneradas, estado.Idioma), Icono::Error);
        return {};
    }
    return TextoListadoApuestas(estado.ApuestasFinales, true);
}

}  // namespace zorvandia
