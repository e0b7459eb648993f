// The main window's "Desde fichero" import (DesdeFicheroPrincipal): choose an
// ASCII file, import it, mark the numbers and stars found, ask before going on
// when more than two stars occur, remove repeated bets and keep the system in
// lexicographic order in Estado::ApuestasImportadas (numbers) and
// Estado::ApuestasFinales (numbers, stars 0). Stars of the file are not kept.
//
// Whatever refuses or breaks the import (a failed read, the star question
// answered No, a run-time failure) leaves ApuestasImportadas empty,
// NumApuestasImportadas 0 and no marks.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DialogosFichero.h"
#include "files/ImportarASCII.h"
#include "files/VistaBase.h"

namespace zorvandia {

// Effects of the import on the window, in the order they happen. The defaults
// do nothing, so a command line or a test implements only what it needs.
class ObservadorImportacion {
  public:
    virtual ~ObservadorImportacion() = default;
    // A file was chosen: the window is busy, its inputs disabled, every
    // per-filter count shows "-", the marks are cleared and the file name shown.
    virtual void Empezar() {}
    // The progress box (txtApuestasIniciales) shows this many bets read.
    virtual void Progreso(int32_t /*apuestas*/) {}
    // The wait panel ("Analizando ..." / "Generating ...") shown or hidden.
    virtual void Espera(bool /*visible*/) {}
    // The import ended (in any way): star multiplier refreshed, inputs enabled.
    virtual void Terminar() {}
};

struct ResultadoDesdeFichero {
    bool elegido = false;    // false: the dialog was cancelled and nothing changed
    int32_t importadas = 0;  // bets kept (NumApuestasImportadas): the count boxes show it
    int32_t repetidas = 0;   // repeated bets removed
};

ResultadoDesdeFichero DesdeFicheroPrincipal(Estado& estado, VistaBase& vista,
                                            ContadoresASCII& contadores, DialogosFichero& dialogos,
                                            Plataforma& plataforma,
                                            ObservadorImportacion& observador);

// The same import from a known path, without the dialog.
ResultadoDesdeFichero ImportarSistemaPrincipal(const QString& ruta, Estado& estado,
                                               VistaBase& vista, ContadoresASCII& contadores,
                                               Plataforma& plataforma,
                                               ObservadorImportacion& observador);

}  // namespace zorvandia
