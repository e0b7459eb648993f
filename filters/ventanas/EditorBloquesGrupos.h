// What the groups editor and the related groups editor share: a page (block)
// of number grids, one per column, each editing one stored set of numbers and
// one count set; the clear image and the "Modificar" button of each column;
// and the "-" / "+" paging over blocks 1..40. Only the numbers marked on the
// main window are enabled; showing a block drops from the settings the numbers
// of its sets that are no longer marked. Number clicks and count sets are
// stored at once.
//
// A concrete editor says which settings a column edits (Numeros, Aciertos),
// which block member it pages (Bloque), how its titles read (Retitular), and
// lays the widgets out.
#pragma once

#include <QString>
#include <bitset>
#include <vector>

#include "core/Plataforma.h"
#include "filters/ventanas/DialogoFiltro.h"
#include "widgets/RejillaNumeros.h"

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace zorvandia {

class EditorBloquesGrupos : public DialogoFiltro {
    Q_OBJECT
  public:
    RejillaNumeros* Rejilla(int columna) const {
        return columnas_.at(static_cast<size_t>(columna)).rejilla;
    }
    int NumColumnas() const { return static_cast<int>(columnas_.size()); }

  protected:
    // `marcados`: the main window's marked numbers (bit i = number i+1).
    EditorBloquesGrupos(Estado& estado, Plataforma& plataforma, Filtro filtro, int columnas,
                        const std::bitset<kMaxNumeros>& marcados, QWidget* parent);

    // The settings edited by column k of the block shown.
    virtual FlagsNumeros& Numeros(int columna) = 0;
    virtual Flags6& Aciertos(int columna) = 0;
    // The block member this window pages (BloqueGrupos or BloqueGruposRelacionados).
    virtual int16_t& Bloque() = 0;
    // Rewrites the titles that carry group or block numbers.
    virtual void Retitular() = 0;

    // Opening, once the concrete window has built its titles: the paging
    // buttons' states, the titles and the block.
    void Abrir();
    // Shows the message of a failed closing validation; true when there is none.
    bool Aceptar(const QString& error);
    // The window title: the title in the language and, in brackets, the usage
    // summary of the groups, taken once as the window opens. `nombre` is the
    // Spanish title, marked for translation in `contexto`; the summary reads
    // which filter it is from it.
    void TitularConUso(const char* contexto, const char* nombre);

    struct Columna {
        RejillaNumeros* rejilla = nullptr;
        QToolButton* limpiar = nullptr;  // imgININumeros(k)
        QLabel* titulo = nullptr;        // lblTitGrupo(k), written by Retitular
        FilaConjunto aciertos;           // txtAciertos(k), cmdModificar(k)
        QGridLayout* filaAciertos = nullptr;
    };
    const Columna& ColumnaEn(int k) const { return columnas_.at(static_cast<size_t>(k)); }
    // Column k's title and clear image over its grid.
    QVBoxLayout* CabeceraYRejilla(int k) const;
    QPushButton* Menos() const { return menos_; }
    QPushButton* Mas() const { return mas_; }

    Plataforma& plataforma_;

  private:
    void MostrarBloque();
    void PulsarNumero(int columna, int indice);
    void Limpiar(int columna);
    void CambiarBloque(int paso);

    std::bitset<kMaxNumeros> marcados_;
    std::vector<Columna> columnas_;
    QPushButton* menos_ = nullptr;
    QPushButton* mas_ = nullptr;
};

}  // namespace zorvandia
