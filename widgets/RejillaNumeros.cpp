/*
 * Builds a grid of bold, boxed number cells from 1 to cantidad that can be marked, enabled one by
 * one, clicked or driven from the keyboard, and named for screen readers. The constructor places
 * the cells by rows or by columns and records each cell's row and column in lugares_, which Mover
 * searches for neighbours. Marks live in marcas_; Marcar repaints a cell through Pintar and
 * renames it through Nombrar. actual_ is the keyboard's cell; IrA moves it and MarcarFoco redraws
 * the frames. Clicks, Space and Enter emit Pulsado only for enabled cells.
 */
#include "widgets/RejillaNumeros.h"

#include <QAccessible>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/NombreIndexado.h"
#include "core/TextosAccesibles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

namespace {
// The line width of the current cell's frame while the grid has the focus.
constexpr int kGrosorFoco = 3;
}  // namespace

using namespace Qt::StringLiterals;

EstiloRejilla EstiloNumeros() {
    return {QColor(0, 0, 192), QColor(255, 255, 128), QColor(0, 0, 192)};
}

EstiloRejilla EstiloEstrellas() {
    return {QColor(255, 128, 128), QColor(255, 255, 128), QColor(255, 0, 0)};
}

QColor ColorTextoDeshabilitado() {
    return {128, 128, 128};
}

// A prefix starting with "lblEstrella" makes estrellas_ true, which selects the star wording of
// the accessible names.
RejillaNumeros::RejillaNumeros(const QString& prefijo, int cantidad, int filas, int columnas,
                               bool porColumnas, const EstiloRejilla& estilo, QWidget* parent)
    : QWidget(parent), estilo_(estilo), estrellas_(prefijo.startsWith(u"lblEstrella"_s)) {
    // Tab reaches the grid; a click keeps the focus where it was (a box being
    // typed into is not left by marking a number).
    setFocusPolicy(Qt::TabFocus);
    auto* rejilla = new QGridLayout(this);
    rejilla->setSpacing(2);
    rejilla->setContentsMargins(0, 0, 0, 0);
    QFont letra = font();
    letra.setBold(true);
    for (int i = 0; i < cantidad; ++i) {
        auto* etiqueta = new QLabel(QString::number(i + 1), this);
        etiqueta->setObjectName(NombreIndexado(prefijo, i));
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setFrameShape(QFrame::Box);
        // The room of the focus frame is kept inside every cell, so that the
        // frame never changes a cell's size (see MarcarFoco).
        etiqueta->setMargin(kGrosorFoco - 1);
        etiqueta->setFont(letra);
        // Square cells that hold a two-digit number in the grid's font.
        const QSize celda = TamanoCelda(etiqueta, u"00"_s);
        // Square: the side is the larger of the two measured dimensions.
        etiqueta->setMinimumSize(QSize(1, 1) * qMax(celda.width(), celda.height()));
        etiqueta->setCursor(Qt::PointingHandCursor);
        etiqueta->installEventFilter(this);
        // Example: by columns with 5 rows, cell 7 goes to row 2, column 1; by rows with 10
        // columns, it goes to row 0, column 7.
        const int fila = porColumnas ? i % filas : i / columnas;
        const int columna = porColumnas ? i / filas : i % columnas;
        rejilla->addWidget(etiqueta, fila, columna);
        etiquetas_.push_back(etiqueta);
        lugares_.push_back({fila, columna});
        Pintar(i);
    }
    // Names every cell and the grid once all cells exist, in the initial idioma_.
    FijarIdioma(idioma_);
}

void RejillaNumeros::FijarIdioma(Idioma idioma) {
    idioma_ = idioma;
    setAccessibleName(NombreRejilla(idioma, estrellas_));
    for (int i = 0; i < Cantidad(); ++i) {
        Nombrar(i);
        Etiqueta(i)->setAccessibleDescription(DescripcionCelda(idioma));
    }
}

void FijarIdiomaRejillas(QWidget* raiz, Idioma idioma) {
    for (RejillaNumeros* r : raiz->findChildren<RejillaNumeros*>()) r->FijarIdioma(idioma);
}

void RejillaNumeros::Nombrar(int i) {
    Etiqueta(i)->setAccessibleName(NombreCelda(idioma_, estrellas_, i + 1, EstaMarcado(i)));
}

void RejillaNumeros::Marcar(int i, bool marcado) {
    marcas_.set(static_cast<size_t>(i), marcado);
    Pintar(i);
    Nombrar(i);
}

void RejillaNumeros::FijarMarcas(const Marcas64& marcas) {
    for (int i = 0; i < Cantidad(); ++i) Marcar(i, marcas.test(static_cast<size_t>(i)));
}

void RejillaNumeros::FijarColores(int i, const QColor& fondo, const QColor& texto, bool opaco) {
    QLabel* e = Etiqueta(i);
    QPalette p = e->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    // Disabled cells get grey text but keep the enabled background, so a disabled marked cell
    // still shows its fill.
    p.setColor(QPalette::Disabled, QPalette::WindowText, ColorTextoDeshabilitado());
    p.setColor(QPalette::Disabled, QPalette::Window, fondo);
    e->setPalette(p);
    // Only marked cells fill their background; unmarked ones let the parent show through.
    e->setAutoFillBackground(opaco);
}

