#include "ui/ventanas/Form1.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

#include "core/Ajustes.h"
#include "core/Mensajes.h"
#include "ui/Enlaces.h"
#include "ui/LogicaForm1.h"
#include "ui/TablaTextosForm1.h"
#include "ui/TextosForm1.h"
#include "ui/TraduccionQt.h"
#include "ui/ventanas/ControladorCalculo.h"
#include "ui/ventanas/ControladorEscrutar.h"
#include "ui/ventanas/ControladorFicheros.h"
#include "ui/ventanas/ControladorImprimir.h"
#include "ui/ventanas/EstiloForm1.h"
#include "ui/ventanas/PanelEspera.h"
#include "ui/ventanas/PanelFiltros.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelOpciones.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"
#include "ui/ventanas/PanelSeleccion.h"
#include "widgets/AplicarTextos.h"
#include "widgets/ControlPorNombre.h"
#include "widgets/Controles.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A control's caption and tooltip as they stand, to be put back unchanged.
struct TextosGuardados {
    QObject* control;
    // For plain widgets the caption stays empty, and only their tooltip is put back.
    QString caption, tooltip;
};

// Order matters. QMenu, QLabel and the buttons are all QWidgets, so they are tested before the
// generic widget case, which keeps only the tooltip.
TextosGuardados Guardar(QObject* o) {
    if (auto* m = qobject_cast<QMenu*>(o)) return {o, m->title(), m->toolTip()};
    if (auto* a = qobject_cast<QAction*>(o)) return {o, a->text(), a->toolTip()};
    if (auto* l = qobject_cast<QLabel*>(o)) return {o, l->text(), l->toolTip()};
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return {o, b->text(), b->toolTip()};
    auto* w = qobject_cast<QWidget*>(o);
    return {o, {}, w ? w->toolTip() : QString()};
}

// Mirrors Guardar case by case, so each saved value goes back through the setter of the same type
// it was read from.
void Reponer(const TextosGuardados& g) {
    if (auto* m = qobject_cast<QMenu*>(g.control)) {
        m->setTitle(g.caption);
        m->setToolTip(g.tooltip);
    } else if (auto* a = qobject_cast<QAction*>(g.control)) {
        a->setText(g.caption);
        a->setToolTip(g.tooltip);
    } else if (auto* l = qobject_cast<QLabel*>(g.control)) {
        l->setText(g.caption);
        l->setToolTip(g.tooltip);
    } else if (auto* b = qobject_cast<QAbstractButton*>(g.control)) {
        b->setText(g.caption);
        b->setToolTip(g.tooltip);
    } else if (auto* w = qobject_cast<QWidget*>(g.control)) {
        w->setToolTip(g.tooltip);
    }
}

// Wraps a panel in a frame marked tarjeta, which the stylesheet draws as a card.
QFrame* Tarjeta(QWidget* contenido, QWidget* padre) {
    auto* t = new QFrame(padre);
    t->setProperty("tarjeta", true);
    auto* capa = new QVBoxLayout(t);
    capa->setContentsMargins(10, 8, 10, 8);
    capa->addWidget(contenido);
    return t;
}

}  // namespace

// The order is required. Montar creates the controls before ControlesPorNombre looks them up. The
// controllers take the members built before them. TamanoInicial measures the texts that
// EstadoInicial has applied.
Form1::Form1(Estado& estado, Plataforma& plataforma, QWidget* padre)
    : QMainWindow(padre), estado_(estado), plataforma_(plataforma) {
    setObjectName(u"Form1"_s);
    // Seeded from the clock before any controller can use the generator.
    aleatorio_.SembrarReloj();
    Montar();
    controlesCalculo_ = ControlesPorNombre(this, ControlesCalculo());
    controlesSeleccion_ = ControlesPorNombre(this, ControlesSeleccion());
    CrearControladores();
    Conectar();
    EstadoInicial();
    TamanoInicial(this, [this] { return TamanoEnTodosLosIdiomas(); });
    // Installs Qt's translation for the language set by EstadoInicial; the same call sets the
    // default locale.
    AplicarTraduccionQt(estado_.Idioma);
}

Form1::~Form1() = default;

// Each tool area's controller, over this window as VistaForm1.
void Form1::CrearControladores() {
    const EntornoForm1 entorno{estado_, plataforma_, dialogos_, locale_};
    // All controllers share one environment of references to this window's state, platform,
    // dialogs and locale.
    calculo_ = std::make_unique<ControladorCalculo>(*this, entorno, aleatorio_);
    ficheros_ = std::make_unique<ControladorFicheros>(*this, entorno);
    imprimir_ = std::make_unique<ControladorImprimir>(*this, entorno);
    // Created last because it holds references to the printing and files controllers, which must
    // already exist.
    escrutar_ = std::make_unique<ControladorEscrutar>(*this, entorno, *imprimir_, *ficheros_);
}

