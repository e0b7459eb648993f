// The calculation driver, what "Calcular" does: checks the selection, builds the
// total system (from zero or from the imported system), runs the filter pass,
// keeps the candidates, then either takes them as the final system (the
// shortcut) or runs the reduction, and finally attaches the stars.
//
// The window supplies the selection and options (EntradaCalculo) and a view for
// the effects along the way (wait panel, controls, the reduction window); it
// displays the counts of the result. Msj::MinimoCincoNumeros, Msj::MinimoDosEstrellas and
// Msj::CeroApuestasTrasFiltrar and failures go through Plataforma.
#pragma once

#include <array>
#include <optional>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "core/Plataforma.h"
#include "engine/AjustesReduccion.h"
#include "engine/Estrellas.h"
#include "engine/Recuentos.h"

namespace zorvandia {

struct EntradaCalculo {
    MarcasNumeros numeros;
    MarcasEstrellas estrellas;
    bool desdeFichero = false;  // optBase(1)
    OpcionesReduccionTexto reduccion;
    int16_t modoEstrellas = kEstrellasTodosLosPares;
};

enum class FinCalculo {
    Hecho,            // a final system was built (or the reduction found none and was stopped)
    FaltanNumeros,    // Msj::MinimoCincoNumeros
    FaltanEstrellas,  // Msj::MinimoDosEstrellas
    SinCandidatas,    // Msj::CeroApuestasTrasFiltrar
    Fallo,            // "ERROR: " + description
};

using EliminadasMostradas = std::array<std::optional<int32_t>, kNumFiltros>;  // nullopt = "-"

struct ResultadoCalculo {
    FinCalculo fin = FinCalculo::Hecho;
    Recuentos recuentos;  // the three rows after the run (not for 9 and 11)
    EliminadasMostradas eliminadas{};
    bool atajo = false;  // the candidates became the final system directly
    QString error;
};

// Effects of the driver on its window, called in the order the driver runs them. The
// defaults do nothing, so a command line or a test implements only the reduction.
class VistaCalculo {
  public:
    virtual ~VistaCalculo() = default;
    virtual void Deshabilitar() {}
    virtual void Habilitar() {}
    virtual void MostrarEspera(bool /*visible*/) {}
    // Intermediate displays: counts and per-filter labels as they stand.
    virtual void MostrarRecuentos(const Recuentos& /*r*/, const EliminadasMostradas& /*e*/) {}
    // Runs the reduction on the prepared state (the GUI through its modal
    // window). May correct the option texts. Returns the size of the best
    // system found, 0 when none.
    virtual int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& opciones) = 0;
};

// The number of marked numbers into NumerosBase, ascending.
void CargarNumerosBase(Estado& estado, const MarcasNumeros& numeros);

// True when the candidates become the final system without a reduction:
// percentage text exactly "100", guarantee "5 (n)" (or none) and the
// percentage option.
bool AplicaAtajo(const OpcionesReduccionTexto& opciones);

ResultadoCalculo Calcular(Estado& estado, EntradaCalculo& entrada, Plataforma& plataforma,
                          VistaCalculo& vista, Aleatorio& aleatorio);

}  // namespace zorvandia
