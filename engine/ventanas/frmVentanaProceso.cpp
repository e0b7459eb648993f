#include "engine/ventanas/frmVentanaProceso.h"

#include <QLocale>
#include <QTimer>
#include <cmath>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "engine/Reduccion.h"
#include "widgets/BarraProgreso.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// "2 x count Euros" as the window shows it: a plain whole number.
QString PrecioEntero(int64_t apuestas) {
    return QString::number(apuestas * kPrecioApuesta) + u" Euros"_s;
}

QString Entero(double valor) {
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
    setWindowTitle(Texto(idioma, u"Reduciendo..."_s, u"Covering..."_s));
    TextosComunes(idioma);
    lblTitCicloActual->setText(Texto(idioma, u"Ciclo actual :"_s, u"Current cycle :"_s));
    lblTitTiempo->setText(Texto(idioma, u"Tiempo :"_s, u"Time :"_s));
    lblTitSinMejora->setText(Texto(idioma, u"Ciclos sin mejora :"_s, u"Cycles without gain :"_s));
    picFondoProgressBar->FijarPorcentaje(0);
}

void frmVentanaProceso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (iniciada_) return;
    iniciada_ = true;
    PonerTextos();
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
    if (enlace_.opcionesCorregidas) enlace_.opcionesCorregidas(opciones_);
    seguimiento_.Empezar();
    Correr([this, &ajustes] { resultado_ = Reducir(estado_, ajustes, *this); });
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
    VentanaProceso::Progreso(porcentaje);
    MostrarSeguimiento();
}

void frmVentanaProceso::CicloTerminado(double ciclos) {
    lblCiclos->setText(Entero(ciclos));
    seguimiento_.CicloTerminado(ciclos);
    MostrarSeguimiento();
}

void frmVentanaProceso::MejorEncontrado(int32_t apuestas, double ciclo) {
    seguimiento_.MejorEncontrado(ciclo);
    lblApuestasVP->setText(FormatoEntero(apuestas, QLocale()));
    lblApuestasVP->setToolTip(Texto(estado_.Idioma, u"Obtenida en el ciclo: "_s, u"Cycle: "_s) +
                              Entero(ciclo));
    lblPrecioVP->setText(PrecioEntero(apuestas));
    MostrarSeguimiento();
    if (enlace_.mejorEncontrado) enlace_.mejorEncontrado(apuestas);
}

void frmVentanaProceso::Ceder() {
    plataforma_.Ceder();
}

}  // namespace zorvandia
