// The print window's preview panel (picVistaPrevia): the slips the job would
// print, one page at a time, each drawn by the slip renderer over a faint
// outline of the slip model as large as the window's room lets it, with
// buttons to step through the pages.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "print/Boletos.h"
#include "print/TrabajoImpresion.h"

class QLabel;
class QToolButton;

namespace zorvandia {

class PanelVistaPrevia : public QWidget {
    Q_OBJECT
  public:
    // Pixels a twip of the shown slip.
    static constexpr double kPxPorTwip = 0.05;

    PanelVistaPrevia(Idioma idioma, QWidget* padre);

    // Shows the job's slips from the first page, or the page already shown
    // when it still exists.
    void Mostrar(const TrabajoBoletos& trabajo, std::vector<BoletoPlanificado> boletos);
    void IrA(int pagina);

    int Pagina() const { return pagina_; }
    int Paginas() const { return static_cast<int>(boletos_.size()); }
    // The page shown, at kPxPorTwip or less for a slip larger than the
    // built-in ones (a null image when there is no page).
    const QImage& Imagen() const { return imagen_; }

  private:
    void Pintar();

    Idioma idioma_;
    TrabajoBoletos trabajo_;
    std::vector<BoletoPlanificado> boletos_;
    int pagina_ = 0;
    QImage imagen_;
    QWidget* imgVistaPrevia_;  // draws the page as large as the panel lets it
    QLabel* lblPaginaVista_;
    QToolButton *cmdAnterior_, *cmdSiguiente_;
};

}  // namespace zorvandia
