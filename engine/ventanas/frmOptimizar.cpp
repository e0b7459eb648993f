#include "engine/ventanas/frmOptimizar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "engine/ventanas/PiezasProceso.h"
#include "widgets/BarraProgreso.h"
#include "widgets/Controles.h"
#include "widgets/FiltroTeclasQt.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmOptimizar::frmOptimizar(Estado& estado, Plataforma& plataforma, const EntradaOptimizar& entrada,
                           QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      estado_(estado),
      plataforma_(plataforma),
      entrada_(entrada) {
    setObjectName(u"frmOptimizar"_s);
    setModal(true);
    Montar();
    PonerTextos();
}

void frmOptimizar::Montar() {
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(16, 14, 16, 14);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    auto fila = [&](QLabel*& titulo, QWidget* valor, const QString& nt) {
        FilaProceso(this, rejilla, titulo, valor, nt);
    };
    lblTipo = CrearEtiqueta(this, u"lblTipo"_s, TextoGarantia(entrada_.tipo));
    lblApuestasVP = CrearEtiqueta(this, u"lblApuestasVP"_s);
    lblPrecioVP = CrearEtiqueta(this, u"lblPrecioVP"_s);
    lblProbando = CrearEtiqueta(this, u"lblProbando"_s, u"-"_s);
    lblSinCubrir = CrearEtiqueta(this, u"lblSinCubrir"_s, u"-"_s);
    lblTiempo = CrearEtiqueta(this, u"lblTiempo"_s, u"0 s"_s);
    // An input box: the read-only CrearCaja is for counts the user cannot change.
    txtSegundos = Nombrado(new QLineEdit(u"60"_s, this), u"txtSegundos"_s);
    txtSegundos->setMaximumWidth(fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitos, [] { QApplication::beep(); }, {}, this);
    teclas->Vigilar(txtSegundos, 5);
    fila(lblTitTipo, lblTipo, u"lblTitTipo"_s);
    fila(lblTitApuestas, lblApuestasVP, u"lblTitApuestas"_s);
    fila(lblTitPrecio, lblPrecioVP, u"lblTitPrecio"_s);
    fila(lblTitProbando, lblProbando, u"lblTitProbando"_s);
    fila(lblTitSinCubrir, lblSinCubrir, u"lblTitSinCubrir"_s);
    fila(lblTitTiempo, lblTiempo, u"lblTitTiempo"_s);
    fila(lblTitSegundos, txtSegundos, u"lblTitSegundos"_s);
    rejilla->setColumnStretch(1, 1);
    capa->addLayout(rejilla);

    capa->addLayout(
        CrearPieProceso(this, picFondoProgressBar, cmdDETENER, [this] { detener_ = true; }));
    cmdDETENER->setEnabled(false);

    auto* botones = new QHBoxLayout;
    cmdEmpezar = Nombrado(new QPushButton(this), u"cmdEmpezar"_s);
    cmdEmpezar->setDefault(true);
    cmdCancelar = Nombrado(new QPushButton(this), u"cmdCancelar"_s);
    connect(cmdEmpezar, &QPushButton::clicked, this, [this] { Ejecutar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    botones->addStretch(1);
    botones->addWidget(cmdEmpezar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);
}

void frmOptimizar::PonerTextos() {
    const int16_t idioma = estado_.Idioma;
    setWindowTitle(Texto(idioma, u"Optimizando..."_s, u"Optimizing..."_s));
    TextosComunesProceso(idioma, lblTitTipo, lblTitApuestas, lblTitPrecio, cmdDETENER);
    lblTitProbando->setText(Texto(idioma, u"Probando con :"_s, u"Trying :"_s));
    lblTitSinCubrir->setText(Texto(idioma, u"Sin cubrir :"_s, u"Uncovered :"_s));
    lblTitTiempo->setText(Texto(idioma, u"Tiempo :"_s, u"Time :"_s));
    lblTitSegundos->setText(Texto(idioma, u"Segundos :"_s, u"Seconds :"_s));
    txtSegundos->setToolTip(Texto(idioma, u"Tiempo máximo de búsqueda, en segundos"_s,
                                  u"Longest search time, in seconds"_s));
    cmdEmpezar->setText(Texto(idioma, u"Optimizar"_s, u"Optimize"_s));
    cmdCancelar->setText(Texto(idioma, u"Cancelar"_s, u"Cancel"_s));
    MostrarMejor(estado_.NumApuestasFinales());
}

void frmOptimizar::MostrarMejor(int64_t apuestas) {
    const QLocale locale;
    lblApuestasVP->setText(FormatoEntero(apuestas, locale));
    lblPrecioVP->setText(FormatoPrecio(apuestas, locale));
}

void frmOptimizar::Ejecutar() {
    QString texto = txtSegundos->text();
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = entrada_.tipo;
    ajustes.segundos = LeerSegundosOptimizar(texto);
    txtSegundos->setText(texto);
    txtSegundos->setEnabled(false);
    cmdEmpezar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    cmdDETENER->setEnabled(true);
    enMarcha_ = true;
    detener_ = false;
    try {
        resultado_ = OptimizarFinales(estado_, ajustes, *this, entrada_.estrellas,
                                      entrada_.modoEstrellas, aleatorio_);
    } catch (...) {
        fallo_ = std::current_exception();
    }
    picFondoProgressBar->FijarPorcentaje(0);
    enMarcha_ = false;
    accept();
}

void frmOptimizar::RelanzarFallo() const {
    if (fallo_) std::rethrow_exception(fallo_);
}

void frmOptimizar::closeEvent(QCloseEvent* evento) {
    if (enMarcha_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void frmOptimizar::reject() {
    // Escape and the window manager's close: refused while the search runs.
    if (enMarcha_) return;
    QDialog::reject();
}

void frmOptimizar::Progreso(int32_t porcentaje) {
    picFondoProgressBar->FijarPorcentaje(porcentaje);
}

void frmOptimizar::MejorEncontrado(int32_t apuestas, double /*segundos*/) {
    MostrarMejor(apuestas);
}

void frmOptimizar::Optimizando(int32_t apuestas, int32_t sinCubrir, double segundos) {
    const QLocale locale;
    lblProbando->setText(FormatoEntero(apuestas, locale));
    lblSinCubrir->setText(FormatoEntero(sinCubrir, locale));
    lblTiempo->setText(QString::number(static_cast<qint64>(segundos)) + u" s"_s);
}

bool frmOptimizar::Detenido() {
    plataforma_.Ceder();
    return detener_;
}

}  // namespace zorvandia
