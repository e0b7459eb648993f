// frmAutor, the author window: the author's picture and a back image that
// lights up while the pointer is over it and closes the window when clicked.
// No title-bar buttons; only the back image closes it.
#pragma once

#include <QPixmap>

#include "core/Idioma.h"
#include "widgets/DialogoModal.h"

class QLabel;

namespace zorvandia {

class EtiquetaPulsable;

class frmAutor : public DialogoModal {
    Q_OBJECT
  public:
    explicit frmAutor(zorvandia::Idioma idioma, QWidget* padre = nullptr);
    // The back image's signals are cut first: its focus and hide, while the
    // children are deleted, must not reach members already gone.
    ~frmAutor() override;

    // Whether the back image shows its highlighted picture.
    bool VolverResaltado() const { return resaltado_; }

  protected:
    void mouseMoveEvent(QMouseEvent* evento) override;

  private:
    void Resaltar(bool resaltado);

    EtiquetaPulsable* cmdVolver0_ = nullptr;
    QLabel* cmdVolver1_ = nullptr;  // hidden: holds the highlighted picture
    QPixmap normal_;
    bool resaltado_ = false;
};

}  // namespace zorvandia
