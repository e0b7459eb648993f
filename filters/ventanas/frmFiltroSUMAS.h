// Editor of filter 6, sums: six alternative intervals, each a minimum box
// txtSumaMinima(j) and a maximum box txtSumaMaxima(j) (at most 3 digits). Every
// key typed in a box goes through the digits-only key filter and switches the
// filter on, kept or not. The boxes reach SumaMinima / SumaMaxima only when
// the window closes and all six intervals pass the validation; a failure
// shows its message and keeps the window open with nothing stored.
#pragma once

#include <array>

#include "core/Plataforma.h"
#include "filters/ValidacionFiltros.h"
#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class frmFiltroSUMAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroSUMAS(Estado& estado, Plataforma& plataforma, QWidget* parent = nullptr);

  protected:
    bool AlCerrar() override;

  private:
    Plataforma& plataforma_;
    std::array<QLineEdit*, kIntervalosSuma> minimos_{};
    std::array<QLineEdit*, kIntervalosSuma> maximos_{};
};

}  // namespace zorvandia
