// Form1, the program's main window: the selection grid, the origin and files,
// the filters, the reduction options, the counts, the tools, the language
// flags, the menus and the wait panel. It reads its widgets, calls the logic
// (LogicaPrincipal, the calculation driver, the file actions) and shows the
// results; the panels build the controls.
#pragma once

#include <QLocale>
#include <QMainWindow>
#include <functional>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "core/Plataforma.h"
#include "engine/Calculo.h"
#include "files/DesdeFichero.h"
#include "files/DialogosFichero.h"
#include "files/ImportarASCII.h"
#include "print/ConfiguracionImpresion.h"
#include "print/ventanas/DialogoInforme.h"
#include "ui/ventanas/MenusForm1.h"

namespace zorvandia {

class PanelSeleccion;
class PanelFiltros;
class PanelOrigen;
class PanelOpciones;
class PanelRecuentos;
class PanelHerramientas;
class PanelEspera;
struct VistaBase;
struct CuentasVista;
class ObservadorImportacionForm1;
class MenuRecientes;

class Form1 : public QMainWindow, private VistaCalculo {
    Q_OBJECT
  public:
    Form1(Estado& estado, Plataforma& plataforma, QWidget* padre = nullptr);
    ~Form1() override;

    // Opens filter editor i (0..9); set by main() once the editors exist.
    void FijarAbridorFiltro(std::function<void(int)> abridor) {
        abridorFiltro_ = std::move(abridor);
    }

    // Operations other windows use.
    void LimpiarNumeros();
    void LimpiarEstrellas();
    void MarcarNumeros();
    void MarcarEstrellas();
    void NuevaBase();
    void ActualizarIniciales();
    void ActualizarTotalesEstrellas();
    void CambiarIdioma(Idioma idioma);
    void Calcular();
    void DeshabilitarControles();
    void HabilitarControles();
    // The wait panel's title (the filter pass names each filter).
    void MostrarTextoProgreso(const QString& texto);
    // Closes without asking (the program's own closing).
    void CerrarSinPreguntar();

    MarcasNumeros MarcasDeNumeros() const;
    MarcasEstrellas MarcasDeEstrellas() const;
    bool DesdeFichero() const;
    // The file dialogs' shared settings, kept for the whole run like the rest
    // of the program state.
    DialogosFichero& Dialogos() { return dialogos_; }
    // The window's settings as the file actions read and write them.
    VistaBase LeerVista() const;
    void MostrarVista(const VistaBase& vista);

    // The print settings of the whole run (read when the window loads).
    ConfiguracionImpresion& AjustesImpresion() { return configuracionImpresion_; }
    // How the detailed report chooses its printer (the standard print dialog).
    void FijarElegirImpresora(ElegirImpresora elegir) { elegirImpresora_ = std::move(elegir); }

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    friend class ObservadorImportacionForm1;

    // Construction (Form1.cpp).
    void Montar();
    void Conectar();
    void ConectarSeleccion();
    void ConectarAcciones();
    void ConectarGarantias();  // Form1Garantias.cpp
    void EstadoInicial();
    void AplicarTextos(Idioma idioma, bool inicial);

    // Selection and origin (Form1Seleccion.cpp).
    void FijarNumeros(const MarcasNumeros& marcas);
    void FijarEstrellas(const MarcasEstrellas& marcas);
    void CambioSeleccion();
    void NumerosAlAzar();
    void EstrellasAlAzar();
    void CambioOrigen(int opcion);
    void AplicarOrigen(bool desdeFichero);
    void PulsarFiltro(int indice);
    void RefrescarFiltros();
    void LimpiarEliminadas();

    // Help: manual, web, version check, about box, author (ventanas/Form1Ayuda.cpp).
    void ConectarAyuda();

    // Files and reports (Form1Ficheros.cpp).
    void ConectarFicheros();

    // Slip printing and the detailed report (Form1Imprimir.cpp).
    void ConectarImprimir();
    void AbrirImprimir();
    void ImprimirInformeApuestas();
    void AbrirBaseXML();
    // Opens a BASE file by `abrir` (a dialog or a recent file) and shows it.
    void AbrirBaseCon(const std::function<bool(VistaBase&)>& abrir);
    void GuardarBaseXML();
    void ImportarDesdeFichero();
    // Runs an import of the main window's system over its view, with the
    // window's progress and refresh (DesdeFicheroPrincipal and the like).
    using Importacion = std::function<ResultadoDesdeFichero(VistaBase&, ObservadorImportacion&)>;
    ResultadoDesdeFichero ImportarConVista(const Importacion& importar);

    // Checker, analysis and random generator (Form1Escrutar.cpp).
    void ConectarEscrutar();
    bool EnviarGeneradas(const std::vector<uint8_t>& apuestas);
    CuentasVista Cuentas() const;
    // The checker's print buttons: its bets on slips, its detailed report.
    void ImprimirEscrutadas(QWidget* padre);
    void InformeEscrutadas(const QString& resumen, QWidget* padre);

    // The algebra and own-systems tools (Form1Algebra.cpp).
    void ConectarAlgebra();

    // The optimizer of the reduced system (Form1Optimizador.cpp).
    void ConectarOptimizador();
    void RefrescarOptimizar();
    void AbrirOptimizador();

    // Around the described window: shortcuts, recent BASE files, the caption
    // with the BASE file, the final bets to the clipboard (Form1Escritorio.cpp).
    void ConectarEscritorio();
    void RefrescarTitulo();
    void MarcarSinGuardar();  // BaseGuardada false, shown in the caption
    void AnotarReciente(const QString& ruta);
    void AbrirBaseReciente(const QString& ruta);

    // Counts and calculation (Form1Calculo.cpp).
    void FijarRecuentos(const Recuentos& r);
    void MostrarTipoCombinacion();
    void MostrarRecuentos();
    void MostrarEliminadas(const EliminadasMostradas& eliminadas);
    void FijarHabilitado(const QString& nombre, bool habilitado);
    EntradaCalculo LeerEntrada() const;
    void Deshabilitar() override;
    void Habilitar() override;
    void MostrarEspera(bool visible) override;
    void MostrarRecuentos(const Recuentos& r, const EliminadasMostradas& e) override;
    int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& opciones) override;

    Estado& estado_;
    Plataforma& plataforma_;
    QLocale locale_;
    Aleatorio aleatorio_;
    Recuentos recuentos_;
    bool atenderCambioOrigen_ = true;  // AtenderCambioOrigen
    bool cierreConfirmado_ = false;
    std::function<void(int)> abridorFiltro_;
    DialogosFichero dialogos_;
    ContadoresASCII contadores_;
    ConfiguracionImpresion configuracionImpresion_;
    ElegirImpresora elegirImpresora_ = DialogoImpresionEstandar;

    MenusPrincipal menus_{};
    PanelSeleccion* seleccion_ = nullptr;
    PanelFiltros* filtros_ = nullptr;
    PanelOrigen* origen_ = nullptr;
    PanelOpciones* opciones_ = nullptr;
    PanelRecuentos* recuentosPanel_ = nullptr;
    PanelHerramientas* herramientas_ = nullptr;
    PanelEspera* espera_ = nullptr;
    MenuRecientes* recientes_ = nullptr;
};

}  // namespace zorvandia
