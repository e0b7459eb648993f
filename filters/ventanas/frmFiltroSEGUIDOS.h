// Editor of filter 5, runs of consecutive numbers: the count set
// NumerosSeguidos picked over 1..5 (index 0 can be neither set nor cleared
// here), five fixed examples of the longest run, and the figures of the runs,
// stored in FigurasSeguidos when the window closes.
#pragma once

#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class frmFiltroSEGUIDOS : public DialogoFiltro {
    Q_OBJECT
  public:
    explicit frmFiltroSEGUIDOS(Estado& estado, QWidget* parent = nullptr);

  protected:
    bool AlCerrar() override;

  private:
    PanelFiguras* figuras_ = nullptr;
};

}  // namespace zorvandia
