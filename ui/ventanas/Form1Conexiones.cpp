// Form1: what each control does when it is clicked or changed.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "core/Ajustes.h"
#include "ui/LogicaForm1.h"
#include "ui/ventanas/ControladorCalculo.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelFiltros.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"
#include "ui/ventanas/PanelSeleccion.h"

namespace zorvandia {

// The menu entry reports its new checked state, so `doce` is true when twelve stars are chosen.
void Form1::Conectar() {
    ConectarSeleccion();
    ConectarAcciones();
    ConectarFicheros();
    ConectarOptimizador();
    ConectarAyuda();
    ConectarHerramientas();
    ConectarEscritorio();
    connect(menus_.menuJuegoDoceEstrellas, &QAction::toggled, this,
            [this](bool doce) { ElegirJuegoEstrellas(doce, estado_.Idioma, plataforma_); });
}

// The same action runs for both sources; each connection keeps its own copy of `accion`.
void Form1::AlPulsar(QAbstractButton* boton, QAction* menu, const std::function<void()>& accion) {
    connect(boton, &QAbstractButton::clicked, this, accion);
    connect(menu, &QAction::triggered, this, accion);
}

void Form1::ConectarSeleccion() {
    PanelSeleccion* s = seleccion_;
    // A click flips that cell's mark, then CambioSeleccion reacts to the new selection.
    connect(s->numeros, &RejillaNumeros::Pulsado, this, [this](int i) {
        seleccion_->numeros->Marcar(i, !seleccion_->numeros->EstaMarcado(i));
        CambioSeleccion();
    });
    connect(s->estrellas, &RejillaNumeros::Pulsado, this, [this](int i) {
        seleccion_->estrellas->Marcar(i, !seleccion_->estrellas->EstaMarcado(i));
        CambioSeleccion();
    });
    // A row or column header flips that group in the current number marks, and the result replaces
    // them.
    for (int r = 0; r < kFilasRejilla; ++r)
        connect(s->imgINIFila[r], &QToolButton::clicked, this, [this, r] {
            FijarNumeros(AlternarGrupo(MarcasDeNumeros(), NumerosDeFila(r)));
            CambioSeleccion();
        });
    for (int c = 0; c < kColumnasRejilla; ++c)
        connect(s->imgINIColumna[c], &QToolButton::clicked, this, [this, c] {
            FijarNumeros(AlternarGrupo(MarcasDeNumeros(), NumerosDeColumna(c)));
            CambioSeleccion();
        });
    connect(s->imgALLNumeros, &QToolButton::clicked, this, [this] { MarcarNumeros(); });
    connect(s->imgININumeros, &QToolButton::clicked, this, [this] { LimpiarNumeros(); });
    connect(s->imgALLEstrellas, &QToolButton::clicked, this, [this] { MarcarEstrellas(); });
    connect(s->imgINIEstrellas, &QToolButton::clicked, this, [this] { LimpiarEstrellas(); });
    connect(s->cmdAlazar, &QPushButton::clicked, this, [this] { NumerosAlAzar(); });
    connect(s->cmdAlazarEstrellas, &QPushButton::clicked, this, [this] { EstrellasAlAzar(); });
    // toggled fires for the radio being unchecked too; only the newly checked one calls
    // CambioOrigen, so one change of origin gives one call.
    for (int i = 0; i < 2; ++i)
        connect(origen_->optBase[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) CambioOrigen(i);
        });
}

