// Editor of filter 7, last digits: the ten count sets TerminadosEn[0..9]
// (picked with the hit picker over 0..5, stored at once), the figures of the
// bet over the last digits and the bounds of the sum of the five last digits
// (two-digit boxes, digits-only key filter, every key switches the filter on).
// Figures and bounds are stored, in that order, only when the closing
// validation passes.
#pragma once

#include "core/Plataforma.h"
#include "filters/ventanas/DialogoFiltro.h"

namespace zorvandia {

class FiltroTeclasNumericas;

class frmFiltroTERMINACIONES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroTERMINACIONES(Estado& estado, Plataforma& plataforma, QWidget* parent = nullptr);

  protected:
    bool AlCerrar() override;

  private:
    QLineEdit* CrearCajaSuma(const QString& nombre, int valor, const QString& ayuda);

    Plataforma& plataforma_;
    PanelFiguras* figuras_ = nullptr;
    FiltroTeclasNumericas* teclas_ = nullptr;
    QLineEdit* minimo_ = nullptr;
    QLineEdit* maximo_ = nullptr;
};

}  // namespace zorvandia
