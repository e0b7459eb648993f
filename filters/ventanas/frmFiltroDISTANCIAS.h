// The distances filter editor (filter 2): minimum and maximum of the four
// distances between consecutive numbers of a bet and of the general distance,
// the ordered-distances option, and the width of each consecutive interval.
// Nothing is written while it is open; closing (by cmdVolver or the title bar)
// validates and stores, or shows the message and stays open.
#pragma once

#include <array>

#include "core/Plataforma.h"
#include "filters/ValidacionDistancias.h"
#include "filters/ventanas/DialogoFiltro.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zorvandia {

class frmFiltroDISTANCIAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroDISTANCIAS(Estado& estado, Plataforma& plataforma, QWidget* parent = nullptr);

    // Boxes and width labels by pair (0..4: 1-2, 2-3, 3-4, 4-5, 1-5).
    QLineEdit* CajaMinimo(int par) const { return minimos_.at(static_cast<size_t>(par)); }
    QLineEdit* CajaMaximo(int par) const { return maximos_.at(static_cast<size_t>(par)); }
    QLabel* Diferencia(int par) const { return diferencias_.at(static_cast<size_t>(par)); }

  protected:
    bool AlCerrar() override;
    // Leaving a box of a consecutive pair refreshes that pair's width.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Cargar();
    void ActualizarDiferencia(int par);

    Plataforma& plataforma_;
    std::array<QLineEdit*, kNumParesDistancia> minimos_{};
    std::array<QLineEdit*, kNumParesDistancia> maximos_{};
    std::array<QLabel*, kNumAnchosDistancia> diferencias_{};
    QCheckBox* ordenadas_ = nullptr;
};

}  // namespace zorvandia
