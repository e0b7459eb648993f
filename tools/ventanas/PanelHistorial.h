// The history window's draw-by-draw part: a table of every draw (date,
// combination, best prize, prizes) with a button that saves it as CSV, and a
// chart of the winning draws over time. The rows come from FilasHistorial.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "tools/HistorialFilas.h"

namespace zorvandia {

class ModeloHistorial;

class PanelHistorial : public QWidget {
    Q_OBJECT
  public:
    PanelHistorial(std::vector<FilaHistorial> filas, Idioma idioma, Plataforma& plataforma,
                   QWidget* padre);

    const std::vector<FilaHistorial>& Filas() const;

  private:
    ModeloHistorial* modelo_ = nullptr;
    Idioma idioma_;
    Plataforma& plataforma_;
};

}  // namespace zorvandia