void Form1::Montar() {
    // menus_ keeps the actions that AplicarTextos renames and MarcarIdiomaEnMenu checks later.
    menus_ = CrearMenusPrincipal(menuBar());
    auto* central = new QWidget(this);
    central->setObjectName(u"fondoPrincipal"_s);
    // A grid with a single cell lets the wait panel sit over the contents without needing a layout
    // of its own.
    auto* superpuesta = new QGridLayout(central);
    superpuesta->setContentsMargins(0, 0, 0, 0);

    auto* contenido = new QWidget(central);
    auto* capa = new QVBoxLayout(contenido);
    capa->setContentsMargins(12, 8, 12, 12);
    capa->setSpacing(10);
    herramientas_ = new PanelHerramientas(contenido);
    capa->addWidget(herramientas_);

    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(10);
    seleccion_ = new PanelSeleccion(contenido);
    columnas->addWidget(Tarjeta(seleccion_, contenido));

    auto* centro = new QVBoxLayout;
    centro->setSpacing(10);
    filtros_ = new PanelFiltros(contenido);
    origen_ = new PanelOrigen(contenido);
    // Stretch 1 gives the filters any extra height; the origin card keeps its preferred size.
    centro->addWidget(Tarjeta(filtros_, contenido), 1);
    centro->addWidget(Tarjeta(origen_, contenido));
    columnas->addLayout(centro, 1);

    auto* derecha = new QVBoxLayout;
    derecha->setSpacing(10);
    opciones_ = new PanelOpciones(contenido);
    // Options and counts are not wrapped by Tarjeta. They carry the card property themselves, so
    // the stylesheet draws them as cards without an extra frame.
    opciones_->setProperty("tarjeta", true);
    recuentosPanel_ = new PanelRecuentos(contenido);
    recuentosPanel_->setProperty("tarjeta", true);
    derecha->addWidget(opciones_);
    derecha->addWidget(recuentosPanel_, 1);
    columnas->addLayout(derecha);
    capa->addLayout(columnas, 1);

    // The wait panel shares the cell of the contents and stays centred over them.
    espera_ = new PanelEspera(central);
    superpuesta->addWidget(contenido, 0, 0);
    superpuesta->addWidget(espera_, 0, 0, Qt::AlignCenter);
    // The whole central widget, wait panel included, scrolls when the window is smaller than its
    // contents.
    setCentralWidget(AreaDesplazable(central, this));
    setStyleSheet(HojaEstiloPrincipal());
    // Enter presses a focused button as Space does.
    for (QPushButton* b : findChildren<QPushButton*>()) PulsarConIntro(b);
    setWindowIcon(QIcon(u":/recursos/clover.svg"_s));
}

// The window opens at the size its content wants in the largest of its
// languages, so that changing language never needs more room: measured in
// each, then every text shown before is put back as it was.
QSize Form1::TamanoEnTodosLosIdiomas() {
    // Captions and tooltips are saved before any language is applied, because AplicarTextos
    // overwrites them for each language measured.
    std::vector<TextosGuardados> guardados;
    for (const TextoControl& t : TextosPrincipal())
        if (QObject* o = findChild<QObject*>(t.control)) guardados.push_back(Guardar(o));
    guardados.push_back(Guardar(menus_.menuCopiarApuestas));  // set apart by AplicarTextos
    // Relies on Montar having made a QScrollArea the central widget; with any other widget the
    // cast gives null.
    QWidget* contenido = qobject_cast<QScrollArea*>(centralWidget())->widget();
    QSize tamano;
    for (const Idioma idioma : kIdiomas) {
        // inicial is false so that the initial texts are not applied while measuring.
        AplicarTextos(idioma, false);
        // Takes the larger width and the larger height separately: 800×600 in one language and
        // 760×640 in another give 800×640.
        tamano = tamano.expandedTo(TamanoPreferido(contenido));
    }
    // Each saved text is put back as it was read, not translated again, so a text set after the
    // tables were applied survives the measuring.
    for (const TextosGuardados& g : guardados) Reponer(g);
    FijarIdiomaRejillas(this, estado_.Idioma);  // the cells' names back in the language shown
    return tamano.expandedTo(TamanoPreferido(contenido));  // the texts shown now, too
}

