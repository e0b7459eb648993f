/*
 * Builds the small controls the windows share and gives them keyboard and screen-reader behaviour
 * through event filters parented to the controls they watch. Image buttons get FiltroIntro to
 * press them on Enter and NombreDesdeAyuda to name them from their tooltip. NombrarImagenes
 * repeats that naming for every tool button each time a window shows. EtiquetaPulsable turns mouse
 * and keyboard input into Pulsada, Entrada and Salida signals. MarcoResalte draws a border while
 * its content has the pointer or the focus, and CasillaFiltro maps its three check states to 0, 1
 * and 2.
 */
#include "widgets/Controles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "core/TextosAccesibles.h"
#include "widgets/OrdenTabulacion.h"

// The images are compiled into the static window library: their resource
// must be registered by name, outside any namespace.
static void RegistrarRecursos() {
    // The static initialiser runs Q_INIT_RESOURCE only on the first call; later calls do nothing
    // more.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(recursos);
        return true;
    }();
    (void)registrados;
}

namespace zorvandia {

using namespace Qt::StringLiterals;

void CargarRecursos() {
    RegistrarRecursos();
}

namespace {

bool EsIntro(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    // This cast is reached only after the type test above has shown a key press.
    const int tecla = static_cast<const QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// Presses its button on Enter or Return.
class FiltroIntro : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* boton = qobject_cast<QAbstractButton*>(objeto);
        // Other objects and other events pass through untouched.
        if (!boton || !EsIntro(evento)) return false;
        if (boton->isEnabled()) boton->click();
        // Enter is consumed even on a disabled button, so the button never receives it.
        return true;
    }
};

// Keeps an image's accessible name equal to its tooltip, in whatever
// language the window sets it.
class NombreDesdeAyuda : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::ToolTipChange)
            if (auto* w = qobject_cast<QWidget*>(objeto)) w->setAccessibleName(w->toolTip());
        // Never consumes the event; it only reacts once the tooltip has changed.
        return false;
    }
};

// What every image button shares: Tab reaches it, Space or Enter press it, a
// pointing hand shows it can be clicked, its tooltip names it.
void ImagenPulsable(QToolButton* b) {
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    PulsarConIntro(b);
    // The filter is a child of the button and dies with it; the property tells NombrarImagenes not
    // to install a second one.
    b->installEventFilter(new NombreDesdeAyuda(b));
    b->setProperty("nombreDesdeAyuda", true);
}

}  // namespace

void NombrarImagenes(QWidget* raiz, Idioma idioma) {
    for (QToolButton* b : raiz->findChildren<QToolButton*>()) {
        // Tool buttons made elsewhere get the tooltip filter once; the property guards against a
        // duplicate on every show.
        if (!b->property("nombreDesdeAyuda").toBool()) {
            b->installEventFilter(new NombreDesdeAyuda(b));
            b->setProperty("nombreDesdeAyuda", true);
        }
        QString nombre = b->toolTip();
        // Without a tooltip the caption stands in, with its & markers removed: "&Abrir" gives
        // "Abrir".
        if (nombre.isEmpty()) nombre = b->text().remove(u'&');
        // An empty name is not set, so an accessible name given earlier stays.
        if (!nombre.isEmpty()) b->setAccessibleName(nombre);
        b->setAccessibleDescription(DescripcionImagen(idioma));
    }
}

void PrepararAlMostrar(QWidget* ventana, Idioma idioma) {
    NombrarImagenes(ventana, idioma);
    OrdenarTabulacion(ventana);
}

void PulsarConIntro(QAbstractButton* boton) {
    // The filter is parented to the button, so it lives exactly as long as the button.
    boton->installEventFilter(new FiltroIntro(boton));
}

QToolButton* CrearImagen(QWidget* padre, const QString& nombre, const QString& icono, int lado) {
    // The resources are registered before the path is built; otherwise the ":/recursos/" file
    // would not be found.
    CargarRecursos();
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    // For icono "abrir" the path is ":/recursos/abrir.svg".
    b->setIcon(QIcon(u":/recursos/"_s + icono + u".svg"_s));
    b->setIconSize(QSize(lado, lado));
    ImagenPulsable(b);
    return b;
}

QLabel* CrearEtiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    // Plain text format keeps any text from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* CrearCaja(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

EtiquetaPulsable::EtiquetaPulsable(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
    setFocusPolicy(Qt::TabFocus);
}

