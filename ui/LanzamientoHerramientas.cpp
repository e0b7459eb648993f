#include "ui/LanzamientoHerramientas.h"

#include "core/Mensajes.h"

namespace zorvandia {

bool PuedeAbrirHerramienta(int64_t reducidas, int16_t idioma, Plataforma& plataforma) {
    if (reducidas != 0) return true;
    plataforma.MostrarMensaje(Mensaje(2, idioma), Icono::Error);
    return false;
}

}  // namespace zorvandia
