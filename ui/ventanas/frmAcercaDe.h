// frmAcercaDe, the about box: the program's name and version, the date and the
// link to the vendor's site over a field of stars drifting to the right. A
// timer advances the field while the window is shown; closing (the title-bar
// button or Escape) stops it at once.
#pragma once

#include <QTimer>
#include <memory>

#include "core/Aleatorio.h"
#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "ui/AcercaDe.h"
#include "widgets/DialogoModal.h"

namespace zorvandia {

class frmAcercaDe : public DialogoModal {
    Q_OBJECT
  public:
    frmAcercaDe(zorvandia::Idioma idioma, Plataforma& plataforma, QWidget* padre = nullptr);

    // For tests: the field, whether it moves, and how many times it was drawn.
    const CampoEstrellas& Campo() const { return *campo_; }
    bool Animando() const { return reloj_.isActive(); }
    int64_t Dibujos() const { return dibujos_; }

    static constexpr int kIntervaloMs = 15;

  protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void done(int resultado) override;

  private:
    Plataforma& plataforma_;
    Aleatorio aleatorio_;
    std::unique_ptr<CampoEstrellas> campo_;
    QTimer reloj_;
    int64_t dibujos_ = 0;
};

}  // namespace zorvandia
