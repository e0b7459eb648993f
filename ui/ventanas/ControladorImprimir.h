// Printing from the main window: the final bets on slips (imgImprimir,
// menuImprimirCombinacion) and as the printed detailed report
// (cmdImprimirInformeApuestas), and the same for the checker's and the own
// systems' bets. Holds the print settings of the whole run, read when the
// window is built.
#pragma once

#include <cstdint>
#include <vector>

#include "print/ConfiguracionImpresion.h"
#include "print/ventanas/DialogoInforme.h"
#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorImprimir : private ControladorForm1 {
  public:
    ControladorImprimir(VistaForm1& vista, const EntornoForm1& entorno);

    // How the detailed reports choose their printer (the standard print dialog).
    void FijarElegirImpresora(ElegirImpresora elegir) { elegirImpresora_ = std::move(elegir); }

    // The final system on slips; refused with Msj::SinApuestasGeneradas without reduced bets.
    void ImprimirFinales();
    // The detailed report of the final system; refused likewise.
    void InformeFinales();
    // `apuestas` (rows of 7) on slips, for the window `padre` of that origin.
    void ImprimirApuestas(int origen, const std::vector<uint8_t>& apuestas, QWidget* padre);
    // The checker's bets on slips and as its detailed report with `resumen`;
    // refused with Msj::SinApuestasGeneradas when it has none.
    void ImprimirEscrutadas(QWidget* padre);
    void InformeEscrutadas(const QString& resumen, QWidget* padre);

  private:
    ConfiguracionImpresion configuracion_;
    ElegirImpresora elegirImpresora_ = DialogoImpresionEstandar;
};

}  // namespace zorvandia
