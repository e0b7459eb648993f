// The origin of the system and the files of the main window: the options
// "Desde cero ..." / "Desde fichero" (picOptionButton), the imported ASCII
// file with its button (shown only with the origin from file), and the BASE
// file box with its open and save buttons.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>

namespace zorvandia {

class PanelOrigen : public QWidget {
  public:
    explicit PanelOrigen(QWidget* padre);

    QFrame* picOptionButton;
    std::array<QRadioButton*, 2> optBase{};
    QLabel* lblTitDesdeCero;
    QLabel* lblTitDesdeFichero;
    QLabel* lblTitFichero;
    QLineEdit* txtFicheroASCII;
    QPushButton* cmdDesdeFichero;
    QLineEdit* txtFicheroBASE;
    QToolButton* cmdAbrirBASE;
    QToolButton* cmdGuardarBASE;
};

}  // namespace zorvandia
