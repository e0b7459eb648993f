/*
 * Runs the algebra window's behaviour: it loads bet files into two systems, passes the chosen
 * operation, order and star rule to SesionAlgebra, and shows the result it gives back. Each
 * handler changes sesion_ first and then redraws from it through MostrarSistema or
 * MostrarResultado, so the widgets only mirror the session. Construir must run before Conectar,
 * because the signal connections use the widget pointers it fills. Loading, calculating and saving
 * block the window, and controls are disabled while they run.
 */
#include "tools/ventanas/frmAlgebra.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/Formatos.h"
#include "tools/ventanas/frmAlgebraPiezas.h"
#include "widgets/BarraProgreso.h"
#include "widgets/CajaElidida.h"
#include "widgets/RejillaNumeros.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmAlgebra::frmAlgebra(zorvandia::Idioma idioma, Plataforma& plataforma, DialogosFichero& dialogos,
                       QWidget* parent)
    : DialogoModal(idioma, parent), plataforma_(plataforma), dialogos_(dialogos) {
    // Clock seed for the random stars; tests may reseed later through Sembrar.
    aleatorio_.SembrarReloj();
    Construir();
    // Both systems are drawn empty before any signal is connected.
    MostrarSistema(0);
    MostrarSistema(1);
    Conectar();
}

void frmAlgebra::Conectar() {
    for (int i = 0; i < 2; ++i) {
        const PanelSistema& p = paneles_.at(static_cast<size_t>(i));
        connect(p.desdeFichero, &QPushButton::clicked, this, [this, i] { CargarSistema(i); });
        connect(p.limpiar, &QToolButton::clicked, this, [this, i] { LimpiarSistema(i); });
    }
    // The button index is cast to OperacionAlgebra, so the order of the buttons must match that
    // enum.
    for (int i = 0; i < 5; ++i)
        connect(operaciones_.at(static_cast<size_t>(i)), &QRadioButton::toggled, this,
                [this, i](bool marcado) {
                    // Checking one radio button also untoggles the previous one, and that
                    // unchecked signal is ignored here.
                    if (!marcado) return;
                    sesion_.ElegirOperacion(static_cast<OperacionAlgebra>(i));
                    MostrarResultado();
                });
    connect(ordenacion_, &QComboBox::currentIndexChanged, this,
            [this](int i) { sesion_.descendente = i == 1; });
    connect(tipoEstrellas_, &QComboBox::currentIndexChanged, this,
            [this](int i) { sesion_.regla = static_cast<ReglaEstrellas>(i); });
    connect(estrellasResultado_, &RejillaNumeros::Pulsado, this, [this](int i) {
        // The grid index counts from 0 but the session's star from 1: a click on cell 0 toggles
        // star 1. The cell is then repainted from the session's bit.
        sesion_.AlternarEstrellaResultado(i + 1);
        estrellasResultado_->Marcar(i, sesion_.estrellasResultado.test(static_cast<size_t>(i)));
    });
    connect(calcular_, &QPushButton::clicked, this, [this] { Calcular(); });
    connect(guardar_, &QPushButton::clicked, this, [this] { Guardar(); });
    connect(copiar_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(sesion_.LineasResultado()); });
}

void frmAlgebra::CargarSistema(int i) {
    const QString ruta = dialogos_.AbrirASCII(plataforma_, Idioma(), true);
    // An empty path means the dialog was cancelled, and the current system is left as it was.
    if (ruta.isEmpty()) return;
    PanelSistema& p = paneles_.at(static_cast<size_t>(i));
    // The old system is cleared and redrawn before loading, so its data is not on screen during a
    // long read.
    HabilitarControles(false);
    sesion_.Limpiar(i);
    MostrarSistema(i);
    MostrarResultado();
    p.fichero->MostrarFichero(ruta);
    sesion_.Cargar(i, ruta, p.cargarEstrellas->isChecked(), Idioma(), plataforma_,
                   [&p](int32_t leidas) { p.cargadas->setText(QString::number(leidas)); });
    // Redraws with the loaded bets, which replaces the count written by the callback with the
    // formatted total.
    MostrarSistema(i);
    HabilitarControles(true);
}

void frmAlgebra::LimpiarSistema(int i) {
    sesion_.Limpiar(i);
    MostrarSistema(i);
    MostrarResultado();
}

// Shows system i: its count, its file, its numbers and stars and their titles.
void frmAlgebra::MostrarSistema(int i) {
    const PanelSistema& p = paneles_.at(static_cast<size_t>(i));
    const SistemaCargado& s = sesion_.sistemas.at(static_cast<size_t>(i));
    p.cargadas->setText(FormatoEntero(s.cantidad, locale_));
    // The file box is cleared only when the session has no path for this system; otherwise the
    // name CargarSistema showed stays.
    if (sesion_.rutas.at(static_cast<size_t>(i)).isEmpty()) {
        p.fichero->clear();
        p.fichero->setToolTip(QString());
    }
    const MarcasNumeros numeros = s.Numeros();
    const MarcasEstrellas estrellas = s.Estrellas();
    p.numeros->FijarMarcas(Marcas64(numeros.to_ullong()));
    p.estrellas->FijarMarcas(Marcas64(estrellas.to_ullong()));
    p.tituloNumeros->setText(TituloNumeros(static_cast<int>(numeros.count()), Idioma()));
    p.tituloEstrellas->setText(TituloEstrellas(static_cast<int>(estrellas.count()), Idioma()));
}

void frmAlgebra::Calcular() {
    calculando_->show();
    // Lets the "Calculando ..." label paint before the blocking calculation begins.
    QApplication::processEvents();
    sesion_.Calcular(Idioma(), plataforma_, aleatorio_);
    calculando_->hide();
    MostrarResultado();
}

void frmAlgebra::Guardar() {
    // The total is the result's bet count, and the wait panel's percentage is measured against it.
    GuardarConEspera(
        espera_, barra_, sesion_.NumApuestasResultado(), plataforma_,
        [this](bool si) { HabilitarControles(si); },
        [this](const ProgresoListado& p) { sesion_.Guardar(Idioma(), dialogos_, plataforma_, p); });
}

void frmAlgebra::MostrarResultado() {
    // Copying is offered only when the result has at least one bet.
    copiar_->setEnabled(sesion_.NumApuestasResultado() > 0);
    resultados_->setPlainText(
        sesion_.TextoResultado(Idioma(), locale_).replace(u"\r\n"_s, u"\n"_s));
}

void frmAlgebra::HabilitarControles(bool habilitados) {
    for (const PanelSistema& p : paneles_)
        for (QWidget* w :
             std::initializer_list<QWidget*>{p.cargarEstrellas, p.desdeFichero, p.limpiar})
            w->setEnabled(habilitados);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ordenacion_, tipoEstrellas_, resultados_,
                                         estrellasResultado_, volver_, calcular_, guardar_})
        w->setEnabled(habilitados);
    for (QRadioButton* o : operaciones_) o->setEnabled(habilitados);
    // Copy comes back only if there is also something to copy.
    copiar_->setEnabled(habilitados && sesion_.NumApuestasResultado() > 0);
}

bool frmAlgebra::AlCerrar() {
    // Closing resets the whole session, so both systems and the result start empty next time.
    sesion_ = SesionAlgebra{};
    return true;
}

}  // namespace zorvandia
