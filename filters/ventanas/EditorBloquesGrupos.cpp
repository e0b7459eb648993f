/*
 * Implements the shared body of the block-paged group editors. For each column the constructor
 * builds a number grid limited to the main window's marked numbers, a clear image, a title label
 * and a count-set row, then adds the "-" and "+" paging buttons. A number click toggles a cell and
 * writes the whole grid back into the column's stored set at once. Abrir clamps the block and
 * calls MostrarBloque, which refreshes the button states, titles, grids and count-set texts.
 * CambiarBloque moves by one block and runs the same refresh.
 */
#include "filters/ventanas/EditorBloquesGrupos.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "filters/ConjuntoAciertos.h"
#include "filters/GruposFiltro.h"
#include "filters/ventanas/frmAciertos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

EditorBloquesGrupos::EditorBloquesGrupos(Estado& estado, Plataforma& plataforma, Filtro filtro,
                                         int columnas, const std::bitset<kMaxNumeros>& marcados,
                                         QWidget* parent)
    : DialogoFiltro(estado, filtro, parent), plataforma_(plataforma), marcados_(marcados) {
    // Sized once here; each column is then reached only by its index k, which the lambdas below
    // capture by value.
    columnas_.resize(static_cast<size_t>(columnas));
    for (int k = 0; k < columnas; ++k) {
        Columna& c = columnas_[static_cast<size_t>(k)];
        c.rejilla =
            new RejillaNumeros(PrefijoRejilla(k), kMaxNumeros, 10, 5, true, EstiloNumeros(), this);
        // Only marked numbers are clickable; ComoMarcas turns bit i (number i+1) into grid cell i.
        c.rejilla->HabilitarSolo(ComoMarcas(marcados_));
        connect(c.rejilla, &RejillaNumeros::Pulsado, this,
                [this, k](int i) { PulsarNumero(k, i); });

        c.limpiar = CrearBotonLimpiar(this, k);
        connect(c.limpiar, &QToolButton::clicked, this, [this, k] { Limpiar(k); });

        c.titulo = new QLabel(this);
        c.titulo->setObjectName(NombreIndexado(u"lblTitGrupo"_s, k));

        c.filaAciertos = new QGridLayout;
        c.aciertos = CrearFilaConjunto(this, c.filaAciertos, 0, QString(),
                                       NombreIndexado(u"txtAciertos"_s, k),
                                       NombreIndexado(u"cmdModificar"_s, k));
        c.aciertos.boton->setText(En(Idioma()).translate("EditorBloquesGrupos", "Modificar"));
        // The table is fetched through a lambda at click time because Aciertos(k) depends on the
        // block being shown, which paging changes. A pure virtual called from this base
        // constructor would not reach the derived override anyway.
        ConectarFila(
            c.aciertos, [this, k]() -> Flags6& { return Aciertos(k); }, kMinimoAcierto,
            kMaximoAcierto);
    }

    menos_ = new QPushButton(u"-"_s, this);
    menos_->setObjectName(u"cmdMENOSBloque"_s);
    mas_ = new QPushButton(u"+"_s, this);
    mas_->setObjectName(u"cmdMASBloque"_s);
    // With autoDefault off, neither paging button becomes the default button that Enter presses in
    // the dialog.
    for (QPushButton* b : {menos_, mas_}) {
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u"+"_s) + 28);
    }
    connect(menos_, &QPushButton::clicked, this, [this] { CambiarBloque(-1); });
    connect(mas_, &QPushButton::clicked, this, [this] { CambiarBloque(+1); });
}

void EditorBloquesGrupos::TitularConUso(const char* contexto, const char* nombre) {
    setWindowTitle(En(Idioma()).texto(contexto, nombre) + u" ("_s +
                   ResumenUsoGrupos(estado_.Filtros, QString::fromUtf8(nombre)) + u')');
}

QVBoxLayout* EditorBloquesGrupos::CabeceraYRejilla(int k) const {
    const Columna& c = ColumnaEn(k);
    return ColumnaRejilla(c.titulo, c.limpiar, c.rejilla);
}

void EditorBloquesGrupos::Abrir() {
    // The main window opens the editors at block 1; a block outside 1..40
    // (say, from a damaged file) is brought back into range instead of
    // addressing slots that do not exist.
    Bloque() = static_cast<int16_t>(std::clamp<int>(Bloque(), 1, kNumBloques));
    MostrarBloque();
}

void EditorBloquesGrupos::MostrarBloque() {
    // At the ends the matching button is disabled: at block 1 "-" is off, and at block 40 "+" is
    // off.
    menos_->setEnabled(Bloque() != 1);
    mas_->setEnabled(Bloque() != kNumBloques);
    Retitular();
    for (int k = 0; k < NumColumnas(); ++k) {
        // The stored set is passed by reference, which is how numbers no longer marked are dropped
        // from the settings of the block shown.
        MostrarAjustado(*Rejilla(k), Numeros(k), marcados_);
        columnas_[static_cast<size_t>(k)].aciertos.Mostrar(Aciertos(k));
    }
}

void EditorBloquesGrupos::PulsarNumero(int columna, int indice) {
    RejillaNumeros* rejilla = Rejilla(columna);
    // The new mark is the opposite of the current one. The whole grid is then written back, so the
    // stored set matches the grid after every click. The filter is switched on even by a click
    // that unmarks a number.
    rejilla->Marcar(indice, !rejilla->EstaMarcado(indice));
    GuardarMarcas(*rejilla, Numeros(columna));
    ActivarFiltro();
}

void EditorBloquesGrupos::Limpiar(int columna) {
    // Empties only the grid and the stored set of the current block; unlike a number click, it
    // does not call ActivarFiltro.
    Rejilla(columna)->FijarMarcas({});
    GuardarMarcas(*Rejilla(columna), Numeros(columna));
}

void EditorBloquesGrupos::CambiarBloque(int paso) {
    const int destino = Bloque() + paso;
    // For example, pressing +1 at block 40 gives 41 and returns with nothing changed.
    if (destino < 1 || destino > kNumBloques) return;  // the buttons are disabled there
    Bloque() = static_cast<int16_t>(destino);
    MostrarBloque();
}

bool EditorBloquesGrupos::Aceptar(const QString& error) {
    // An empty string means validation passed. Otherwise the message is shown and false is
    // returned to the caller.
    if (error.isEmpty()) return true;
    plataforma_.MostrarMensaje(error, Icono::Error);
    return false;
}

}  // namespace zorvandia
