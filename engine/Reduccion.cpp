/*
 * Runs one reduction, passing the shared run state to one of three algorithms picked by the
 * guarantee type and the settings.
 */
#include "engine/Reduccion.h"

#include "engine/ReduccionEjecucion.h"
#include "engine/ReduccionPonderada.h"
#include "engine/ReduccionSecuencial.h"

namespace zorvandia {

int32_t Reducir(Estado& estado, const AjustesReduccion& ajustes, ObservadorReduccion& observador) {
    EjecucionReduccion ej(estado, ajustes, observador);
    if (ej.C > 0) {
        const int16_t tipo = ej.ajustes.TipoReduccion;
        if (tipo <= kGarantia4 || (tipo == kGarantia3 && estado.NumNumeros <= 24)) {
            ReduccionPonderada(ej, 2 * tipo);
        } else if (!ej.ajustes.ModoNumApuestas && ej.ajustes.Porcentaje < 100) {
            ReduccionSecuencialPorcentaje(ej, tipo);
        } else {
            ReduccionSecuencial(ej, tipo);
        }
    }
    observador.Progreso(0);
    // MejorNumApuestas starts at C + 1, so a value still above C means no system was found, and 0
    // is returned.
    return ej.MejorNumApuestas <= ej.C ? ej.MejorNumApuestas : 0;
}

void LiberarReduccion(Estado& estado) {
    // Swapping with an empty vector releases the storage, which clear would keep.
    std::vector<int32_t>().swap(estado.OrdenApuestas);
}

}  // namespace zorvandia
