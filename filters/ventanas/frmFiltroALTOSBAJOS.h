// Editor of filter 0, low and high numbers: the count sets Bajos (01 to 24)
// and Altos (25 to 50), each picked with the hit picker over 0..5 and stored
// at once. Nothing is stored on closing.
#pragma once

#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class frmFiltroALTOSBAJOS : public DialogoFiltro {
    Q_OBJECT
  public:
    explicit frmFiltroALTOSBAJOS(Estado& estado, QWidget* parent = nullptr);
};

}  // namespace zorvandia
