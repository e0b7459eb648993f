// The optimizer of the reduced system ("Optimizar" / "Optimize" beside the
// reduced count): available while a reduced system from zero under a
// guarantee other than "5 (n)" is on view; opens frmOptimizar, and a smaller
// system found there becomes the reduced count.
#pragma once

#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorOptimizador : private ControladorForm1 {
  public:
    using ControladorForm1::ControladorForm1;

    // Whether cmdOptimizar is enabled for what the window shows.
    bool Disponible() const;
    // cmdOptimizar.
    void Abrir();
};

}  // namespace zorvandia