void RejillaNumeros::Pintar(int i) {
    if (EstaMarcado(i))
        FijarColores(i, estilo_.fondoMarcado, estilo_.textoMarcado, true);
    else
        FijarColores(i, Qt::transparent, estilo_.textoNormal, false);
}

void RejillaNumeros::Habilitar(int i, bool habilitado) {
    Etiqueta(i)->setEnabled(habilitado);
}

void RejillaNumeros::HabilitarSolo(const Marcas64& habilitados) {
    for (int i = 0; i < Cantidad(); ++i) Habilitar(i, habilitados.test(static_cast<size_t>(i)));
}

QColor RejillaNumeros::ColorFondo(int i) const {
    // Unless Opaco(i), the colour is reported as transparent, whatever the palette holds.
    return Opaco(i) ? Etiqueta(i)->palette().color(QPalette::Window) : QColor(Qt::transparent);
}

QColor RejillaNumeros::ColorTexto(int i) const {
    return Etiqueta(i)->palette().color(QPalette::Active, QPalette::WindowText);
}

bool RejillaNumeros::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        auto* boton = static_cast<QMouseEvent*>(evento);
        // Only a left press on an enabled cell is taken. Other presses, and presses on disabled
        // cells, go to QWidget's handling.
        const auto donde = std::find(etiquetas_.begin(), etiquetas_.end(), objeto);
        if (boton->button() == Qt::LeftButton && donde != etiquetas_.end() &&
            (*donde)->isEnabled()) {
            const auto i = static_cast<int>(donde - etiquetas_.begin());
            IrA(i);  // the keyboard goes on from the cell clicked
            Q_EMIT Pulsado(i);
            // The press is consumed here, so the label never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void RejillaNumeros::Pulsar(int i) {
    if (Etiqueta(i)->isEnabled()) Q_EMIT Pulsado(i);
}

void RejillaNumeros::Mover(int filas, int columnas) {
    // Looks for the cell at the offset from the current one. When there is none (the grid's edge,
    // or a gap in a partial last row or column), the current cell stays.
    const Lugar desde = lugares_[static_cast<size_t>(actual_)];
    for (int i = 0; i < Cantidad(); ++i) {
        const Lugar& l = lugares_[static_cast<size_t>(i)];
        if (l.fila == desde.fila + filas && l.columna == desde.columna + columnas) {
            IrA(i);
            return;
        }
    }
}

// Digits go to the cell of the number typed: the first digit to its own cell,
// a second one to the two-digit number when there is one ("2", "3" reach 23).
void RejillaNumeros::Teclear(int digito) {
    // tecleado_ holds a first digit that may still begin a two-digit number. Example with 50
    // cells: "2" goes to cell 2 and keeps 2 pending, since 20 <= 50; "3" then gives 23, which goes
    // to cell 23 and clears it. "6" goes to cell 6 and keeps nothing, since 60 > 50.
    const int dos = tecleado_ * 10 + digito;
    if (tecleado_ > 0 && dos <= Cantidad()) {
        IrA(dos - 1);
        tecleado_ = 0;
        return;
    }
    if (digito >= 1 && digito <= Cantidad()) IrA(digito - 1);
    tecleado_ = digito * 10 <= Cantidad() ? digito : 0;
}

void RejillaNumeros::IrA(int i) {
    actual_ = i;
    MarcarFoco();
}

void RejillaNumeros::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
        Teclear(tecla - Qt::Key_0);
        evento->accept();
        return;
    }
    // Any key other than a digit drops a pending first digit.
    tecleado_ = 0;
    switch (tecla) {
        case Qt::Key_Left:
            Mover(0, -1);
            break;
        case Qt::Key_Right:
            Mover(0, 1);
            break;
        case Qt::Key_Up:
            Mover(-1, 0);
            break;
        case Qt::Key_Down:
            Mover(1, 0);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Pulsar(actual_);
            break;
        default:
            // Other keys go to the base handler and are not accepted here.
            QWidget::keyPressEvent(evento);
            return;
    }
    evento->accept();
}

void RejillaNumeros::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    // Gaining or losing the focus shows or hides the current cell's thick frame.
    MarcarFoco();
}

void RejillaNumeros::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    MarcarFoco();
}

// The current cell wears a thick frame while the grid has the focus, and a
// screen reader is told which cell that is.
void RejillaNumeros::MarcarFoco() {
    for (int i = 0; i < Cantidad(); ++i) {
        // The frame grows from 1 to kGrosorFoco while the margin shrinks by the same amount, so
        // the content and the cell keep their size.
        const bool foco = hasFocus() && i == actual_;
        Etiqueta(i)->setLineWidth(foco ? kGrosorFoco : 1);
        Etiqueta(i)->setMargin(foco ? 0 : kGrosorFoco - 1);
    }
    if (!hasFocus()) return;
    // The screen reader is told only while the grid has the focus, and always about the cell in
    // actual_.
    QAccessibleEvent aviso(Etiqueta(actual_), QAccessible::Focus);
    QAccessible::updateAccessibility(&aviso);
}

}  // namespace zorvandia
