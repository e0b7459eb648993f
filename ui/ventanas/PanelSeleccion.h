// The selection area of the main window: the 50 numbers (9 rows x 6 columns,
// filled by columns) with their row and column toggles, "all", "none" and the
// random pick; the 11 stars with their own "all", "none" and random pick.
// The panel only builds the controls; Form1 decides what a click does.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "widgets/RejillaNumeros.h"

namespace zorvandia {

class PanelSeleccion : public QWidget {
  public:
    explicit PanelSeleccion(QWidget* padre);

    QLabel* lblTitNumeros;
    RejillaNumeros* numeros;
    RejillaNumeros* estrellas;
    std::array<QToolButton*, 9> imgINIFila{};
    std::array<QToolButton*, 6> imgINIColumna{};
    QToolButton* imgALLNumeros;
    QToolButton* imgININumeros;
    QPushButton* cmdAlazar;
    QComboBox* cboNumeros;
    QToolButton* imgALLEstrellas;
    QToolButton* imgINIEstrellas;
    QPushButton* cmdAlazarEstrellas;
    QComboBox* cboEstrellas;

  private:
    QWidget* CrearNumeros();
    QWidget* CrearEstrellas();
};

}  // namespace zorvandia
