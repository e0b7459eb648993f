// frmHistorial, "HISTORIAL" / "HISTORY": the checker's back-test result, a
// read-only text (txtHistorial), closed like every tool window by cmdVolver
// only (no close box, Escape does not close it). A side panel may be added
// beside the text.
#pragma once

#include "core/Idioma.h"
#include "widgets/DialogoModal.h"

class QHBoxLayout;

namespace zorvandia {

class frmHistorial : public DialogoModal {
    Q_OBJECT
  public:
    frmHistorial(zorvandia::Idioma idioma, const QString& texto, QWidget* parent = nullptr);

    // Puts `panel` (the draw-by-draw table and chart) beside the text.
    void AnadirLateral(QWidget* panel);

  private:
    QHBoxLayout* fila_ = nullptr;
};

}  // namespace zorvandia
