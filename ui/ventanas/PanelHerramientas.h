// The tool strip of the main window: the tool images (guarantees, checker,
// analysis, own systems, slip printing, random bets), help and the two
// language flags, each tool inside its hover frame ShapeBorde(1..8).
#pragma once

#include <QToolButton>
#include <QWidget>
#include <array>

#include "widgets/Controles.h"

namespace zorvandia {

class PanelHerramientas : public QWidget {
  public:
    explicit PanelHerramientas(QWidget* padre);

    QToolButton* imgGarantias;
    QToolButton* imgEscrutador;
    QToolButton* imgAnalisis;
    QToolButton* imgSistemasPropios;
    QToolButton* imgImprimir;
    QToolButton* cmdGeneradorApuestas;
    QToolButton* imgAyuda;
    QToolButton* imgEspana;
    QToolButton* imgInglaterra;
    // ShapeBorde(1..8); ShapeBorde(0) surrounds imgCalcular in the counts area.
    std::array<MarcoResalte*, 9> ShapeBorde{};

  private:
    QToolButton* Herramienta(const QString& nombre, const QString& icono, int borde);
};

}  // namespace zorvandia
