// Editor of filter 9, positions: five number grids, one per ball (the p-th
// smallest number of a bet), holding the numbers allowed there. Only the
// numbers marked on the main window are enabled; opening drops from the
// settings the numbers that are not. Every click is stored at once in
// Posiciones[p] and switches the filter on; clearing a ball with its image
// does not. There is no closing validation.
#pragma once

#include <array>
#include <bitset>

#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class RejillaNumeros;

class frmFiltroPOSICIONES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroPOSICIONES(Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                        QWidget* parent = nullptr);

    // Grid of ball p (1..5).
    RejillaNumeros* Rejilla(int p) const { return rejillas_.at(static_cast<size_t>(p - 1)); }

  private:
    void Cargar(const std::bitset<kMaxNumeros>& marcados);
    void Pulsar(int p, int i);
    void Limpiar(int p);
    void Guardar(int p);

    std::array<RejillaNumeros*, 5> rejillas_{};
};

}  // namespace zorvandia
