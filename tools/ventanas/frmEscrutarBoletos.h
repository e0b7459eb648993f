// The checker's bet view: five rows of seven cells lblColumna(0..34), the row
// ordinals lblNuApuesta(0..4), the hits lblAciertosN(0..4) / lblAciertosE(0..4),
// the slip label lblNumeroBoleto, the four navigation buttons and the
// "go to slip" box. It paints a PaginaBoletos; the window decides the page.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "core/Idioma.h"
#include "core/Juego.h"
#include "tools/EscrutarPaginas.h"
#include "tools/ventanas/ControlesHerramientas.h"

namespace zorvandia {

class PanelBoletos : public QWidget {
    Q_OBJECT
  public:
    PanelBoletos(Idioma idioma, QWidget* padre);

    void Mostrar(const PaginaBoletos& pagina, Idioma idioma);
    void Vaciar();  // empty cells, grey hit labels, no navigation

    std::array<QLabel*, 5 * kAnchoApuestaFinal> lblColumna{};  // five rows
    std::array<QLabel*, 5> lblNuApuesta{};
    std::array<QLabel*, 5> lblAciertosN{};
    std::array<QLabel*, 5> lblAciertosE{};
    QLabel* lblNumeroBoleto;
    QLabel* lblIrNumeroBoleto;
    QLineEdit* txtIrBoleto;
    QPushButton* cmdPrimero;
    QPushButton* cmdRetroceder;
    QPushButton* cmdAvanzar;
    QPushButton* cmdUltimo;
};

}  // namespace zorvandia
