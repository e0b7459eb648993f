// Editor of filter 1, tens: the five count sets Decena0109 .. Decena4050
// (picked with the hit picker over 0..5, stored at once) and the figures of
// the bet over the tens, stored in FigurasDecenas when the window closes.
#pragma once

#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class frmFiltroDECENAS : public DialogoFiltro {
    Q_OBJECT
  public:
    explicit frmFiltroDECENAS(Estado& estado, QWidget* parent = nullptr);

  protected:
    bool AlCerrar() override;

  private:
    PanelFiguras* figuras_ = nullptr;
};

}  // namespace zorvandia
