// Small building blocks of the windows: clickable images (tool buttons
// showing an SVG resource or a style icon), bold titles, clickable labels with hover signals, the
// hover frames around tools, the filter check box (a grey value only comes from code) and the
// read-only count boxes. What a mouse can press, the keyboard reaches with Tab and presses with
// Space or Enter; an image is named for a screen reader by its tooltip.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "core/Idioma.h"

namespace zorvandia {

// Registers the images (":/recursos/...") once; every creator below calls it.
void CargarRecursos();

// Enter and Return press `boton` as Space does (a button outside a dialog
// ignores them otherwise).
void PulsarConIntro(QAbstractButton* boton);

// An image that acts as a button: objectName `nombre`, icon ":/recursos/<icono>.svg".
// Images take the focus from Tab, press with Space or Enter, and carry their
// tooltip as their accessible name.
QToolButton* CrearImagen(QWidget* padre, const QString& nombre, const QString& icono,
                         int lado = 24);
// Names every image button (tool button) inside `raiz` for a screen reader in
// `idioma`: its tooltip (or caption) as its name, kept when the tooltip
// changes, and what it is and how the keyboard presses it as its description.
void NombrarImagenes(QWidget* raiz, Idioma idioma);
// What a window does each time it is shown: its image buttons named in its
// language (NombrarImagenes) and its Tab chain in reading order
// (OrdenarTabulacion).
void PrepararAlMostrar(QWidget* ventana, Idioma idioma);
// A flat image button named `nombre` showing the style's `icono` (the text
// `alternativo` when the style has none), with a pointing-hand cursor.
QToolButton* CrearImagenEstandar(QWidget* padre, const QString& nombre,
                                 QStyle::StandardPixmap icono, const QString& alternativo,
                                 const QString& ayuda = QString());
// Makes the widget's font bold.
void PonerNegrita(QWidget* w);
// A bold label named `nombre`.
QLabel* CrearTitulo(QWidget* padre, const QString& nombre, const QString& texto = QString());
// Gives a new control its objectName and returns it:
// Nombrado(new QPlainTextEdit(this), u"txtNovedades"_s).
template <typename T>
T* Nombrado(T* control, const QString& nombre) {
    control->setObjectName(nombre);
    return control;
}
// A label with an objectName.
QLabel* CrearEtiqueta(QWidget* padre, const QString& nombre, const QString& texto = {});
// A locked (read-only) text box, right-aligned, for counts and file names.
QLineEdit* CrearCaja(QWidget* padre, const QString& nombre, const QString& texto = {});

// A label that reacts to a left click and reports the pointer entering/leaving.
// Tab reaches it, Space or Enter press it, and the focus coming and going
// counts as the pointer entering and leaving (the same highlight shows it).
class EtiquetaPulsable : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaPulsable(QWidget* padre = nullptr) : EtiquetaPulsable(QString(), padre) {}
    explicit EtiquetaPulsable(const QString& texto, QWidget* padre = nullptr);
  Q_SIGNALS:
    void Pulsada();
    void Entrada();
    void Salida();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};

// A frame around one control that shows a highlight border while the pointer
// is over the control or the control has the keyboard focus (ShapeBorde(i),
// BordeCalcular, BordeApuestas(i)).
class MarcoResalte : public QFrame {
  public:
    MarcoResalte(const QString& nombre, QWidget* contenido, QWidget* padre);
    void Resaltar(bool si);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// A filter switch: the user toggles on/off; a grey value (2) can only be set
// by code (a loaded file), and clicking a grey box turns it off.
class CasillaFiltro : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;
    int Valor() const;  // 0 off, 1 on, 2 grey
    void FijarValor(int valor);

  protected:
    void nextCheckState() override;
};

}  // namespace zorvandia
