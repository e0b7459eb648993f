/*
 * Drives the reduction's window. The constructor adds the cycle, time and no-improvement rows. The
 * first showEvent fills the texts and starting values and posts Ejecutar, which runs Reducir
 * inside Correr with this window as observer, calls LiberarReduccion and closes. The observer
 * calls refresh the labels from seguimiento_, which keeps the clock and cycle counts, and pass
 * each smaller system on through enlace_.
 */
#include "engine/ventanas/frmVentanaProceso.h"

#include <QLocale>
#include <QTimer>
#include <cmath>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "engine/Reduccion.h"
#include "widgets/BarraProgreso.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// "2 x count Euros" as the window shows it: a plain whole number.
QString PrecioEntero(int64_t apuestas) {
    // The price is in whole euros with no digit grouping: at a price of 2 per bet, 1500 bets give
    // "3000 Euros".
    return QString::number(apuestas * kPrecioApuesta) + u" Euros"_s;
}

QString Entero(double valor) {
    // llround rounds half away from zero, so 12.5 cycles show as "13".
    return QString::number(std::llround(valor));
}

}  // namespace

frmVentanaProceso::frmVentanaProceso(Estado& estado, Plataforma& plataforma,
                                     OpcionesReduccionTexto& opciones, EnlaceVentanaProceso enlace,
                                     QWidget* padre)
    : VentanaProceso(plataforma, u"frmVentanaProceso"_s, padre),
      estado_(estado),
      opciones_(opciones),
      enlace_(std::move(enlace)) {
    lblCiclos = FilaEtiqueta(lblTitCicloActual, u"lblTitCicloActual"_s, u"lblCiclos"_s);
    lblTiempo = FilaEtiqueta(lblTitTiempo, u"lblTitTiempo"_s, u"lblTiempo"_s, TextoSegundos(0));
    lblSinMejora = FilaEtiqueta(lblTitSinMejora, u"lblTitSinMejora"_s, u"lblSinMejora"_s, u"0"_s);
    CerrarFilas();
}

void frmVentanaProceso::PonerTextos() {
    const Idioma idioma = estado_.Idioma;
    setWindowTitle(En(idioma).translate("frmVentanaProceso", "Reduciendo..."));
    TextosComunes(idioma);
    lblTitCicloActual->setText(En(idioma).translate("frmVentanaProceso", "Ciclo actual :"));
    lblTitTiempo->setText(En(idioma).translate("frmVentanaProceso", "Tiempo :"));
    lblTitSinMejora->setText(En(idioma).translate("frmVentanaProceso", "Ciclos sin mejora :"));
    picFondoProgressBar->FijarPorcentaje(0);
}

void frmVentanaProceso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only the first show starts a run; a later show changes nothing.
    if (iniciada_) return;
    iniciada_ = true;
    PonerTextos();
    // Before the run, the best system is the one NumApuestasCondicionadas counts, with no cycle
    // tooltip yet.
    const int32_t C = estado_.NumApuestasCondicionadas();
    lblCiclos->setText(u"0"_s);
    lblTipo->setText(TextoGarantia(opciones_.tipo));
    lblApuestasVP->setText(FormatoEntero(C, QLocale()));
    lblApuestasVP->setToolTip({});
    lblPrecioVP->setText(PrecioEntero(C));
    // The run starts once the window is on screen, inside its own event loop.
    QTimer::singleShot(0, this, [this] { Ejecutar(); });
}

void frmVentanaProceso::Ejecutar() {
    const AjustesReduccion ajustes = LeerAjustesReduccion(opciones_);
    // The link sees the option texts after LeerAjustesReduccion, as the run uses them.
    if (enlace_.opcionesCorregidas) enlace_.opcionesCorregidas(opciones_);
    // The clock starts before Correr so the time covers the whole run.
    seguimiento_.Empezar();
    Correr([this, &ajustes] { resultado_ = Reducir(estado_, ajustes, *this); });
    // This line is reached after a stop or a failure too, since Correr keeps the failure instead
    // of throwing it.
    LiberarReduccion(estado_);
    accept();
}

void frmVentanaProceso::MostrarSeguimiento() {
    lblTiempo->setText(TextoSegundos(seguimiento_.Segundos()));
    lblSinMejora->setText(QString::number(seguimiento_.CiclosSinMejora()));
}

void frmVentanaProceso::Analizando() {
    lblCiclos->setText(TextoAnalizando(estado_.Idioma));
    MostrarSeguimiento();
    plataforma_.Ceder();
}

void frmVentanaProceso::Progreso(int32_t porcentaje) {
    // The base moves the bar; the time and no-improvement labels follow each step.
    VentanaProceso::Progreso(porcentaje);
    MostrarSeguimiento();
}

void frmVentanaProceso::CicloTerminado(double ciclos) {
    lblCiclos->setText(Entero(ciclos));
    seguimiento_.CicloTerminado(ciclos);
    MostrarSeguimiento();
}

void frmVentanaProceso::MejorEncontrado(int32_t apuestas, double ciclo) {
    // This is recorded first so the no-improvement count shown below starts from this cycle.
    seguimiento_.MejorEncontrado(ciclo);
    lblApuestasVP->setText(FormatoEntero(apuestas, QLocale()));
    lblApuestasVP->setToolTip(
        En(estado_.Idioma).translate("frmVentanaProceso", "Obtenida en el ciclo: ") +
        Entero(ciclo));
    lblPrecioVP->setText(PrecioEntero(apuestas));
    MostrarSeguimiento();
    // The callback is optional, and an empty one is skipped.
    if (enlace_.mejorEncontrado) enlace_.mejorEncontrado(apuestas);
}

void frmVentanaProceso::Ceder() {
    plataforma_.Ceder();
}

}  // namespace zorvandia
