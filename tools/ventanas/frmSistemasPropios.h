// frmSistemasPropios, "SISTEMAS PROPIOS" / "SYSTEMS": the source system
// loaded from a bet file or the library of systems (its numbers and stars marked yellow, with their
// frequencies), the targets marked red by hand, at random or from a BASE
// file, the optional chosen order (61 boxes) and the outputs: view, save and
// print (print waits for the slip printing window). The window reads its
// controls and shows what SesionSistemasPropios decides; only cmdVolver
// closes it, which empties the source and the translated bets.
#pragma once

#include <functional>
#include <vector>

#include <QLocale>
#include <array>
#include <span>

#include "core/Aleatorio.h"
#include "core/Idioma.h"
#include "tools/SistemasPropiosBiblioteca.h"
#include "tools/SistemasPropiosSesion.h"
#include "widgets/DialogoModal.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zorvandia {

class BarraProgreso;
class RejillaNumeros;

class frmSistemasPropios : public DialogoModal {
    Q_OBJECT
  public:
    frmSistemasPropios(zorvandia::Idioma idioma, Plataforma& plataforma, DialogosFichero& dialogos,
                       QWidget* parent = nullptr);

    const SesionSistemasPropios& Sesion() const { return sesion_; }
    // What cmdImprimir does with the translated bets (7 bytes a bet): the
    // main window opens the slip printing window with them. Without it the
    // button stays disabled.
    using AbrirImpresion = std::function<void(const std::vector<uint8_t>& apuestas)>;
    void FijarImpresion(AbrirImpresion abrir);
    void Sembrar(uint32_t semilla) { aleatorio_.Sembrar(semilla); }

  protected:
    bool AlCerrar() override;

  private:
    // Construction (frmSistemasPropiosControles.cpp).
    void Construir();
    QWidget* CrearPanelOrigen();
    QWidget* CrearPanelDestino();
    QWidget* CrearPanelOrden();
    void Conectar();

    // Behaviour (frmSistemasPropios.cpp).
    void CargarOrigen();
    void CargarBiblioteca();
    // Loads the source through `cargar`, which is given the progress counter;
    // its box shows `nombre` (elided in the middle when long) with `ayuda` as
    // tooltip.
    using Progreso = std::function<void(int32_t)>;
    void CargarCon(const QString& nombre, const QString& ayuda,
                   const std::function<void(const Progreso&)>& cargar);
    void MostrarOrigen();
    void MostrarDestino();
    void PulsarDestino(bool estrella, int i);
    void DestinosAlAzar();
    void DestinosDesdeBase();
    void AlternarElegirOrden();
    void RellenarOrden(bool conOrigenes);
    void CambioOrden(bool estrella, int d, int indice);
    void Guardar();
    void HabilitarControles(bool habilitados);

    Plataforma& plataforma_;
    DialogosFichero& dialogos_;
    QLocale locale_;
    Aleatorio aleatorio_;
    SesionSistemasPropios sesion_;
    bool atenderOrden_ = true;  // box changes are not checked while refilling

    QLineEdit* fichero_ = nullptr;
    QPushButton* desdeFichero_ = nullptr;
    QLineEdit* cargadas_ = nullptr;
    std::vector<SistemaBiblioteca> biblioteca_;
    QComboBox* cboBiblioteca_ = nullptr;
    QPushButton* desdeBiblioteca_ = nullptr;
    RejillaNumeros* numerosOrigen_ = nullptr;
    RejillaNumeros* estrellasOrigen_ = nullptr;
    QLabel* tituloNumerosOrigen_ = nullptr;
    QLabel* tituloEstrellasOrigen_ = nullptr;
    QPlainTextEdit* porcentajesNumeros_ = nullptr;
    QPlainTextEdit* porcentajesEstrellas_ = nullptr;
    AbrirImpresion abrirImpresion_;
    RejillaNumeros* numerosDestino_ = nullptr;
    RejillaNumeros* estrellasDestino_ = nullptr;
    QLabel* tituloNumerosDestino_ = nullptr;
    QLabel* tituloEstrellasDestino_ = nullptr;
    QPushButton* alAzar_ = nullptr;
    QComboBox* cboNumeros_ = nullptr;
    QToolButton* cargarXML_ = nullptr;
    QCheckBox* elegirOrden_ = nullptr;
    std::array<QComboBox*, kMaxNumeros> ordenNumeros_{};
    std::array<QComboBox*, kMaxEstrellas> ordenEstrellas_{};  // the game's first NumEstrellas()
    std::span<QComboBox* const> CajasEstrellas() const {
        return std::span<QComboBox* const>(ordenEstrellas_.data(),
                                           static_cast<size_t>(NumEstrellas()));
    }
    QToolButton* ver_ = nullptr;
    QToolButton* guardar_ = nullptr;
    QToolButton* imprimir_ = nullptr;
    QFrame* espera_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    QPushButton* volver_ = nullptr;
};

}  // namespace zorvandia
