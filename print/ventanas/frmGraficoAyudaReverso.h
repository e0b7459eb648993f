// The help picture window frmGraficoAyudaReverso: the back of a slip on the
// page, with the two print margins marked, and a button that closes it.
#pragma once

#include <QDialog>
#include <cstdint>

#include "core/Idioma.h"

namespace zorvandia {

class frmGraficoAyudaReverso : public QDialog {
    Q_OBJECT
  public:
    explicit frmGraficoAyudaReverso(Idioma idioma, QWidget* parent = nullptr);
};

}  // namespace zorvandia
