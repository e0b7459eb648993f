// The checker window frmEscrutar: the winning combination on its own grid,
// the check set (the final system or a bet file), the summary of prizes, the
// bet view paged five at a time, and the back-test against a file of past
// draws ("Historial"). The steps themselves are SesionEscrutar's; the window
// reads the grid, calls them, and shows the results.
#pragma once

#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "core/Estado.h"
#include "files/DialogosFichero.h"
#include "tools/EscrutarSesion.h"
#include "widgets/CajaElidida.h"
#include "widgets/DialogoModal.h"
#include "widgets/RejillaNumeros.h"

namespace zorvandia {

class PanelBoletos;

class frmEscrutar : public DialogoModal {
    Q_OBJECT
  public:
    // `apuestasATRATAR`: the final system's bet lines, 0 without one;
    // `estrellasPrincipal`: the stars marked on the main window.
    frmEscrutar(Estado& estado, Plataforma& plataforma, DialogosFichero& dialogos,
                int32_t apuestasATRATAR, const MarcasEstrellas& estrellasPrincipal,
                QWidget* parent = nullptr);

    SesionEscrutar& Sesion() { return sesion_; }

    // What the print buttons do, given by the main window: `boletos` prints
    // the checked bets (Estado::ApuestasEscrutar) on slips, `informe` prints
    // the detailed report with the prize summary shown. Without them both
    // buttons stay disabled.
    void FijarImpresion(std::function<void()> boletos,
                        std::function<void(const QString& resumen)> informe);

    // The window's actions, as its controls run them.
    void Escrutar();
    void AlAzar();
    void LimpiarNumeros();
    void DesdeFichero();
    void CambiarModo(bool actual);
    void IrABoleto();
    void VerHistorial();

  protected:
    void showEvent(QShowEvent* evento) override;
    bool AlCerrar() override;

  private:
    void Construir();
    QWidget* CrearRejillas();
    QWidget* CrearOrigen();
    void Conectar();
    void Activar();
    void PintarRejillas();
    void MostrarBoleto(int32_t k);
    void Ocupado(bool ocupado);
    void MostrarCuentas();

    Estado& estado_;
    Plataforma& plataforma_;
    DialogosFichero& dialogos_;
    SesionEscrutar sesion_;
    MarcasEstrellas estrellasPrincipal_;
    int32_t apuestasATRATAR_;
    bool activado_ = false;

    RejillaNumeros* numeros_ = nullptr;
    RejillaNumeros* estrellas_ = nullptr;
    PanelBoletos* boletos_ = nullptr;
    std::array<QRadioButton*, 2> optModo_{};
    QLineEdit* txtApuCombinacionActual_ = nullptr;
    QLineEdit* txtApuCombinacionNueva_ = nullptr;
    CajaElidida* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QCheckBox* chkNumeros_ = nullptr;
    QCheckBox* chkEstrellas_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QToolButton* imgININumeros_ = nullptr;
    QPushButton* cmdEscrutar_ = nullptr;
    std::function<void()> imprimirBoletos_;
    std::function<void(const QString&)> imprimirInforme_;
    QPushButton* cmdImprimir_ = nullptr;
    QPushButton* cmdImprimirPDF_ = nullptr;
    QPushButton* cmdHistorial_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QPlainTextEdit* txtPremios_ = nullptr;
    QLabel* lblEscrutando_ = nullptr;
    QTimer* temporizador_ = nullptr;
};

}  // namespace zorvandia
