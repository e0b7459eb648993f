/*
 * Builds and drives the optimizer's window. Montar adds its rows under VentanaProceso's first
 * three, then the seconds box, the CPU check box and the buttons, and PonerTextos fills the texts
 * in the state's language. Ejecutar reads the settings, locks the inputs, runs OptimizarFinales
 * inside Correr with this window as observer, reports the outcome and closes. MejorEncontrado and
 * Optimizando refresh the labels during the run.
 */
#include "engine/ventanas/frmOptimizar.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLocale>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "engine/SeguimientoProceso.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"
#include "widgets/FiltroTeclasQt.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmOptimizar::frmOptimizar(Estado& estado, Plataforma& plataforma, const EntradaOptimizar& entrada,
                           QWidget* padre)
    : VentanaProceso(plataforma, u"frmOptimizar"_s, padre), estado_(estado), entrada_(entrada) {
    // Montar comes first because PonerTextos writes into the widgets it creates.
    Montar();
    PonerTextos();
}

void frmOptimizar::Montar() {
    lblTipo->setText(TextoGarantia(entrada_.tipo));
    // These rows are added before CerrarFilas so they sit above the progress bar, and "-" stays
    // until the first Optimizando call.
    lblProbando = FilaEtiqueta(lblTitProbando, u"lblTitProbando"_s, u"lblProbando"_s, u"-"_s);
    lblSinCubrir = FilaEtiqueta(lblTitSinCubrir, u"lblTitSinCubrir"_s, u"lblSinCubrir"_s, u"-"_s);
    lblTiempo = FilaEtiqueta(lblTitTiempo, u"lblTitTiempo"_s, u"lblTiempo"_s, TextoSegundos(0));
    // An input box: the read-only CrearCaja is for counts the user cannot change.
    txtSegundos = Nombrado(new QLineEdit(u"60"_s, this), u"txtSegundos"_s);
    // The box is as wide as seven zeros plus 12 pixels, whatever the font.
    txtSegundos->setMaximumWidth(fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    // The key filter is a child of the window, so it lives as long as the box it watches, and its
    // callback only beeps.
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitos, [] { QApplication::beep(); }, {}, this);
    teclas->Vigilar(txtSegundos, 5);
    Fila(lblTitSegundos, u"lblTitSegundos"_s, txtSegundos);
    CerrarFilas();
    // The seconds as each chain's CPU time: the same work on a busy machine.
    chkSegundosCPU = Nombrado(new QCheckBox(this), u"chkSegundosCPU"_s);
    capa_->addWidget(chkSegundosCPU);
    // The stop image stays off until Ejecutar starts a run, so there is nothing to stop before
    // then.
    cmdDETENER->setEnabled(false);

    auto* botones = new QHBoxLayout;
    cmdEmpezar = Nombrado(new QPushButton(this), u"cmdEmpezar"_s);
    // Enter starts the search.
    cmdEmpezar->setDefault(true);
    cmdCancelar = Nombrado(new QPushButton(this), u"cmdCancelar"_s);
    connect(cmdEmpezar, &QPushButton::clicked, this, [this] { Ejecutar(); });
    // The qualified call skips VentanaProceso::reject, so Cancel closes at once. During a run
    // Cancel is disabled, and Escape goes through the override.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    botones->addStretch(1);
    botones->addWidget(cmdEmpezar);
    botones->addWidget(cmdCancelar);
    capa_->addLayout(botones);
}

void frmOptimizar::PonerTextos() {
    const Idioma idioma = estado_.Idioma;
    setWindowTitle(En(idioma).translate("frmOptimizar", "Optimizando..."));
    TextosComunes(idioma);
    lblTitProbando->setText(En(idioma).translate("frmOptimizar", "Probando con :"));
    lblTitSinCubrir->setText(En(idioma).translate("frmOptimizar", "Sin cubrir :"));
    lblTitTiempo->setText(En(idioma).translate("frmOptimizar", "Tiempo :"));
    lblTitSegundos->setText(En(idioma).translate("frmOptimizar", "Segundos :"));
    txtSegundos->setToolTip(
        En(idioma).translate("frmOptimizar", "Tiempo máximo de búsqueda, en segundos"));
    chkSegundosCPU->setText(En(idioma).translate("frmOptimizar", "Segundos de CPU"));
    chkSegundosCPU->setToolTip(En(idioma).translate(
        "frmOptimizar",
        "Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el "
        "mismo trabajo aunque el equipo esté ocupado"));
    cmdEmpezar->setText(En(idioma).translate("frmOptimizar", "Optimizar"));
    cmdCancelar->setText(En(idioma).translate("frmOptimizar", "Cancelar"));
    // Before a run, the best system is the current final one.
    MostrarMejor(estado_.NumApuestasFinales());
}

void frmOptimizar::MostrarMejor(int64_t apuestas) {
    const QLocale locale;
    lblApuestasVP->setText(FormatoEntero(apuestas, locale));
    lblPrecioVP->setText(FormatoPrecio(apuestas, locale, estado_.Idioma));
}

void frmOptimizar::Ejecutar() {
    QString texto = txtSegundos->text();
    // The settings are kept in ajustes_ so Ajustes reports them afterwards. The lambda captures
    // this reference, which holds because Correr has run the job by the time it returns.
    AjustesOptimizador& ajustes = ajustes_;
    ajustes.TipoReduccion = entrada_.tipo;
    ajustes.segundos = LeerSegundosOptimizar(texto);
    ajustes.segundosDeCPU = chkSegundosCPU->isChecked();
    ajustes.maxMovimientos = movimientos_;
    txtSegundos->setText(texto);
    // The inputs stay locked, since the window closes after this one run.
    txtSegundos->setEnabled(false);
    chkSegundosCPU->setEnabled(false);
    cmdEmpezar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    cmdDETENER->setEnabled(true);
    // Correr keeps a failure instead of throwing it, so the message test and accept below still
    // run, and resultado_ then stays empty.
    Correr([this, &ajustes] {
        resultado_ = OptimizarFinales(estado_, ajustes, *this, entrada_.estrellas,
                                      entrada_.modoEstrellas, aleatorio_);
    });
    // What the search achieved, before the window goes (a failure is told by
    // whoever opened it).
    if (resultado_)
        plataforma_.MostrarMensaje(
            AvisoOptimizacion(resultado_->inicial,
                              static_cast<int32_t>(resultado_->apuestas.size()),
                              resultado_->segundos, estado_.Idioma),
            Icono::Aviso);
    // The window is Accepted whether the search finished, was stopped or failed; Resultado and
    // RelanzarFallo tell which.
    accept();
}

void frmOptimizar::MejorEncontrado(int32_t apuestas, double /*segundos*/) {
    MostrarMejor(apuestas);
}

void frmOptimizar::Optimizando(int32_t apuestas, int32_t sinCubrir, double segundos) {
    const QLocale locale;
    lblProbando->setText(FormatoEntero(apuestas, locale));
    lblSinCubrir->setText(FormatoEntero(sinCubrir, locale));
    lblTiempo->setText(TextoSegundos(segundos));
}

}  // namespace zorvandia
