// The counts of the main window (picApuestas): the initial, conditioned and
// reduced rows, each "count x star multiplier = total", the summary of the
// marks (lblTipoCombinacion), the buttons that save, print and show the bets
// (with their hover frames BordeApuestas(0..2)) and the "Calcular" label and
// image (frames BordeCalcular and ShapeBorde(0)).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "widgets/Controles.h"

namespace zorvandia {

struct FilaCuentas {
    QLabel* titulo;
    QLineEdit* apuestas;
    QLabel* multiplicador;
    QLineEdit* total;
};

class PanelRecuentos : public QFrame {
  public:
    explicit PanelRecuentos(QWidget* padre);

    FilaCuentas iniciales, condicionadas, reducidas;
    QPushButton* cmdOptimizar;  // beside the reduced count
    QLabel* lblTipoCombinacion;
    QToolButton* cmdGuardarReduccion;
    QToolButton* cmdImprimirInformeApuestas;
    QToolButton* cmdVerenBlocdeNotas;
    std::array<MarcoResalte*, 3> BordeApuestas{};
    EtiquetaPulsable* lblCalcular;
    QToolButton* imgCalcular;
    MarcoResalte* BordeCalcular;
    MarcoResalte* marcoImgCalcular;  // ShapeBorde(0)

  private:
    FilaCuentas CrearFila(const QString& sufijo, const QString& sufijoAux);
};

}  // namespace zorvandia
