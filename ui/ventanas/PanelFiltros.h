// The filter area of the main window: ten rows of switch chkFiltros(i), name
// lblFiltro(i) (opens the editor; bright blue and underlined under the
// pointer) and count lblNumeroELiminadas(i) ("-" or the bets it eliminated),
// then the images that switch every filter off, show the two reports and
// start a new base.
#pragma once

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "core/ConfiguracionFiltros.h"
#include "widgets/Controles.h"

namespace zorvandia {

class PanelFiltros : public QWidget {
  public:
    explicit PanelFiltros(QWidget* padre);

    // The name under the pointer (-1: none) is bright blue and underlined.
    void ResaltarFiltro(int indice);

    QLabel* lblTitFiltros;
    std::array<CasillaFiltro*, kNumFiltros> chkFiltros{};
    std::array<EtiquetaPulsable*, kNumFiltros> lblFiltro{};
    std::array<QLabel*, kNumFiltros> lblNumeroELiminadas{};
    QToolButton* imgDesactivarFiltros;
    QToolButton* cmdVerResumenFiltros;
    QToolButton* cmdVerInformeEliminadas;
    QToolButton* imgINICombinacion;
};

}  // namespace zorvandia
