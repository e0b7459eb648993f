// DialogoModal, the base of the program's modal windows: size from its layout, the
// "&Volver" / "&Back" button, the closing protocol (the window's own closing
// step runs on cmdVolver and on the title-bar close; windows without a close
// box refuse the latter; Escape presses cmdVolver while it is enabled, or acts
// as the title-bar close in a window without it), the window's language and
// an injectable beep.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/Idioma.h"

class QLayout;
class QPushButton;

namespace zorvandia {

class DialogoModal : public QDialog {
    Q_OBJECT
  public:
    DialogoModal(zorvandia::Idioma idioma, QWidget* parent);

    // Replaces the beep of refused keys (tests count beeps with it).
    void FijarPitido(std::function<void()> pitido) { pitido_ = std::move(pitido); }
    void Pitar();

    // cmdVolver: runs the closing step and closes when it passes.
    bool Volver();

  protected:
    // The window's closing step (validation and storing). False keeps it open.
    virtual bool AlCerrar() { return true; }

    zorvandia::Idioma Idioma() const { return idioma_; }
    // Builds cmdVolver, "&Volver" / "&Back", wired to Volver(); Escape presses it.
    QPushButton* CrearBotonVolver();
    // No close button; closing from the title bar is refused.
    void QuitarCierre();
    // Installs the layout (not yet on a widget) and sizes the window from it
    // when first shown (TamanosVentanas); the grids inside take the window's
    // language.
    void Montar(QLayout* disposicion);

    void closeEvent(QCloseEvent* evento) override;
    // On every show, once the window has its size, Tab takes the reading
    // order (OrdenTabulacion.h) and the image buttons their accessible texts.
    bool event(QEvent* evento) override;
    // Escape: presses cmdVolver when the window has one and it is enabled;
    // without it, closes as the title-bar button does.
    void reject() override;

  private:
    zorvandia::Idioma idioma_;
    bool cierreDesdeTitulo_ = true;
    QPointer<QPushButton> botonVolver_;
    std::function<void()> pitido_;
};

}  // namespace zorvandia