void Form1::EstadoInicial() {
    // The window starts in Spanish, with the winning combination 1 to 7 and no filter activated or
    // eliminating.
    estado_.Idioma = Idioma::Espanol;
    estado_.CombinacionGanadora = {1, 2, 3, 4, 5, 6, 7};
    InicializarFiltros(estado_.Filtros);
    estado_.Activados = {};
    estado_.EliminadasPorFiltro = {};
    // The initial texts are applied only here, with inicial set to true.
    AplicarTextos(Idioma::Espanol, true);
    MarcarIdiomaEnMenu();
    AplicarOrigen(false);
    RefrescarFiltros();
    ActualizarIniciales();
    // Set after the refreshes above, so the title refreshed next shows the new window as saved.
    estado_.BaseGuardada = true;
    RefrescarTitulo();
}

void Form1::AplicarTextos(Idioma idioma, bool inicial) {
    zorvandia::AplicarTextos(this, TextosPrincipal(), idioma);
    // These texts always go in Spanish, whatever language is given.
    if (inicial) zorvandia::AplicarTextos(this, TextosPrincipalIniciales(), Idioma::Espanol);
    // An "&" of the address is shown, not taken for an access key.
    menus_.menuWeb->setText(menus_.menuWeb->text() +
                            DireccionWeb().replace(u'&', QStringLiteral("&&")));
    // The copy item takes its text from TextoCopiarApuestas rather than from the tables.
    menus_.menuCopiarApuestas->setText(TextoCopiarApuestas(idioma));
    // Qt shows tooltips on menu items only when this flag is set on the menu.
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setToolTipsVisible(true);
    FijarIdiomaRejillas(this, idioma);
}

void Form1::MarcarIdiomaEnMenu() {
    // Checks the entry at the language's index in kIdiomas and unchecks the rest, so menuIdiomas
    // must follow the order of kIdiomas.
    for (std::size_t i = 0; i < kIdiomas.size(); ++i)
        menus_.menuIdiomas[i]->setChecked(kIdiomas[i] == estado_.Idioma);
}

// The order matters. AplicarTraduccionQt sets the default locale before locale_ copies it, and the
// texts and counts are refreshed afterwards in that locale.
void Form1::CambiarIdioma(Idioma idioma) {
    estado_.Idioma = idioma;
    MarcarIdiomaEnMenu();
    AplicarTraduccionQt(idioma);
    locale_ = QLocale();  // the language's, as AplicarTraduccionQt made it
    AplicarTextos(idioma, false);
    MostrarTipoCombinacion();
    const MarcasNumeros n = MarcasDeNumeros();
    const MarcasEstrellas s = MarcasDeEstrellas();
    // With the origin from file and 2 stars or more the initial box keeps the
    // imported count; otherwise it is recounted (0 with fewer than 2 stars).
    if (!DesdeFichero() || s.count() < 2)
        recuentos_.iniciales.apuestas =
            RecuentosIniciales(n, s, false, kEstrellasTodosLosPares).iniciales.apuestas;
    // The star totals are refreshed in every case, in the new locale.
    ActualizarTotalesEstrellas();
}

void Form1::RestaurarIdioma() {
    const Idioma guardado = IdiomaGuardado();
    // The saved language is applied only when it differs from the current one; the warnings'
    // language is set in both cases.
    if (guardado != estado_.Idioma) CambiarIdioma(guardado);
    FijarIdiomaAvisos(estado_.Idioma);
}

void Form1::FijarElegirImpresora(ElegirImpresora elegir) {
    // Forwarded to the printing controller, which prints the detailed reports with it.
    imprimir_->FijarElegirImpresora(std::move(elegir));
}

void Form1::CerrarSinPreguntar() {
    // Marks the close as asked by the program, so closeEvent passes MotivoCierre::Programa instead
    // of BarraTitulo.
    cierreConfirmado_ = true;
    close();
}

void Form1::closeEvent(QCloseEvent* evento) {
    const MotivoCierre motivo =
        cierreConfirmado_ ? MotivoCierre::Programa : MotivoCierre::BarraTitulo;
    // Reset at once, so after a refused close the next attempt from the title bar is seen as such.
    cierreConfirmado_ = false;
    if (!PermitirCierre(motivo, estado_, plataforma_)) {
        evento->ignore();
        return;
    }
    // The tables are freed only once the close is allowed, just before accepting it.
    LiberarTablas(estado_);
    evento->accept();
}

}  // namespace zorvandia
