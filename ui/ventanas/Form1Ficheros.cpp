// Form1: the BASE file, the ASCII import, the reports and the bet listing,
// through the file logic over the window's view.
#include <QComboBox>

#include "core/Formatos.h"
#include "files/AccionesBase.h"
#include "files/DesdeFichero.h"
#include "files/GuardarApuestas.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"
#include "files/VistaBase.h"
#include "ui/Enlaces.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelEspera.h"
#include "ui/ventanas/PanelFiltros.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"
#include "ui/ventanas/PanelSeleccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// The window's side of the ASCII import: busy inputs, the progress count, the
// wait panel and the marks found.
class ObservadorImportacionForm1 : public ObservadorImportacion {
  public:
    ObservadorImportacionForm1(Form1& ventana, VistaBase& vista) : v_(ventana), vista_(vista) {}
    void Empezar() override {
        v_.DeshabilitarControles();
        v_.LimpiarEliminadas();
        v_.MostrarVista(vista_);
        v_.ActualizarIniciales();
    }
    void Progreso(int32_t apuestas) override {
        v_.recuentos_.iniciales = {apuestas, true};
        v_.MostrarRecuentos();
    }
    void Espera(bool visible) override {
        v_.MostrarVista(vista_);
        v_.MostrarEspera(visible);
    }
    void Terminar() override {
        v_.MostrarVista(vista_);
        v_.espera_->Ocultar();
        v_.HabilitarControles();
    }

  private:
    Form1& v_;
    VistaBase& vista_;
};

void Form1::ConectarFicheros() {
    auto abrir = [this] { AbrirBaseXML(); };
    auto guardar = [this] { GuardarBaseXML(); };
    auto resumen = [this] {
        InformeResumen(LeerVista(), estado_, Cuentas(), DireccionWeb(), locale_, plataforma_);
    };
    auto eliminadas = [this] { InformeEliminadas(estado_, Cuentas(), locale_, plataforma_); };
    auto apuestas = [this](int modo) {
        GuardarApuestas(modo, recuentos_.reducidas.apuestas, estado_, dialogos_, plataforma_);
    };
    connect(origen_->cmdAbrirBASE, &QToolButton::clicked, this, abrir);
    connect(menus_.menuAbrirBaseXML, &QAction::triggered, this, abrir);
    connect(origen_->cmdGuardarBASE, &QToolButton::clicked, this, guardar);
    connect(menus_.menuGuardarBaseXML, &QAction::triggered, this, guardar);
    connect(origen_->cmdDesdeFichero, &QPushButton::clicked, this,
            [this] { ImportarDesdeFichero(); });
    connect(filtros_->cmdVerResumenFiltros, &QToolButton::clicked, this, resumen);
    connect(menus_.menuVerResumenFiltros, &QAction::triggered, this, resumen);
    connect(filtros_->cmdVerInformeEliminadas, &QToolButton::clicked, this, eliminadas);
    connect(menus_.menuInformeApuestasEliminadas, &QAction::triggered, this, eliminadas);
    connect(recuentosPanel_->cmdGuardarReduccion, &QToolButton::clicked, this,
            [apuestas] { apuestas(kGuardarEnFichero); });
    connect(menus_.menuGuardarASCII, &QAction::triggered, this,
            [apuestas] { apuestas(kGuardarEnFichero); });
    connect(recuentosPanel_->cmdVerenBlocdeNotas, &QToolButton::clicked, this,
            [apuestas] { apuestas(kVerEnEditor); });
}

VistaBase Form1::LeerVista() const {
    const EntradaCalculo e = LeerEntrada();
    VistaBase v;
    v.numeros = e.numeros;
    v.estrellas = e.estrellas;
    v.desdeFichero = e.desdeFichero;
    v.ficheroBASE = origen_->txtFicheroBASE->text();
    v.rutaBASE = origen_->txtFicheroBASE->toolTip();
    v.ficheroASCII = origen_->txtFicheroASCII->text();
    v.rutaASCII = origen_->txtFicheroASCII->toolTip();
    v.reduccion = e.reduccion;
    v.modoEstrellas = e.modoEstrellas;
    return v;
}

// Shows what a file action left in the view; the origin is never changed here.
void Form1::MostrarVista(const VistaBase& v) {
    FijarNumeros(v.numeros);
    FijarEstrellas(v.estrellas);
    origen_->txtFicheroBASE->setText(v.ficheroBASE);
    origen_->txtFicheroBASE->setToolTip(v.rutaBASE);
    origen_->txtFicheroASCII->setText(v.ficheroASCII);
    origen_->txtFicheroASCII->setToolTip(v.rutaASCII);
    opciones_->cboTipoReduccion->setCurrentIndex(v.reduccion.tipo);
    opciones_->txtPorcentaje->setText(v.reduccion.porcentaje);
    opciones_->txtNColumnas->setText(v.reduccion.nColumnas);
    opciones_->optTipo[v.reduccion.modoNumApuestas ? 0 : 1]->setChecked(true);
    opciones_->chkActivarCiclos->setChecked(v.reduccion.ciclos);
    opciones_->chkAleatorio->setChecked(v.reduccion.aleatorio);
    opciones_->cboTipoReduccionEstrellas->setCurrentIndex(v.modoEstrellas);
    RefrescarTitulo();
}

CuentasVista Form1::Cuentas() const {
    return {recuentos_.iniciales.apuestas, recuentos_.condicionadas.apuestas,
            recuentos_.reducidas.apuestas, recuentos_.multiplicador.value_or(0)};
}

void Form1::GuardarBaseXML() {
    VistaBase vista = LeerVista();
    if (!GuardarBase(vista, estado_, dialogos_, plataforma_)) return;
    MostrarVista(vista);
    AnotarReciente(vista.rutaBASE);
}

void Form1::AbrirBaseXML() {
    AbrirBaseCon(
        [this](VistaBase& vista) { return AbrirBase(vista, estado_, dialogos_, plataforma_); });
}

void Form1::AbrirBaseCon(const std::function<bool(VistaBase&)>& abrir) {
    VistaBase vista = LeerVista();
    if (!abrir(vista)) return;
    MostrarVista(vista);
    RefrescarFiltros();
    LimpiarEliminadas();
    if (!DesdeFichero()) ActualizarIniciales();
    AnotarReciente(vista.rutaBASE);
}

void Form1::ImportarDesdeFichero() {
    ImportarConVista([this](VistaBase& vista, ObservadorImportacion& observador) {
        return DesdeFicheroPrincipal(estado_, vista, contadores_, dialogos_, plataforma_,
                                     observador);
    });
}

ResultadoDesdeFichero Form1::ImportarConVista(const Importacion& importar) {
    VistaBase vista = LeerVista();
    ObservadorImportacionForm1 observador(*this, vista);
    const ResultadoDesdeFichero r = importar(vista, observador);
    if (!r.elegido) return r;
    MostrarVista(vista);
    const Recuentos importados = RecuentosImportados(estado_.NumApuestasImportadas);
    recuentos_.iniciales = importados.iniciales;
    recuentos_.condicionadas = importados.condicionadas;
    recuentos_.reducidas = importados.reducidas;
    MostrarTipoCombinacion();
    ActualizarTotalesEstrellas();
    return r;
}

}  // namespace zorvandia
