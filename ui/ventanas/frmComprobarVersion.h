// frmComprobarVersion: asks the vendor's site whether a newer version exists
// and shows the state (coloured) and the news. The check itself is
// ComprobarVersion (ui/ComprobarVersion.h); the window waits for it with its
// input blocked and "Comprobando ..." shown.
#pragma once

#include <QDialog>

#include "ui/DescargaVersion.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zorvandia {

class frmComprobarVersion : public QDialog {
    Q_OBJECT
  public:
    explicit frmComprobarVersion(int16_t idioma, QWidget* padre = nullptr);

    // The limits of the request (tests shorten the time limit).
    void FijarLimites(const LimitesDescarga& limites) { limites_ = limites; }
    // cmdComprobar: runs the check and shows its result.
    void Comprobar();

  protected:
    // Refused while a check runs (its answer would land in a closed window).
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

  private:
    void Montar();
    void AplicarTextos();

    int16_t idioma_;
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
