// Help from the main window: the manual, the web site, the version check,
// the about box and the author window, in the program's language.
#pragma once

#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorAyuda : private ControladorForm1 {
  public:
    using ControladorForm1::ControladorForm1;

    void AbrirManual();       // imgAyuda, menuManual
    void AbrirWeb();          // menuWeb
    void ComprobarVersion();  // menuComprobarVersion
    void AcercaDe();          // menuAcercade
    void Autor();             // Alt + right button on cmdAlazar
};

}  // namespace zorvandia
