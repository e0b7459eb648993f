// The main window's "please wait" panel picVentanaEspera: a title
// lbltituloProgress and a bar, over the window's contents while a long action
// runs; its timer Timer1 (5 ms) gives the title a random colour on every tick.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "core/Aleatorio.h"
#include "widgets/BarraProgreso.h"

namespace zorvandia {

class PanelEspera : public QFrame {
  public:
    explicit PanelEspera(QWidget* padre);

    // Shows the panel with a title (bar hidden unless asked) and starts Timer1;
    // Ocultar stops the timer and hides the panel.
    void Mostrar(const QString& titulo, bool conBarra = false);
    void Ocultar();
    void FijarTitulo(const QString& titulo) { lbltituloProgress->setText(titulo); }

    QLabel* lbltituloProgress;
    BarraProgreso* picFondoProgressBar;
    QTimer* Timer1;

  private:
    void CambiarColor();
    Aleatorio aleatorio_;
};

}  // namespace zorvandia
