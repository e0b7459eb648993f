// The hit picker: six labels "0".."5" that the user flips to choose a set of
// allowed counts, exchanged with the caller through
// Estado::AciertosSeleccionados. The caller sets the selectable range
// (MinimoAcierto..MaximoAcierto) before showing it; labels outside the range
// are disabled and their flags are never touched. A label flips with a click,
// or with Space or Enter once Tab has reached it. No close box: only cmdVolver
// (or Escape, which presses it) closes it.
//
// ElegirAciertos is the "M" procedure of every editor built on top of it.
#pragma once

#include <QColor>
#include <array>

#include "filters/ventanas/DialogoFiltro.h"

class QLabel;
class QToolButton;

namespace zorvandia {

class frmAciertos : public DialogoFiltro {
    Q_OBJECT
  public:
    explicit frmAciertos(Estado& estado, QWidget* parent = nullptr);

    int MinimoAcierto = 0;
    int MaximoAcierto = 5;

    QLabel* Etiqueta(int v) const { return etiquetas_.at(static_cast<size_t>(v)); }
    // Selected look: light blue background.
    bool Seleccionada(int v) const;

    static QColor ColorFondoSeleccionado() { return {0, 0, 255}; }
    static QColor ColorTextoSeleccionado() { return {255, 255, 255}; }
    static QColor ColorFondoNormal() { return {255, 255, 255}; }
    static QColor ColorTextoNormal() { return {0, 0, 0}; }

  protected:
    // Activation: the labels show the exchange buffer within the range.
    void showEvent(QShowEvent* evento) override;

  private:
    bool EnRango(int v) const { return v >= MinimoAcierto && v <= MaximoAcierto; }
    void Pintar(int v, bool seleccionada);
    void Pulsar(int v);
    void FijarTodos(bool seleccionados);

    std::array<QLabel*, 6> etiquetas_{};
};

// The "M" procedure on a count set `tabla`: copies it into
// AciertosSeleccionados, shows the picker modally with the range, copies the
// result back and switches filter `filtro` on, whether or not anything changed.
void ElegirAciertos(Estado& estado, Flags6& tabla, int minimo, int maximo,
                    std::optional<Filtro> filtro, QWidget* padre);

}  // namespace zorvandia
