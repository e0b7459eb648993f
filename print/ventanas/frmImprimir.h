// The print window frmImprimir ("PANEL DE IMPRESION" / "PANEL PRINT"):
// prints a list of bets as slips on a system printer or to a PDF file, the
// summary page or the calibration page of the chosen slip model (the built-in
// ones and the user's), with a preview of the slips beside the options.
// Opened modally by the main window (origin 0), the checker (1) and own
// systems (2) with the bets to print; its logic is LogicaImprimir.
#pragma once

#include <memory>
#include <vector>

#include "core/Idioma.h"
#include "core/Plataforma.h"
#include "print/DestinosImpresion.h"
#include "print/LogicaImprimir.h"
#include "widgets/DialogoModal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zorvandia {
class PanelVistaPrevia;
}

namespace zorvandia {

class frmImprimir : public DialogoModal {
    Q_OBJECT
  public:
    // `config`: the program-wide print settings, changed by each print and
    // saved when the window closes with cmdVolver.
    frmImprimir(ConfiguracionImpresion& config, const EntradaImprimir& entrada,
                zorvandia::Idioma idioma, Plataforma& plataforma, QWidget* parent = nullptr);
    ~frmImprimir() override;

    // Who opened the window and how many bets it prints.
    int publicFormOrigen() const { return entrada_.origen; }
    int64_t publicApuestasImprimir() const { return entrada_.apuestasImprimir; }

    // The device of each job; by default a QPrinter on the printer chosen in
    // cboNombreImpresora, or a PDF file asked for when the PDF destination is
    // chosen. Tests print to their own PDF writers with it.
    void FijarProveedor(ProveedorDispositivo proveedor) { proveedor_ = std::move(proveedor); }
    // Lists the user's slip models of `carpeta` (by default the folder
    // "modelos" of the program's folder) after the built-in ones, the first
    // one chosen; a refused file is named with its fault in one message.
    void FijarCarpetaModelos(const QString& carpeta);
    // Where cmdVolver writes the settings (config_imp.txt in the program's folder).
    void FijarRutaConfiguracion(const QString& ruta) { rutaConfiguracion_ = ruta; }

  protected:
    // cmdVolver: margins validated, settings kept and written.
    bool AlCerrar() override;

  private:
    void CrearControles();
    QWidget* CrearPanelOpciones();
    QWidget* CrearPanelBoletos();
    QWidget* CrearBotones();
    void PonerTextos();
    void LlenarImpresoras();
    void ConectarVistaPrevia();
    void ActualizarVistaPrevia();
    void CambiarModelo(int indice);
    void CambiarApuestasPorBoleto(int indice);
    void CambiarOpcion(int opcion);
    ValoresImprimir LeerValores() const;
    void MostrarMargenes(const ValoresImprimir& v);
    void EnfocarRechazo(const RechazoTramo& rechazo);
    std::unique_ptr<QPagedPaintDevice> ImpresoraElegida(QString& error) const;
    // Where a job of `que` goes: the test's device, the chosen printer, or a
    // PDF file asked for under NombrePdf.
    DestinoImpresion Destino(Impreso que);
    void Imprimir();
    void ImprimirSiguiente();
    void ImprimirResumen();
    void ImprimirCalibracion();
    void LlenarModelos(const QString& carpeta);

    EntradaImprimir entrada_;
    zorvandia::Idioma idioma_;
    Plataforma& plataforma_;
    LogicaImprimir logica_;
    ProveedorDispositivo proveedor_;  // set by tests; else the chosen destination
    QString rutaConfiguracion_;
    std::vector<ModeloImpreso> modelos_;  // the entries of cboTipoBoleto

    QComboBox *cboNombreImpresora_, *cboTipoBoleto_, *cboTipoPapel_, *cboApuestasPorBoleto_,
        *cboOrientacion_;
    QLabel *lblColorBoleto_, *lblBoletos_, *lblPrecio_;
    QLineEdit *txtAnchura_, *txtAltura_, *txtPriBoleto_, *txtUltBoleto_, *txtNBoleto_,
        *txtNombreQuinielaBase_;
    QCheckBox *chkCabeceraBoleto_, *chkCodigoBarras_, *chkImprimirEstrellas_;
    QRadioButton* optImBoletos_[3];
    QWidget *picIntervalo_, *picNBoleto_;
    QPushButton* cmdImprimirBoletoSiguiente_;
    DestinosImpresion destinos_;
    PanelVistaPrevia* vistaPrevia_ = nullptr;
};

}  // namespace zorvandia
