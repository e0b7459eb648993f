// The one widget for every grid of numbers or stars: a set of labels named
// `prefijo(i)` (label i shows i+1) whose marks are kept as a bitset. A marked
// label has an opaque background; an unmarked one is transparent. A disabled
// label is grey, whatever its style. Each click emits Pulsado(i): the window
// that owns the grid decides what it means.
// By keyboard the grid is one stop of the Tab chain: the arrows, or the digits
// of a number, move a current cell (drawn with a thick frame while the grid
// has the focus) and Space or Enter press it as the click does. Every label carries an accessible
// name with its state ("Número 23, marcado"); a grid whose prefix starts with "lblEstrella" holds
// stars, any other numbers.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <bitset>
#include <vector>

#include "core/Idioma.h"

namespace zorvandia {

struct EstiloRejilla {
    QColor textoNormal;   // unmarked: transparent background, this text colour
    QColor fondoMarcado;  // marked: this opaque background ...
    QColor textoMarcado;  // ... and this text colour
};

// The documented looks: numbers dark blue on transparent, marked light yellow;
// stars light red, marked light yellow with red text.
EstiloRejilla EstiloNumeros();
EstiloRejilla EstiloEstrellas();

// Every disabled label has grey text (and frame), so that the labels that take
// no clicks stand out; a marked one keeps its marked background.
QColor ColorTextoDeshabilitado();

using Marcas64 = std::bitset<64>;

class RejillaNumeros : public QWidget {
    Q_OBJECT
  public:
    // `cantidad` labels laid out in `filas` x `columnas`; with `porColumnas`
    // the labels fill column by column (1..9 down the first column of the main grid).
    RejillaNumeros(const QString& prefijo, int cantidad, int filas, int columnas, bool porColumnas,
                   const EstiloRejilla& estilo, QWidget* parent = nullptr);

    int Cantidad() const { return static_cast<int>(etiquetas_.size()); }
    QLabel* Etiqueta(int i) const { return etiquetas_.at(static_cast<size_t>(i)); }

    bool EstaMarcado(int i) const { return marcas_.test(static_cast<size_t>(i)); }
    Marcas64 Marcas() const { return marcas_; }
    int NumMarcados() const { return static_cast<int>(marcas_.count()); }
    void Marcar(int i, bool marcado);
    void FijarMarcas(const Marcas64& marcas);
    // A label can take its own look (other windows mark in other colours);
    // disabled, it still shows the grey look.
    void FijarColores(int i, const QColor& fondo, const QColor& texto, bool opaco);

    // Only the enabled labels react to clicks.
    void Habilitar(int i, bool habilitado);
    void HabilitarSolo(const Marcas64& habilitados);

    // The language of the accessible names (Spanish until told).
    void FijarIdioma(Idioma idioma);
    // The cell the keyboard is on.
    int Actual() const { return actual_; }

    QColor ColorFondo(int i) const;
    QColor ColorTexto(int i) const;
    bool Opaco(int i) const { return Etiqueta(i)->autoFillBackground(); }

  Q_SIGNALS:
    void Pulsado(int indice);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    void Pintar(int i);
    void Nombrar(int i);
    void MarcarFoco();
    // Moves the current cell by rows/columns of the layout; stays at an edge.
    void Mover(int filas, int columnas);
    void IrA(int i);
    void Teclear(int digito);
    void Pulsar(int i);

    struct Lugar {
        int fila, columna;
    };

    EstiloRejilla estilo_;
    std::vector<QLabel*> etiquetas_;
    std::vector<Lugar> lugares_;
    Marcas64 marcas_;
    bool estrellas_;
    Idioma idioma_ = Idioma::Espanol;
    int actual_ = 0;
    int tecleado_ = 0;  // a first digit that a second one may complete
};

// Sets the language of every grid inside `raiz`.
void FijarIdiomaRejillas(QWidget* raiz, Idioma idioma);

}  // namespace zorvandia