void EtiquetaPulsable::keyPressEvent(QKeyEvent* evento) {
    // Space, Return or Enter on an enabled label emit Pulsada and the key is accepted; other keys,
    // or a disabled label, fall back to QLabel.
    const bool pulsa = evento->key() == Qt::Key_Space || EsIntro(evento);
    if (!pulsa || !isEnabled()) {
        QLabel::keyPressEvent(evento);
        return;
    }
    evento->accept();
    Q_EMIT Pulsada();
}

void EtiquetaPulsable::focusInEvent(QFocusEvent* evento) {
    QLabel::focusInEvent(evento);
    // The focus emits the same Entrada as the pointer, so listeners show one highlight for both.
    Q_EMIT Entrada();
}

void EtiquetaPulsable::focusOutEvent(QFocusEvent* evento) {
    QLabel::focusOutEvent(evento);
    Q_EMIT Salida();
}

void EtiquetaPulsable::mousePressEvent(QMouseEvent* evento) {
    // Only a left press on an enabled label counts as a click; other presses reach QLabel.
    if (evento->button() == Qt::LeftButton && isEnabled()) {
        Q_EMIT Pulsada();
        evento->accept();
        return;
    }
    QLabel::mousePressEvent(evento);
}

void EtiquetaPulsable::enterEvent(QEnterEvent* evento) {
    QLabel::enterEvent(evento);
    Q_EMIT Entrada();
}

void EtiquetaPulsable::leaveEvent(QEvent* evento) {
    QLabel::leaveEvent(evento);
    Q_EMIT Salida();
}

MarcoResalte::MarcoResalte(const QString& nombre, QWidget* contenido, QWidget* padre)
    : QFrame(padre) {
    setObjectName(nombre);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addWidget(contenido);
    // The frame watches its content's events, since the pointer and the focus land on the content,
    // not on the frame.
    contenido->installEventFilter(this);
    // Starts unhighlighted with the margin in place.
    Resaltar(false);
}

void MarcoResalte::Resaltar(bool si) {
    setFrameShape(si ? QFrame::Box : QFrame::NoFrame);
    // The frame's line takes the place of an equal margin, so that the
    // highlight (pointer or keyboard focus) never changes the size.
    const int margen = si ? 0 : lineWidth();
    // With a line width of 1, the frame is either a 1-pixel margin with no line or a 1-pixel Box
    // line with no margin.
    setContentsMargins(margen, margen, margen, margen);
    // Only the active colours: a disabled control inside keeps its grey.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 192));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 192));
    setPalette(p);
}

bool MarcoResalte::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Enter || tipo == QEvent::FocusIn) Resaltar(true);
    // Hide also clears the highlight, so a hidden control does not come back highlighted.
    if (tipo == QEvent::Leave || tipo == QEvent::FocusOut || tipo == QEvent::Hide) Resaltar(false);
    // Never consumes the event; the content still receives it.
    return QFrame::eventFilter(objeto, evento);
}

int CasillaFiltro::Valor() const {
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        // Grey maps to 2; unchecked maps to 0.
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void CasillaFiltro::FijarValor(int valor) {
    // Any value other than 1 or 2 clears the box; setting 2 makes the box tristate through Qt.
    setCheckState(valor == 1 ? Qt::Checked : valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CasillaFiltro::nextCheckState() {
    // A click moves only between off and on, and from grey it goes to off. Dropping tristate keeps
    // the user from bringing grey back.
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    setTristate(false);
}

void PonerNegrita(QWidget* w) {
    QFont negrita = w->font();
    negrita.setBold(true);
    w->setFont(negrita);
}

QLabel* CrearTitulo(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* titulo = new QLabel(texto, padre);
    titulo->setObjectName(nombre);
    PonerNegrita(titulo);
    return titulo;
}

QToolButton* CrearImagenEstandar(QWidget* padre, const QString& nombre,
                                 QStyle::StandardPixmap icono, const QString& alternativo,
                                 const QString& ayuda) {
    auto* imagen = new QToolButton(padre);
    imagen->setObjectName(nombre);
    // ImagenPulsable runs before setToolTip, so the tooltip change already reaches
    // NombreDesdeAyuda and becomes the accessible name.
    ImagenPulsable(imagen);
    imagen->setIcon(padre->style()->standardIcon(icono));
    // When the parent's style has no such icon, the alternative text is shown instead.
    if (imagen->icon().isNull()) imagen->setText(alternativo);
    imagen->setToolTip(ayuda);
    return imagen;
}

}  // namespace zorvandia
