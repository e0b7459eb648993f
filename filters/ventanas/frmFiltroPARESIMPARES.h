// Editor of filter 4, odd and even: six check boxes, row i for i even and
// 5 - i odd numbers, each written to ParesActivos[i] as soon as it changes.
// The boxes start ticked, so loading a flag at 0 is a change: opening the
// window with any flag at 0 switches the filter on.
#pragma once

#include <array>

#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class frmFiltroPARESIMPARES : public DialogoFiltro {
    Q_OBJECT
  public:
    explicit frmFiltroPARESIMPARES(Estado& estado, QWidget* parent = nullptr);

  private:
    std::array<QCheckBox*, 6> casillas_{};
};

}  // namespace zorvandia
