// frmAlgebra, "ALGEBRA DE COMBINACIONES" / "ALGEBRA": two systems loaded from
// bet files, the operation, order and star rule, the result box and its save.
// The window reads its controls and shows what SesionAlgebra decides; it has
// no close box, only cmdVolver closes it, and closing empties both systems
// and the result.
#pragma once

#include <QLocale>
#include <array>

#include "core/Aleatorio.h"
#include "core/Idioma.h"
#include "tools/AlgebraSesion.h"
#include "widgets/DialogoModal.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zorvandia {

class BarraProgreso;
class CajaElidida;
class RejillaNumeros;

class frmAlgebra : public DialogoModal {
    Q_OBJECT
  public:
    frmAlgebra(zorvandia::Idioma idioma, Plataforma& plataforma, DialogosFichero& dialogos,
               QWidget* parent = nullptr);

    const SesionAlgebra& Sesion() const { return sesion_; }
    // The seed of the random stars (tests make them repeatable).
    void Sembrar(uint32_t semilla) { aleatorio_.Sembrar(semilla); }

  protected:
    bool AlCerrar() override;

  private:
    // One input panel (system 1 or 2).
    struct PanelSistema {
        QLabel* titulo = nullptr;
        QLineEdit* cargadas = nullptr;  // txtApuCargadas(i)
        QPushButton* desdeFichero = nullptr;
        CajaElidida* fichero = nullptr;
        QCheckBox* cargarEstrellas = nullptr;
        QToolButton* limpiar = nullptr;  // imgINICombinacion(i)
        RejillaNumeros* numeros = nullptr;
        RejillaNumeros* estrellas = nullptr;
        QLabel* tituloNumeros = nullptr;
        QLabel* tituloEstrellas = nullptr;
    };

    // Construction (frmAlgebraControles.cpp).
    void Construir();
    QWidget* CrearPanelSistema(int i);
    QWidget* CrearPanelOperaciones();
    void Conectar();

    // Behaviour (frmAlgebra.cpp).
    void CargarSistema(int i);
    void LimpiarSistema(int i);
    void MostrarSistema(int i);
    void Calcular();
    void Guardar();
    void MostrarResultado();
    void HabilitarControles(bool habilitados);

    Plataforma& plataforma_;
    DialogosFichero& dialogos_;
    QLocale locale_;
    Aleatorio aleatorio_;
    SesionAlgebra sesion_;

    std::array<PanelSistema, 2> paneles_{};
    std::array<QRadioButton*, 5> operaciones_{};
    QComboBox* ordenacion_ = nullptr;
    QComboBox* tipoEstrellas_ = nullptr;
    RejillaNumeros* estrellasResultado_ = nullptr;
    QPlainTextEdit* resultados_ = nullptr;
    QLabel* calculando_ = nullptr;
    QFrame* espera_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    QPushButton* calcular_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QPushButton* copiar_ = nullptr;  // the result's bet lines to the clipboard
    QPushButton* volver_ = nullptr;
};

}  // namespace zorvandia
