// The reduction options of the main window (picOpcionesReduccion): the
// guarantee, number of bets or percentage, cycles, random mode and the star
// mode. txtPorcentaje and txtNColumnas take digits only.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace zorvandia {

class PanelOpciones : public QFrame {
  public:
    explicit PanelOpciones(QWidget* padre);

    QLabel* lblTitOpcionesReduccion;
    QLabel* lblTitTipo;
    QComboBox* cboTipoReduccion;
    std::array<QRadioButton*, 2> optTipo{};
    QLabel* lblTitNApuestas;
    QLineEdit* txtNColumnas;
    QLineEdit* txtPorcentaje;
    QPushButton* cmdPorcentaje;
    QCheckBox* chkActivarCiclos;
    QLabel* lblTitActivarCiclos;
    QCheckBox* chkAleatorio;
    QLabel* lblTitAleatorio;
    QLabel* lblTitEstrellasReduccion;
    QComboBox* cboTipoReduccionEstrellas;
};

}  // namespace zorvandia
