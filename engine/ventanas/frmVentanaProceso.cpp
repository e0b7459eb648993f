#include "engine/ventanas/frmVentanaProceso.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "engine/Reduccion.h"
#include "engine/ventanas/PiezasProceso.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"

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
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      estado_(estado),
      plataforma_(plataforma),
      opciones_(opciones),
      enlace_(std::move(enlace)) {
    setObjectName(u"frmVentanaProceso"_s);
    setModal(true);
    Montar();
}

void frmVentanaProceso::Montar() {
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(16, 14, 16, 14);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    auto fila = [&](QLabel*& titulo, QLabel*& valor, const QString& nt, const QString& nv) {
        valor = CrearEtiqueta(this, nv);
        FilaProceso(this, rejilla, titulo, valor, nt);
    };
    fila(lblTitTipo, lblTipo, u"lblTitTipo"_s, u"lblTipo"_s);
    fila(lblTitApuestas, lblApuestasVP, u"lblTitApuestas"_s, u"lblApuestasVP"_s);
    fila(lblTitPrecio, lblPrecioVP, u"lblTitPrecio"_s, u"lblPrecioVP"_s);
    fila(lblTitCicloActual, lblCiclos, u"lblTitCicloActual"_s, u"lblCiclos"_s);
    rejilla->setColumnStretch(1, 1);
    capa->addLayout(rejilla);

    capa->addLayout(
        CrearPieProceso(this, picFondoProgressBar, cmdDETENER, [this] { detener_ = true; }));
}

void frmVentanaProceso::PonerTextos() {
    const int16_t idioma = estado_.Idioma;
    setWindowTitle(Texto(idioma, u"Reduciendo..."_s, u"Covering..."_s));
    TextosComunesProceso(idioma, lblTitTipo, lblTitApuestas, lblTitPrecio, cmdDETENER);
    lblTitCicloActual->setText(Texto(idioma, u"Ciclo actual :"_s, u"Current cycle :"_s));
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
    detener_ = false;
    try {
        resultado_ = Reducir(estado_, ajustes, *this);
    } catch (...) {
        fallo_ = std::current_exception();
    }
    picFondoProgressBar->FijarPorcentaje(0);
    detener_ = true;
    LiberarReduccion(estado_);
    accept();
}

void frmVentanaProceso::RelanzarFallo() const {
    if (fallo_) std::rethrow_exception(fallo_);
}

void frmVentanaProceso::closeEvent(QCloseEvent* evento) {
    if (!detener_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void frmVentanaProceso::reject() {
    // Escape and the window manager's close reach here: refused while running.
    if (!detener_) return;
    QDialog::reject();
}

void frmVentanaProceso::Analizando() {
    lblCiclos->setText(TextoAnalizando(estado_.Idioma));
    plataforma_.Ceder();
}

void frmVentanaProceso::Progreso(int32_t porcentaje) {
    picFondoProgressBar->FijarPorcentaje(porcentaje);
}

void frmVentanaProceso::CicloTerminado(double ciclos) {
    lblCiclos->setText(Entero(ciclos));
}

void frmVentanaProceso::MejorEncontrado(int32_t apuestas, double ciclo) {
    lblApuestasVP->setText(FormatoEntero(apuestas, QLocale()));
    lblApuestasVP->setToolTip(Texto(estado_.Idioma, u"Obtenida en el ciclo: "_s, u"Cycle: "_s) +
                              Entero(ciclo));
    lblPrecioVP->setText(PrecioEntero(apuestas));
    if (enlace_.mejorEncontrado) enlace_.mejorEncontrado(apuestas);
}

void frmVentanaProceso::Ceder() {
    plataforma_.Ceder();
}

bool frmVentanaProceso::Detenido() {
    plataforma_.Ceder();
    return detener_;
}

}  // namespace zorvandia