void Form1::ConectarAcciones() {
    for (int i = 0; i < kNumFiltros; ++i) {
        connect(filtros_->lblFiltro[i], &EtiquetaPulsable::Pulsada, this,
                [this, i] { PulsarFiltro(i); });
        // Activados follows the box on every state change, whether from the user or from code such
        // as FijarValor.
        connect(filtros_->chkFiltros[i], &QCheckBox::stateChanged, this, [this, i] {
            estado_.Activados[i] = static_cast<uint8_t>(filtros_->chkFiltros[i]->Valor());
        });
    }
    connect(filtros_->imgDesactivarFiltros, &QToolButton::clicked, this, [this] {
        // Each box set to 0 updates Activados through its stateChanged connection.
        for (CasillaFiltro* c : filtros_->chkFiltros) c->FijarValor(0);
    });
    connect(filtros_->imgINICombinacion, &QToolButton::clicked, this, [this] { NuevaBase(); });
    connect(menus_.menuNuevaBaseXML, &QAction::triggered, this, [this] { NuevaBase(); });

    PanelOpciones* o = opciones_;
    // In file mode the counts come from the file, so a change of reduction type only recomputes
    // the initial counts when the origin is not a file.
    for (QComboBox* lista : {o->cboTipoReduccion, o->cboTipoReduccionEstrellas})
        connect(lista, &QComboBox::currentIndexChanged, this, [this] {
            if (!DesdeFichero()) ActualizarIniciales();
        });
    connect(o->optTipo[0], &QRadioButton::toggled, this, [o](bool numApuestas) {
        o->txtNColumnas->setEnabled(numApuestas);
        o->txtPorcentaje->setEnabled(!numApuestas);
    });
    // setText emits no textEdited, so the unsaved mark for this button comes from its clicked
    // connection in ConectarCambiosBase.
    connect(o->cmdPorcentaje, &QPushButton::clicked, this,
            [o] { o->txtPorcentaje->setText(QStringLiteral("100")); });
    ConectarCambiosBase();

    // The optimizer's button follows the counts the calculation left.
    const auto calcular = [this] {
        // RefrescarOptimizar runs after Calcular so the optimizer's button sees the counts the
        // calculation left.
        calculo_->Calcular();
        RefrescarOptimizar();
    };
    connect(recuentosPanel_->lblCalcular, &EtiquetaPulsable::Pulsada, this, calcular);
    AlPulsar(recuentosPanel_->imgCalcular, menus_.menuCalcularCombinacion, calcular);

    // The flags' choice is kept for the next start (and the command line).
    const auto elegirIdioma = [this](Idioma idioma) {
        // The window's texts change first, then the choice is stored for the next start, then the
        // warnings take the same language.
        CambiarIdioma(idioma);
        GuardarIdioma(idioma);
        FijarIdiomaAvisos(idioma);
    };
    connect(herramientas_->imgEspana, &QToolButton::clicked, this,
            [elegirIdioma] { elegirIdioma(Idioma::Espanol); });
    connect(herramientas_->imgInglaterra, &QToolButton::clicked, this,
            [elegirIdioma] { elegirIdioma(Idioma::Ingles); });
    // Menu entry i maps to kIdiomas[i]; i is captured by value.
    for (std::size_t i = 0; i < kIdiomas.size(); ++i)
        connect(menus_.menuIdiomas[i], &QAction::triggered, this,
                [elegirIdioma, i] { elegirIdioma(kIdiomas[i]); });
    connect(menus_.menuSalir, &QAction::triggered, this, [this] {
        // If closing is refused, the window stays open. Otherwise it closes without asking a
        // second time.
        if (!PermitirCierre(MotivoCierre::Menu, estado_, plataforma_)) return;
        CerrarSinPreguntar();
    });
}

// clicked, activated and textEdited are Qt signals emitted only for user interaction, not for
// setChecked, setCurrentIndex or setText. For that reason, loading a file into these controls does
// not mark the base unsaved.
void Form1::ConectarCambiosBase() {
    // What the user changes of what the BASE file holds makes the base unsaved.
    // Only the user's own actions: opening a file sets the same controls.
    const auto sinGuardar = [this] { MarcarSinGuardar(); };
    for (CasillaFiltro* c : filtros_->chkFiltros)
        connect(c, &QAbstractButton::clicked, this, sinGuardar);
    // FijarValor on the boxes emits no clicked, so this button needs its own connection.
    connect(filtros_->imgDesactivarFiltros, &QToolButton::clicked, this, sinGuardar);
    PanelOpciones* o = opciones_;
    for (QComboBox* lista : {o->cboTipoReduccion, o->cboTipoReduccionEstrellas})
        connect(lista, &QComboBox::activated, this, sinGuardar);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(o->optTipo[0]),
                               static_cast<QAbstractButton*>(o->optTipo[1]),
                               static_cast<QAbstractButton*>(o->cmdPorcentaje),
                               static_cast<QAbstractButton*>(o->chkActivarCiclos),
                               static_cast<QAbstractButton*>(o->chkAleatorio)})
        connect(b, &QAbstractButton::clicked, this, sinGuardar);
    for (QLineEdit* texto : {o->txtPorcentaje, o->txtNColumnas})
        connect(texto, &QLineEdit::textEdited, this, sinGuardar);
}

}  // namespace zorvandia
