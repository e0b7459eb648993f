// frmGarantiasTOTAL, the modal window of the guarantees tool: the three
// reference sets with their counts, the level list, the grid of cases,
// percentages and "min-max" cells per best result, the summary text, the
// progress panel with its stop button, the tabulated report and the save of
// the bets the final system does not guarantee. Every action is the
// SesionGarantias's; the window shows it. Only cmdVolver closes it (the
// title bar has no close box and Escape does nothing).
#pragma once

#include <array>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DialogosFichero.h"
#include "tools/GarantiasSesion.h"
#include "widgets/DialogoModal.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zorvandia {

class BarraProgreso;

class frmGarantiasTOTAL : public DialogoModal {
    Q_OBJECT
  public:
    // `condicionadas`: the main window's count of filtered bets;
    // `desdeFichero`: its base is an imported ASCII file.
    frmGarantiasTOTAL(const Estado& estado, Plataforma& plataforma, DialogosFichero& dialogos,
                      int64_t condicionadas, bool desdeFichero, QWidget* padre = nullptr);

    const SesionGarantias& Sesion() const { return sesion_; }
    bool Calculando() const { return calculando_; }

  protected:
    // cmdVolver closes the window, except while a calculation runs.
    bool AlCerrar() override { return !calculando_; }

  private:
    void Montar();
    QWidget* MontarRejilla();
    void AjustarColumnas();
    QWidget* MontarProgreso();
    void PonerTextos();
    void ElegirSistema(int indice);
    void ElegirNivel(int indice);
    void Calcular();
    void Ocupado(bool si);
    void Progreso(int porcentaje);
    void MostrarVista();
    void MostrarResumen();
    void PintarTitulos();

    const Estado& estado_;
    Plataforma& plataforma_;
    DialogosFichero& dialogos_;
    SesionGarantias sesion_;
    bool calculando_ = false;
    bool cargando_ = true;

    std::array<QRadioButton*, 3> optTipoGarantias{};
    std::array<QLabel*, 3> lbltitulo{};
    QComboBox* cboTipoGarantias;
    QPushButton* cmdCalcularGarantias;
    QLabel* lblApuestas;
    QLabel* lblPorcentajes;
    QLabel* lblDe;
    std::array<QLabel*, 6> lblApu{};                // by best result b
    std::array<QLabel*, 6> lblPor{};                // by best result b
    std::array<std::array<QLabel*, 6>, 6> lblde{};  // [b][j]
    QPlainTextEdit* txtResumen;
    QLabel* lblTituloApuestas;
    QToolButton* cmdVerInformeTabulado;
    QToolButton* cmdGuardar;
    QComboBox* cboGuardarGarantias;
    QPushButton* cmdVolver;
    QFrame* picVentanaGarantias;
    QLabel* lbltituloProgress;
    BarraProgreso* picFondoProgressBar;
    QToolButton* cmdStop;
};

}  // namespace zorvandia
