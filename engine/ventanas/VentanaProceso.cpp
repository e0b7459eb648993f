/*
 * A modal dialog base for long engine runs. The constructor builds the type, bets and price rows;
 * subclasses add rows through Fila or FilaEtiqueta. Subclasses then call CerrarFilas, which adds
 * the grid and creates cmdDETENER and picFondoProgressBar; TextosComunes, Correr and Progreso use
 * these. Correr runs the work directly on the calling thread, and the work polls Detenido. Closing
 * is refused while a run is under way.
 */
#include "engine/ventanas/VentanaProceso.h"

#include <QCloseEvent>
#include <QHBoxLayout>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

VentanaProceso::VentanaProceso(Plataforma& plataforma, const QString& nombre, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      plataforma_(plataforma),
      capa_(new QVBoxLayout),
      rejilla_(new QGridLayout) {
    setObjectName(nombre);
    setModal(true);
    capa_->setContentsMargins(16, 14, 16, 14);
    rejilla_->setHorizontalSpacing(12);
    rejilla_->setColumnStretch(1, 1);
    lblTipo = FilaEtiqueta(lblTitTipo, u"lblTitTipo"_s, u"lblTipo"_s);
    lblApuestasVP = FilaEtiqueta(lblTitApuestas, u"lblTitApuestas"_s, u"lblApuestasVP"_s);
    lblPrecioVP = FilaEtiqueta(lblTitPrecio, u"lblTitPrecio"_s, u"lblPrecioVP"_s);
    FijarTamano(this, capa_);
}

void VentanaProceso::Fila(QLabel*& titulo, const QString& nombreTitulo, QWidget* valor) {
    const int r = rejilla_->rowCount();
    titulo = CrearEtiqueta(this, nombreTitulo);
    PonerNegrita(valor);
    rejilla_->addWidget(titulo, r, 0);
    rejilla_->addWidget(valor, r, 1);
}

QLabel* VentanaProceso::FilaEtiqueta(QLabel*& titulo, const QString& nombreTitulo,
                                     const QString& nombre, const QString& texto) {
    QLabel* valor = CrearEtiqueta(this, nombre, texto);
    Fila(titulo, nombreTitulo, valor);
    return valor;
}

void VentanaProceso::CerrarFilas() {
    capa_->addLayout(rejilla_);
    auto* pie = new QHBoxLayout;
    picFondoProgressBar = new BarraProgreso(this);
    picFondoProgressBar->setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * 36);
    picFondoProgressBar->FijarPorcentaje(0);
    cmdDETENER = CrearImagen(this, u"cmdDETENER"_s, u"circle-stop"_s, 28);
    connect(cmdDETENER, &QToolButton::clicked, this, [this] { Detener(); });
    pie->addWidget(picFondoProgressBar, 1);
    pie->addWidget(cmdDETENER);
    capa_->addLayout(pie);
}

bool VentanaProceso::event(QEvent* evento) {
    const bool hecho = QDialog::event(evento);
    // The base handling runs first; then PrepararAlMostrar gets the language last passed to
    // TextosComunes.
    if (evento->type() == QEvent::Show) PrepararAlMostrar(this, idioma_);
    return hecho;
}

void VentanaProceso::TextosComunes(Idioma idioma) {
    idioma_ = idioma;
    lblTitTipo->setText(En(idioma).translate("VentanaProceso", "Tipo :"));
    lblTitApuestas->setText(En(idioma).translate("VentanaProceso", "Apuestas :"));
    lblTitPrecio->setText(En(idioma).translate("VentanaProceso", "Precio :"));
    cmdDETENER->setToolTip(En(idioma).translate("VentanaProceso", "Detener el proceso"));
}

void VentanaProceso::Correr(const std::function<void()>& trabajo) {
    // Each run starts with no stored exception and no pending stop.
    fallo_ = nullptr;
    detener_ = false;
    enMarcha_ = true;
    // The keyboard is on the stop image: Space or Enter stop the run, as Escape does.
    cmdDETENER->setFocus(Qt::OtherFocusReason);
    try {
        trabajo();
    } catch (...) {
        // The exception is kept instead of propagating, so the bar reset and enMarcha_ = false
        // below still happen; RelanzarFallo raises it afterwards.
        fallo_ = std::current_exception();
    }
    picFondoProgressBar->FijarPorcentaje(0);
    enMarcha_ = false;
}

void VentanaProceso::RelanzarFallo() const {
    if (fallo_) std::rethrow_exception(fallo_);
}

void VentanaProceso::Progreso(int32_t porcentaje) {
    picFondoProgressBar->FijarPorcentaje(porcentaje);
}

bool VentanaProceso::Detenido() {
    // Each poll first yields through the platform, then reports detener_, which Correr clears at
    // the start of every run.
    plataforma_.Ceder();
    return detener_;
}

void VentanaProceso::closeEvent(QCloseEvent* evento) {
    // While a run is under way the close request is ignored, so the window stays until the run
    // returns.
    if (enMarcha_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void VentanaProceso::reject() {
    // Escape reaches here (the title-bar close is refused by closeEvent while
    // running): during a run it stops it as cmdDETENER does; the window then
    // closes as a stopped run closes it.
    if (enMarcha_) {
        // When the stop image is disabled, Escape does nothing during the run.
        if (cmdDETENER->isEnabled()) Detener();
        return;
    }
    QDialog::reject();
}

}  // namespace zorvandia
