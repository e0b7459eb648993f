// Pieces shared by the filter editor windows and the hit picker:
// - DialogoFiltro, their base dialog (a DialogoModal that switches its
//   filter on and builds count-set rows and the figures panel);
// - FilaConjunto, the row label + locked count-set text + "M" button;
// - PanelFiguras, the seven figure check boxes chkFigura(0..6);
// - the number-grid columns (names, clear image, header,
//   and the exchange between a grid and its stored set of numbers).
#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <initializer_list>
#include <optional>

#include "core/Estado.h"
#include "core/Filtros.h"
#include "widgets/Controles.h"
#include "widgets/DialogoModal.h"
#include "widgets/RejillaNumeros.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace zorvandia {

struct FilaConjunto;
class PanelFiguras;

class DialogoFiltro : public DialogoModal {
    Q_OBJECT
  public:
    // `filtro`: the filter this window switches on; none for the hit picker.
    DialogoFiltro(Estado& estado, std::optional<Filtro> filtro, QWidget* parent);

  protected:
    void ActivarFiltro();

    // Shows count set `tabla` in `fila` under the label text `titulo`; the
    // row's button picks it over minimo..maximo with the hit picker and
    // switches this window's filter on.
    void EnlazarFila(const FilaConjunto& fila, const QString& titulo, Flags6& tabla, int minimo = 0,
                     int maximo = 5);
    // Wires the row's button to ElegirAciertos on the table that `tabla`
    // returns at click time, over minimo..maximo, rewriting the row's text
    // afterwards.
    void ConectarFila(const FilaConjunto& fila, std::function<Flags6&()> tabla, int minimo,
                      int maximo);
    // Count-set rows lbl<sufijo>, txtAciertos<sufijo>, cmdModificar<sufijo>,
    // one per entry from row 0 of `rejilla`, labelled `titulo` (already in the
    // window's language), picked over 0..5.
    struct FilaTabla {
        QString sufijo, titulo;
        Flags6 ConfiguracionFiltros::*tabla;
    };
    void CrearFilasTablas(QGridLayout* rejilla, std::initializer_list<FilaTabla> filas);
    // The figures panel showing `figuras`; its boxes switch this window's
    // filter on.
    PanelFiguras* CrearFiguras(const Figuras& figuras);
    // Lays `izquierda` out with a final stretch, the figures panel on its
    // right and cmdVolver below it all, and fixes the window to its size.
    void MontarConFiguras(QVBoxLayout* izquierda, PanelFiguras* figuras);

    Estado& estado_;

  private:
    std::optional<Filtro> filtro_;
};

// One count-set row: an optional label, the locked text box of the set and
// its button ("M" by default).
struct FilaConjunto {
    QLabel* etiqueta = nullptr;
    QLineEdit* texto = nullptr;
    QPushButton* boton = nullptr;

    void Mostrar(const Flags6& tabla) const;
};

// Creates the row's widgets with the given object names in row `fila` of
// `rejilla` (label, text, button in columns 0, 1, 2). No label when
// `nombreEtiqueta` is empty.
FilaConjunto CrearFilaConjunto(QWidget* padre, QGridLayout* rejilla, int fila,
                               const QString& nombreEtiqueta, const QString& nombreTexto,
                               const QString& nombreBoton);

// The seven figure check boxes with their captions "1.".."7." and labels
// "5-0".."1-1-1-1-1" under the heading "FIGURAS" / "FIGURES". Any change of a
// box, by the user or by loading, emits CasillaCambiada.
class PanelFiguras : public QWidget {
    Q_OBJECT
  public:
    PanelFiguras(zorvandia::Idioma idioma, QWidget* parent);

    QCheckBox* Casilla(int i) const { return casillas_.at(static_cast<size_t>(i)); }
    // Figure f (1..7) is shown by box f-1.
    void Cargar(const Figuras& figuras);
    void Guardar(Figuras& figuras) const;

  Q_SIGNALS:
    void CasillaCambiada(int indice);

  private:
    std::array<QCheckBox*, 7> casillas_{};
};

// Grid prefix of number-grid column k (0..4): "lblNumero", then
// "lblNumero_G2" .. "lblNumero_G5".
QString PrefijoRejilla(int columna);
// The clear image imgININumeros(k) of grid column k.
QToolButton* CrearBotonLimpiar(QWidget* padre, int columna);
// A grid column: the title, a stretch and the clear image over the grid.
QVBoxLayout* ColumnaRejilla(QLabel* titulo, QToolButton* limpiar, QWidget* rejilla);

// The main window's marked numbers (bit i = number i+1) as grid cells.
inline Marcas64 ComoMarcas(const std::bitset<kMaxNumeros>& numeros) {
    return Marcas64(numeros.to_ullong());
}
// Shows on a grid over the numbers 1..50 the stored set `numeros`, after
// dropping from it the numbers not marked on the main window (AjustarAMarcados).
void MostrarAjustado(RejillaNumeros& rejilla, FlagsNumeros& numeros,
                     const std::bitset<kMaxNumeros>& marcados);
// Stores the grid's marks in `numeros`: number v is 1 when cell v-1 is marked.
void GuardarMarcas(const RejillaNumeros& rejilla, FlagsNumeros& numeros);

}  // namespace zorvandia
