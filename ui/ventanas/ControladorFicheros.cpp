/*
 * Each action reads the window's view into a VistaBase copy and hands it to a routine from files/.
 * The window gets the copy back only when the routine succeeded or something was chosen, so a
 * cancelled dialog leaves the window as it was. Opening and saving record the path in the recent
 * list kept in QSettings, and the menu is rewritten from that list each time. Both imports pass
 * through ImportarConVista, which attaches an observer for the busy inputs, the progress and the
 * wait panel. The member contadores_ is shared by every import of this controller.
 */
#include "ui/ventanas/ControladorFicheros.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

#include "files/AccionesBase.h"
#include "files/GuardarApuestas.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"
#include "tools/GeneradorEnvio.h"
#include "ui/Enlaces.h"
#include "ui/FicherosRecientes.h"
#include "ui/PortapapelesApuestas.h"

namespace zorvandia {

namespace {

// The window's side of an import: busy inputs, the progress count, the wait
// panel and the marks found.
class ObservadorImportacionVista : public ObservadorImportacion {
  public:
    // Holds references only. The window and the view copy must outlive the import, and
    // ImportarConVista ensures this by keeping the observer and the copy on its own stack.
    ObservadorImportacionVista(VistaForm1& ventana, VistaBase& vista)
        : v_(ventana), vista_(vista) {}
    void Empezar() override { v_.EmpezarImportacion(vista_); }
    void Progreso(int32_t apuestas) override { v_.MostrarImportadasHastaAhora(apuestas); }
    void Espera(bool visible) override {
        // The view copy is shown before the wait panel changes, so whatever the import has written
        // into the copy so far appears on the window.
        v_.MostrarVista(vista_);
        v_.MostrarEspera(visible);
    }
    void Terminar() override {
        v_.MostrarVista(vista_);
        v_.MostrarEspera(false);
        // Re-enables the inputs after the view and the wait panel are settled.
        v_.Habilitar();
    }

  private:
    VistaForm1& v_;
    VistaBase& vista_;
};

}  // namespace

// A missing multiplier reaches the reports as 0.
CuentasVista ControladorFicheros::Cuentas() const {
    const Recuentos r = vista_.RecuentosMostrados();
    return {r.iniciales.apuestas, r.condicionadas.apuestas, r.reducidas.apuestas,
            r.multiplicador.value_or(0)};
}

void ControladorFicheros::GuardarBase() {
    VistaBase vista = vista_.LeerVista();
    // On failure or cancel nothing is shown and the recent list is left unchanged.
    if (!zorvandia::GuardarBase(vista, entorno_.estado, entorno_.dialogos, entorno_.plataforma))
        return;
    vista_.MostrarVista(vista);
    AnotarReciente(vista.rutaBASE);
}

void ControladorFicheros::AbrirBase() {
    AbrirBaseCon([this](VistaBase& vista) {
        return zorvandia::AbrirBase(vista, entorno_.estado, entorno_.dialogos, entorno_.plataforma);
    });
}

void ControladorFicheros::AbrirReciente(const QString& ruta) {
    // An entry that fails the check is dropped from the stored list and from the menu, and nothing
    // is opened.
    if (!ComprobarReciente(ruta, entorno_.estado.Idioma, entorno_.plataforma)) {
        QSettings ajustes;
        const QStringList lista = QuitarReciente(LeerRecientes(ajustes), ruta);
        GuardarRecientes(ajustes, lista);
        vista_.MostrarRecientes(lista);
        return;
    }
    // Capturing by reference is enough: the lambda runs inside AbrirBaseCon, while ruta is still
    // alive.
    AbrirBaseCon([&](VistaBase& vista) {
        return AbrirBaseEn(ruta, vista, entorno_.estado, entorno_.plataforma);
    });
}

void ControladorFicheros::AbrirBaseCon(const std::function<bool(VistaBase&)>& abrir) {
    VistaBase vista = vista_.LeerVista();
    // If abrir fails, the window keeps its old view and its recent list.
    if (!abrir(vista)) return;
    vista_.MostrarBaseAbierta(vista);
    AnotarReciente(vista.rutaBASE);
}

void ControladorFicheros::AnotarReciente(const QString& ruta) {
    QSettings ajustes;
    const QStringList lista = AnadirReciente(LeerRecientes(ajustes), ruta);
    GuardarRecientes(ajustes, lista);
    vista_.MostrarRecientes(lista);
}

void ControladorFicheros::Importar() {
    ImportarConVista([this](VistaBase& vista, ObservadorImportacion& observador) {
        return DesdeFicheroPrincipal(entorno_.estado, vista, contadores_, entorno_.dialogos,
                                     entorno_.plataforma, observador);
    });
}

bool ControladorFicheros::ImportarGeneradas(const std::vector<uint8_t>& apuestas) {
    // From zero there is no imported file to lose: the origin becomes "from
    // file" without a question, as choosing it would do.
    if (!vista_.DesdeFichero()) vista_.PasarAOrigenFichero();
    // Success is judged by the count imported, not by r.elegido. An import that ran but brought 0
    // bets returns false.
    const ResultadoDesdeFichero r =
        ImportarConVista([this, &apuestas](VistaBase& vista, ObservadorImportacion& observador) {
            return EnviarAlPrincipal(apuestas, entorno_.estado, vista, contadores_,
                                     entorno_.plataforma, observador);
        });
    return r.importadas > 0;
}

ResultadoDesdeFichero ControladorFicheros::ImportarConVista(const Importacion& importar) {
    // The copy is read before the observer exists, because the observer shows this same copy while
    // the import runs.
    VistaBase vista = vista_.LeerVista();
    ObservadorImportacionVista observador(vista_, vista);
    const ResultadoDesdeFichero r = importar(vista, observador);
    // When nothing was chosen, the window's view and its imported counts are not refreshed.
    if (!r.elegido) return r;
    vista_.MostrarVista(vista);
    // Read from the state after the import has run, so the box shows the new system's count.
    vista_.MostrarRecuentosImportados(RecuentosImportados(entorno_.estado.NumApuestasImportadas));
    return r;
}

void ControladorFicheros::InformeResumen() {
    // The report gets a fresh read of the view, the counts on view, the web address and the
    // window's locale.
    zorvandia::InformeResumen(vista_.LeerVista(), entorno_.estado, Cuentas(), DireccionWeb(),
                              entorno_.locale, entorno_.plataforma);
}

void ControladorFicheros::InformeEliminadas() {
    zorvandia::InformeEliminadas(entorno_.estado, Cuentas(), entorno_.locale, entorno_.plataforma);
}

void ControladorFicheros::GuardarApuestas(int modo) {
    // The mode picks file or editor, as the header's constants name. The reduced count on view
    // goes along with it.
    zorvandia::GuardarApuestas(modo, vista_.RecuentosMostrados().reducidas.apuestas,
                               entorno_.estado, entorno_.dialogos, entorno_.plataforma);
}

void ControladorFicheros::CopiarApuestas() {
    const QString lineas = LineasApuestasFinales(vista_.RecuentosMostrados().reducidas.apuestas,
                                                 entorno_.estado, entorno_.plataforma);
    // An empty listing leaves the clipboard unchanged.
    if (!lineas.isEmpty()) QGuiApplication::clipboard()->setText(lineas);
}

}  // namespace zorvandia
