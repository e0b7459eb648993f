// frmComprobarVersion: asks the vendor's site whether a newer version exists
// and shows the state (coloured) and the news. The check itself is
// ComprobarVersion (ui/ComprobarVersion.h); the window waits for it with its
// input blocked and "Comprobando ..." shown.
#pragma once

#include "core/Idioma.h"
#include "ui/DescargaVersion.h"
#include "widgets/DialogoModal.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zorvandia {

class frmComprobarVersion : public DialogoModal {
    Q_OBJECT
  public:
    explicit frmComprobarVersion(zorvandia::Idioma idioma, QWidget* padre = nullptr);

    // The limits of the request (tests shorten the time limit).
    void FijarLimites(const LimitesDescarga& limites) { limites_ = limites; }
    // cmdComprobar: runs the check and shows its result.
    void Comprobar();

  protected:
    // Closing is refused while a check runs (its answer would land in a closed window).
    bool AlCerrar() override { return !comprobando_; }

  private:
    void Construir();
    void AplicarTextos();

    LimitesDescarga limites_;
    bool comprobando_ = false;
    QLabel* lblVersion_ = nullptr;
    QLineEdit* txtVersion_ = nullptr;
    QLabel* lblEstado_ = nullptr;
    QPlainTextEdit* txtEstado_ = nullptr;
    QLabel* lblNovedades_ = nullptr;
    QPlainTextEdit* txtNovedades_ = nullptr;
    QPushButton* cmdComprobar_ = nullptr;
    QLabel* lblComprobando_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

}  // namespace zorvandia
