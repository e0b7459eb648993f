// Connects the shared key filter to a Qt text box: every key that types a
// character (Backspace, Enter and Escape included) is passed through
// FiltrarTecla; a swallowed key never reaches the box, with a beep when the
// filter says so. Keys that type nothing (arrows, Delete) pass untouched.
#pragma once

#include <QObject>
#include <cstdint>

#include "core/FiltroTeclado.h"

class QLineEdit;

namespace zorvandia {

class FiltroTecladoQt : public QObject {
  public:
    FiltroTecladoQt(int16_t modo, QLineEdit* caja);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    int16_t modo_;
};

// Installs the filter of the given mode on the box (owned by the box).
void InstalarFiltroTeclado(QLineEdit* caja, int16_t modo);

}  // namespace zorvandia
