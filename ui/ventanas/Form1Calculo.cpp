// Form1: the counts, the enabling of the controls, and what the calculation
// reads from the window and shows on it (input, wait panel, displays).
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "engine/ventanas/frmVentanaProceso.h"
#include "ui/LogicaForm1.h"
#include "ui/TextosForm1.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelEspera.h"
#include "ui/ventanas/PanelFiltros.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelRecuentos.h"
#include "ui/ventanas/PanelSeleccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Fills one row of the counts panel from the texts TextosDeFila builds. With no multiplier, only
// the bets label and its tooltip change, and the multiplier and total labels keep what they showed
// before. MostrarMejorReducido relies on this to update only the count during a run.
void MostrarFila(const FilaCuentas& fila, const FilaRecuento& cuenta,
                 std::optional<int32_t> multiplicador, const QLocale& locale, Idioma idioma) {
    const TextosFila t = TextosDeFila(cuenta, multiplicador, locale, idioma);
    fila.apuestas->setText(t.apuestas);
    fila.apuestas->setToolTip(t.tooltipApuestas);
    if (!multiplicador) return;  // no star mode: the labels keep their text
    fila.multiplicador->setText(t.multiplicador);
    fila.total->setText(t.total);
    fila.total->setToolTip(t.tooltipTotal);
}

}  // namespace

// Recomputes the counts from the current marks, origin and star-reduction index. FijarRecuentos
// must store them before RefrescarRecuentos draws them, or the rows would show the old values.
void Form1::ActualizarIniciales() {
    FijarRecuentos(RecuentosIniciales(
        MarcasDeNumeros(), MarcasDeEstrellas(), DesdeFichero(),
        static_cast<int16_t>(opciones_->cboTipoReduccionEstrellas->currentIndex())));
    MostrarTipoCombinacion();
    RefrescarRecuentos();
}

// Counts without a multiplier keep the one on view (the labels keep their text).
void Form1::FijarRecuentos(const Recuentos& r) {
    // Example: if ×3 is on view and `r` carries no multiplier, recuentos_ takes `r` but keeps 3 as
    // its multiplier.
    const auto anterior = recuentos_.multiplicador;
    recuentos_ = r;
    if (!recuentos_.multiplicador) recuentos_.multiplicador = anterior;
}

void Form1::MostrarTipoCombinacion() {
    recuentosPanel_->lblTipoCombinacion->setText(
        TextoTipoCombinacion(static_cast<int>(MarcasDeNumeros().count()),
                             static_cast<int>(MarcasDeEstrellas().count()), estado_.Idioma));
}

// Changes only the multiplier. When MultiplicadorEstrellas gives no value, the multiplier on view
// stays and the rows are simply redrawn.
void Form1::ActualizarTotalesEstrellas() {
    const auto k = MultiplicadorEstrellas(
        static_cast<int>(MarcasDeEstrellas().count()),
        static_cast<int16_t>(opciones_->cboTipoReduccionEstrellas->currentIndex()), DesdeFichero());
    if (k) recuentos_.multiplicador = k;
    RefrescarRecuentos();
}

// All three rows use the same multiplier, so a star change updates every total at once.
void Form1::RefrescarRecuentos() {
    MostrarFila(recuentosPanel_->iniciales, recuentos_.iniciales, recuentos_.multiplicador, locale_,
                estado_.Idioma);
    MostrarFila(recuentosPanel_->condicionadas, recuentos_.condicionadas, recuentos_.multiplicador,
                locale_, estado_.Idioma);
    MostrarFila(recuentosPanel_->reducidas, recuentos_.reducidas, recuentos_.multiplicador, locale_,
                estado_.Idioma);
}

// A filter with no count shows "-". Otherwise the count is shown in the window's locale.
void Form1::MostrarEliminadas(const EliminadasMostradas& eliminadas) {
    for (int i = 0; i < kNumFiltros; ++i)
        filtros_->lblNumeroELiminadas[i]->setText(
            eliminadas[i] ? FormatoEntero(*eliminadas[i], locale_) : u"-"_s);
}

