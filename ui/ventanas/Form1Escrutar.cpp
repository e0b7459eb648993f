// Form1: launching the checker, the analysis and the random generator, and
// taking the generator's bets as the imported system. The checker prints its
// bets on slips (the print window with origin 1) and as a detailed report.
#include <QDate>

#include "files/DesdeFichero.h"
#include "print/InformesDetallados.h"
#include "print/ventanas/DialogoInforme.h"
#include "tools/GeneradorEnvio.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelOrigen.h"

namespace zorvandia {

// Each of the three tools opens from its toolbar button and from its menu entry.
void Form1::ConectarEscrutar() {
    // The final system's bet lines when there are reduced bets, else 0.
    auto lineasFinales = [this] {
        // Example: with 0 reduced bets, the tools get 0 lines even if estado_ still holds an
        // earlier final system.
        return recuentos_.reducidas.apuestas != 0 ? estado_.NumApuestasFinales() : 0;
    };
    // The printing callbacks hold a reference to the local window, so they are valid only while
    // exec runs.
    auto escrutador = [this, lineasFinales] {
        frmEscrutar ventana(estado_, plataforma_, dialogos_, lineasFinales(), MarcasDeEstrellas(),
                            this);
        ventana.FijarImpresion(
            [this, &ventana] { ImprimirEscrutadas(&ventana); },
            [this, &ventana](const QString& resumen) { InformeEscrutadas(resumen, &ventana); });
        ventana.exec();
    };
    auto analisis = [this, lineasFinales] {
        // The analysis opens only if PuedeAbrirHerramienta accepts the reduced count; otherwise
        // nothing opens.
        if (!PuedeAbrirHerramienta(recuentos_.reducidas.apuestas, estado_.Idioma, plataforma_))
            return;
        frmAnalisis ventana(estado_, plataforma_, lineasFinales(), this);
        ventana.exec();
    };
    auto generador = [this] {
        // The generator hands its bets to EnviarGeneradas, which reports whether any were
        // imported.
        frmGeneradorApuestas ventana(
            estado_, plataforma_,
            [this](const std::vector<uint8_t>& apuestas) { return EnviarGeneradas(apuestas); },
            this);
        ventana.exec();
    };
    connect(herramientas_->imgEscrutador, &QToolButton::clicked, this, escrutador);
    connect(menus_.menuEscrutador, &QAction::triggered, this, escrutador);
    connect(herramientas_->imgAnalisis, &QToolButton::clicked, this, analisis);
    connect(menus_.menuAnalisis, &QAction::triggered, this, analisis);
    connect(herramientas_->cmdGeneradorApuestas, &QToolButton::clicked, this, generador);
    connect(menus_.menuGeneradorApuestas, &QAction::triggered, this, generador);
}

bool Form1::EnviarGeneradas(const std::vector<uint8_t>& apuestas) {
    // From zero there is no imported file to lose: the origin becomes "from
    // file" without a question, as choosing it would do.
    if (!DesdeFichero()) {
        // The flag is false while setChecked runs the radio's toggled handler synchronously. The
        // origin is then switched here directly: marks and eliminated counts are cleared and
        // AplicarOrigen(true) applies file mode.
        atenderCambioOrigen_ = false;
        origen_->optBase[1]->setChecked(true);
        atenderCambioOrigen_ = true;
        LimpiarNumeros();
        LimpiarEstrellas();
        LimpiarEliminadas();
        AplicarOrigen(true);
    }
    // The bets are imported through the same view updates as a file import, using estado_ and
    // contadores_.
    const ResultadoDesdeFichero r =
        ImportarConVista([this, &apuestas](VistaBase& vista, ObservadorImportacion& observador) {
            return EnviarAlPrincipal(apuestas, estado_, vista, contadores_, plataforma_,
                                     observador);
        });
    // True only when at least one bet was imported.
    return r.importadas > 0;
}

void Form1::ImprimirEscrutadas(QWidget* padre) {
    // Integer division by kAnchoApuestaFinal gives whole bets; trailing bytes that do not fill a
    // bet are not counted.
    const auto cantidad =
        static_cast<int64_t>(estado_.ApuestasEscrutar.size() / kAnchoApuestaFinal);
    // With a count PuedeAbrirHerramienta refuses, the print window does not open.
    if (!PuedeAbrirHerramienta(cantidad, estado_.Idioma, plataforma_)) return;
    AbrirVentanaImprimir(configuracionImpresion_,
                         {kOrigenEscrutador, cantidad, &estado_.ApuestasEscrutar, {}, {}},
                         estado_.Idioma, plataforma_, padre);
}

void Form1::InformeEscrutadas(const QString& resumen, QWidget* padre) {
    const auto cantidad =
        static_cast<int64_t>(estado_.ApuestasEscrutar.size() / kAnchoApuestaFinal);
    if (!PuedeAbrirHerramienta(cantidad, estado_.Idioma, plataforma_)) return;
    // The report's date is today in the window locale's short format.
    const DatosInformeEscrutinio datos{locale_.toString(QDate::currentDate(), QLocale::ShortFormat),
                                       estado_.CombinacionGanadora, &estado_.ApuestasEscrutar,
                                       resumen};
    ImprimirInformeConDialogo(InformeEscrutinio(datos, estado_.Idioma), estado_.Idioma, plataforma_,
                              padre, elegirImpresora_);
}

}  // namespace zorvandia
