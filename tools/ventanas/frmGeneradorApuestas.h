// The random bet generator window frmGeneradorApuestas: its own grid of
// numbers and stars, the count of bets to draw, the progress bar, and the
// generated system shown in the window, which can be saved as a bet file or
// sent to the main window as its imported system.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <vector>

#include "core/Estado.h"
#include "tools/Generador.h"
#include "widgets/DialogoModal.h"
#include "widgets/RejillaNumeros.h"

namespace zorvandia {

class BarraProgreso;

class frmGeneradorApuestas : public DialogoModal {
    Q_OBJECT
  public:
    // `enviar` hands the generated bets to the main window (its "Desde
    // fichero" import); true when the main window took them.
    using Envio = std::function<bool(const std::vector<uint8_t>&)>;
    frmGeneradorApuestas(Estado& estado, Plataforma& plataforma, Envio enviar,
                         QWidget* parent = nullptr);

    void Generar();
    void AlAzar();
    void Guardar();
    void Enviar();
    const std::vector<uint8_t>& Generadas() const { return generadas_; }

  private:
    QWidget* CrearRejillas();
    void Refrescar();
    void Ocupado(bool ocupado);

    Estado& estado_;
    Plataforma& plataforma_;
    Envio enviar_;
    std::vector<uint8_t> generadas_;
    RejillaNumeros* numeros_ = nullptr;
    RejillaNumeros* estrellas_ = nullptr;
    QLabel* lblTipoCombinacion_ = nullptr;
    QLabel* lblApuestasIniciales_ = nullptr;
    QToolButton* imgININumeros_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QComboBox* cboNumeros_ = nullptr;
    QLineEdit* txtApuestas_ = nullptr;
    QPushButton* cmdGenerar_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QPushButton* cmdGuardarApuestas_ = nullptr;
    QPushButton* cmdCopiar_ = nullptr;  // the generated bets to the clipboard
    QPushButton* cmdEnviarPrincipal_ = nullptr;
    QPlainTextEdit* txtApuestasGeneradas_ = nullptr;
    BarraProgreso* barra_ = nullptr;
};

}  // namespace zorvandia
