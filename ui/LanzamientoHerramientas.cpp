/*
 * Gates the final-system tools: any non-zero reduced count, a negative one included, lets them
 * open.
 */
#include "ui/LanzamientoHerramientas.h"

#include "core/Mensajes.h"

namespace zorvandia {

bool PuedeAbrirHerramienta(int64_t reducidas, Idioma idioma, Plataforma& plataforma) {
    if (reducidas != 0) return true;
    plataforma.MostrarMensaje(Mensaje(Msj::SinApuestasGeneradas, idioma), Icono::Error);
    return false;
}

}  // namespace zorvandia
