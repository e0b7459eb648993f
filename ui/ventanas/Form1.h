// Form1, the program's main window: the selection grid, the origin and files,
// the filters, the reduction options, the counts, the tools, the language
// flags, the menus and the wait panel. It builds and wires the controls, keeps
// the selection and the counts on view, opens the tool windows that need no
// decision of their own (help, guarantees, algebra, own systems, optimizer),
// and leaves the areas that decide (calculation, files, printing, checker) to
// their controllers, which reach the window only through VistaForm1.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "core/Aleatorio.h"
#include "print/ventanas/DialogoInforme.h"
#include "ui/ventanas/MenusForm1.h"
#include "ui/ventanas/VistaForm1.h"

class QAbstractButton;

namespace zorvandia {

class PanelSeleccion;
class PanelFiltros;
class PanelOrigen;
class PanelOpciones;
class PanelRecuentos;
class PanelHerramientas;
class PanelEspera;
class MenuRecientes;
class ControladorCalculo;
class ControladorFicheros;
class ControladorImprimir;
class ControladorEscrutar;

class Form1 : public QMainWindow, public VistaForm1 {
    Q_OBJECT
  public:
    Form1(Estado& estado, Plataforma& plataforma, QWidget* padre = nullptr);
    ~Form1() override;

    // Opens filter editor i (0..9) for the marked numbers; set by main() once
    // the editors exist.
    using AbridorFiltro = std::function<void(int indice, const MarcasNumeros& numeros)>;
    void FijarAbridorFiltro(AbridorFiltro abridor) { abridorFiltro_ = std::move(abridor); }
    // The wait panel's title (the filter pass names each filter).
    void MostrarTextoProgreso(const QString& texto);
    // Closes without asking (the program's own closing).
    void CerrarSinPreguntar();
    // The language the flags or the language menu chose in an earlier run
    // (main() calls it once at start; the window itself starts in Spanish).
    void RestaurarIdioma();
    // How the detailed reports choose their printer (the standard print dialog).
    void FijarElegirImpresora(ElegirImpresora elegir);
    // Opens the BASE file at `ruta` as the File menu's open does (the file
    // named on the command line); a missing file is reported.
    void AbrirBaseDe(const QString& ruta);

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    // Construction (Form1.cpp).
    void Montar();
    void CrearControladores();
    QSize TamanoEnTodosLosIdiomas();
    void EstadoInicial();
    void AplicarTextos(Idioma idioma, bool inicial);
    void CambiarIdioma(Idioma idioma);
    // Ticks the language shown in Utilities > Language.
    void MarcarIdiomaEnMenu();

    // What each control does: the selection, the filters, the options, the
    // calculation, the flags (Form1Conexiones.cpp), the files
    // (Form1Ficheros.cpp), the tools and printing (Form1Herramientas.cpp), the
    // optimizer (Form1Optimizador.cpp), help (Form1Ayuda.cpp) and the desktop
    // (Form1Escritorio.cpp). Each one wires its own controls only, so the
    // order they run in does not matter.
    void Conectar();
    void ConectarSeleccion();
    void ConectarAcciones();
    void ConectarCambiosBase();
    void ConectarFicheros();
    void ConectarOptimizador();
    void ConectarHerramientas();
    void ConectarAyuda();
    void ConectarEscritorio();
    // Runs `accion` when `boton` is clicked and when `menu` is chosen.
    void AlPulsar(QAbstractButton* boton, QAction* menu, const std::function<void()>& accion);

    // Selection and origin (Form1Seleccion.cpp).
    void FijarNumeros(const MarcasNumeros& marcas);
    void FijarEstrellas(const MarcasEstrellas& marcas);
    void CambioSeleccion();
    void LimpiarNumeros();
    void LimpiarEstrellas();
    void MarcarNumeros();
    void MarcarEstrellas();
    void NumerosAlAzar();
    void EstrellasAlAzar();
    void CambioOrigen(int opcion);
    void AplicarOrigen(bool desdeFichero);
    void NuevaBase();
    void PulsarFiltro(int indice);
    void RefrescarFiltros();
    void LimpiarEliminadas();

    // Counts and the enabling of the controls (Form1Calculo.cpp).
    void ActualizarIniciales();
    void ActualizarTotalesEstrellas();
    void FijarRecuentos(const Recuentos& r);
    void MostrarTipoCombinacion();
    void RefrescarRecuentos();  // shows recuentos_
    void MostrarEliminadas(const EliminadasMostradas& eliminadas);
    static void FijarHabilitado(const std::vector<QObject*>& controles, bool habilitado);
    // The calculation's displays: the option texts it corrected, the best
    // reduced count so far.
    void MostrarOpcionesCorregidas(const OpcionesReduccionTexto& opciones);
    void MostrarMejorReducido(int32_t apuestas);

    // The optimizer (Form1Optimizador.cpp): cmdOptimizar enabled for what the
    // window shows; its window, whose smaller system becomes the reduced count.
    void RefrescarOptimizar();
    void AbrirOptimizador();
    // The tool windows opened without a decision (Form1Herramientas.cpp).
    void AbrirGarantias();
    void AbrirSistemasPropios();
    void MarcarSinGuardar();  // BaseGuardada false, shown in the caption (Form1Escritorio.cpp)

    // What the controllers read and show (VistaForm1), beside the parts of the
    // window they concern: marks and origin in Form1Seleccion.cpp, counts and
    // calculation in Form1Calculo.cpp, the view of the files in Form1Ficheros.cpp.
    QWidget* Ventana() override { return this; }
    MarcasNumeros MarcasDeNumeros() const override;
    MarcasEstrellas MarcasDeEstrellas() const override;
    bool DesdeFichero() const override;
    EntradaCalculo LeerEntrada() const override;
    VistaBase LeerVista() const override;
    Recuentos RecuentosMostrados() const override { return recuentos_; }
    QString TipoCombinacion() const override;
    void Deshabilitar() override;
    void Habilitar() override;
    void MostrarEspera(bool visible) override;
    void MostrarRecuentos(const Recuentos& r, const EliminadasMostradas& e) override;
    int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& opciones) override;
    void FijarReducidas(int64_t apuestas) override;
    void RefrescarTitulo() override;  // Form1Escritorio.cpp
    void MostrarVista(const VistaBase& vista) override;
    void MostrarBaseAbierta(const VistaBase& vista) override;
    void MostrarRecientes(const QStringList& rutas) override;
    void PasarAOrigenFichero() override;
    void EmpezarImportacion(const VistaBase& vista) override;
    void MostrarImportadasHastaAhora(int32_t apuestas) override;
    void MostrarRecuentosImportados(const Recuentos& importados) override;

    Estado& estado_;
    Plataforma& plataforma_;
    QLocale locale_;
    Aleatorio aleatorio_;
    Recuentos recuentos_;
    bool atenderCambioOrigen_ = true;  // AtenderCambioOrigen
    bool cierreConfirmado_ = false;
    AbridorFiltro abridorFiltro_;
    // The controls a calculation switches off, and among them the selection's
    // (off too when the origin is a file), found by name once when built.
    std::vector<QObject*> controlesCalculo_;
    std::vector<QObject*> controlesSeleccion_;
    // The file dialogs' shared settings, kept for the whole run like the rest
    // of the program state.
    DialogosFichero dialogos_;

    std::unique_ptr<ControladorCalculo> calculo_;
    std::unique_ptr<ControladorFicheros> ficheros_;
    std::unique_ptr<ControladorImprimir> imprimir_;
    std::unique_ptr<ControladorEscrutar> escrutar_;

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
