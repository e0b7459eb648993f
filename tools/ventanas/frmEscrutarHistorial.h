// frmHistorial, "HISTORIAL" / "HISTORY": the checker's back-test result, a
// read-only text (txtHistorial), closed like every tool window by cmdVolver
// only (no close box, Escape does not close it).
#pragma once

#include "widgets/DialogoModal.h"

namespace zorvandia {

class frmHistorial : public DialogoModal {
    Q_OBJECT
  public:
    frmHistorial(int16_t idioma, const QString& texto, QWidget* parent = nullptr);
};

}  // namespace zorvandia
