// Connects the shared key filter to Qt text boxes, for the main window and
// the filter editors alike.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "core/FiltroTeclado.h"

class QLineEdit;

namespace zorvandia {

// Event filter of numeric text boxes: every character key (Backspace, Enter
// and Escape included) goes through FiltrarTecla in `modo`; a swallowed key is
// dropped (with the beep when the filter says so). After each such key, kept
// or not, `trasTecla` runs. Keys that type nothing (arrows, Tab, Delete) and
// keys with Ctrl or Alt pass untouched.
class FiltroTeclasNumericas : public QObject {
    Q_OBJECT
  public:
    FiltroTeclasNumericas(int16_t modo, std::function<void()> pitido,
                          std::function<void()> trasTecla, QObject* parent);
    // Filters the keys of `caja`; in the digits-only modes the box also
    // refuses pasted text that is not all digits. `largoMaximo` > 0 limits
    // what the user types to that many digits; a longer value set by code (a
    // loaded file) is shown and kept whole.
    void Vigilar(QLineEdit* caja, int largoMaximo = 0);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    int16_t modo_;
    std::function<void()> pitido_;
    std::function<void()> trasTecla_;
};

}  // namespace zorvandia