// QMenu is tested before QWidget because a menu is also a widget. The menu's own action is
// switched as well, so its entry in the bar follows. Objects of any other type are passed over.
void Form1::FijarHabilitado(const std::vector<QObject*>& controles, bool habilitado) {
    for (QObject* o : controles) {
        if (auto* m = qobject_cast<QMenu*>(o)) {
            m->setEnabled(habilitado);
            m->menuAction()->setEnabled(habilitado);
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            w->setEnabled(habilitado);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            a->setEnabled(habilitado);
        }
    }
}

void Form1::Deshabilitar() {
    FijarHabilitado(controlesCalculo_, false);
}

void Form1::Habilitar() {
    FijarHabilitado(controlesCalculo_, true);
    // controlesSeleccion_ is among controlesCalculo_, so in file mode the selection is switched
    // back off after everything was switched on.
    if (DesdeFichero()) FijarHabilitado(controlesSeleccion_, false);
}

void Form1::MostrarTextoProgreso(const QString& texto) {
    espera_->FijarTitulo(texto);
}

// Percentage and column count go out as the raw field text. modoNumApuestas is true when the first
// optTipo radio is checked.
EntradaCalculo Form1::LeerEntrada() const {
    EntradaCalculo e;
    e.numeros = MarcasDeNumeros();
    e.estrellas = MarcasDeEstrellas();
    e.desdeFichero = DesdeFichero();
    e.reduccion.tipo = static_cast<int16_t>(opciones_->cboTipoReduccion->currentIndex());
    e.reduccion.porcentaje = opciones_->txtPorcentaje->text();
    e.reduccion.nColumnas = opciones_->txtNColumnas->text();
    e.reduccion.modoNumApuestas = opciones_->optTipo[0]->isChecked();
    e.reduccion.ciclos = opciones_->chkActivarCiclos->isChecked();
    e.reduccion.aleatorio = opciones_->chkAleatorio->isChecked();
    e.modoEstrellas = static_cast<int16_t>(opciones_->cboTipoReduccionEstrellas->currentIndex());
    return e;
}

void Form1::MostrarEspera(bool visible) {
    if (visible)
        espera_->Mostrar(TextoAnalizando(estado_.Idioma));
    else
        espera_->Ocultar();
}

void Form1::MostrarRecuentos(const Recuentos& r, const EliminadasMostradas& e) {
    FijarRecuentos(r);
    RefrescarRecuentos();
    MostrarEliminadas(e);
}

void Form1::MostrarOpcionesCorregidas(const OpcionesReduccionTexto& o) {
    opciones_->txtPorcentaje->setText(o.porcentaje);
    opciones_->txtNColumnas->setText(o.nColumnas);
}

// Runs the reduction in frmVentanaProceso, showing its corrections of the
// options and each better count found.
int32_t Form1::EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& opciones) {
    EnlaceVentanaProceso enlace;
    enlace.opcionesCorregidas = [this](const OpcionesReduccionTexto& o) {
        MostrarOpcionesCorregidas(o);
    };
    enlace.mejorEncontrado = [this](int32_t apuestas) { MostrarMejorReducido(apuestas); };
    frmVentanaProceso ventana(estado, plataforma_, opciones, enlace, this);
    ventana.exec();
    // Runs after exec and before Resultado is read, so the result is read only if RelanzarFallo
    // returns.
    ventana.RelanzarFallo();
    return ventana.Resultado();
}

// Only the count and its price: the line total waits for the end of the run.
void Form1::MostrarMejorReducido(int32_t apuestas) {
    // No multiplier is passed, so only the reduced bets label changes and the total stays as it
    // was until FijarReducidas.
    MostrarFila(recuentosPanel_->reducidas, FilaRecuento{apuestas, true}, std::nullopt, locale_,
                estado_.Idioma);
}

// The final count is stored in recuentos_, so RecuentosMostrados and later redraws keep it.
void Form1::FijarReducidas(int64_t apuestas) {
    recuentos_.reducidas.apuestas = apuestas;
    RefrescarRecuentos();
}

// Reads back the label MostrarTipoCombinacion last wrote, in the language that was current then.
QString Form1::TipoCombinacion() const {
    return recuentosPanel_->lblTipoCombinacion->text();
}

}  // namespace zorvandia
