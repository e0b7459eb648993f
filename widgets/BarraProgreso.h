// A progress bar as the windows draw it: a frame picFondoProgressBar whose
// filled label lblProgressBar takes p % of its width (the layout shares the
// width between the label and the empty rest in the ratio p : 100 - p).
#pragma once

#include <QFrame>
#include <QLabel>

class QHBoxLayout;

namespace zorvandia {

class BarraProgreso : public QFrame {
  public:
    explicit BarraProgreso(QWidget* padre);

    void FijarPorcentaje(int porcentaje);  // clamped to 0..100
    int Porcentaje() const { return porcentaje_; }
    QLabel* Relleno() const { return relleno_; }

  private:
    QHBoxLayout* capa_;
    QLabel* relleno_;
    int porcentaje_ = -1;
};

}  // namespace zorvandia
