/*
 * Builds the groups editor on the shared block-and-grid base. It lays out a row of
 * kGruposPorBloque columns, each with a bold title, its number grid and its row of hit boxes,
 * above a footer holding the block stepping buttons and cmdVolver. The base reaches the stored
 * sets only through Numeros, Aciertos and Bloque, which map a column of the current block to one
 * slot of GruposNumeros and GruposAciertos. Closing returns whatever Aceptar gives for the result
 * of the group validation.
 */
#include "filters/ventanas/frmFiltroGRUPOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "filters/GruposFiltro.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroGRUPOS::frmFiltroGRUPOS(Estado& estado, Plataforma& plataforma,
                                 const std::bitset<kMaxNumeros>& marcados, QWidget* parent)
    : EditorBloquesGrupos(estado, plataforma, Filtro::Grupos, kGruposPorBloque, marcados, parent) {
    setObjectName(u"frmFiltroGRUPOS"_s);
    TitularConUso("frmFiltroGRUPOS", QT_TRANSLATE_NOOP("frmFiltroGRUPOS", "GRUPOS DE NUMEROS"));

    auto* columnas = new QHBoxLayout;
    for (int k = 0; k < kGruposPorBloque; ++k) {
        const Columna& c = ColumnaEn(k);
        PonerNegrita(c.titulo);
        QVBoxLayout* columna = CabeceraYRejilla(k);
        columna->addLayout(c.filaAciertos);
        columnas->addLayout(columna);
    }

    auto* pie = new QHBoxLayout;
    pie->addWidget(Menos());
    pie->addWidget(Mas());
    pie->addStretch();
    pie->addWidget(CrearBotonVolver());

    auto* todo = new QVBoxLayout;
    todo->addLayout(columnas);
    todo->addLayout(pie);
    Montar(todo);

    Abrir();
}

// Both accessors derive the slot from the same block and column, so a column's numbers and its hit
// counts stay paired in one group.
FlagsNumeros& frmFiltroGRUPOS::Numeros(int columna) {
    return estado_.Filtros.GruposNumeros[static_cast<size_t>(GrupoDeColumna(Bloque(), columna))];
}

Flags6& frmFiltroGRUPOS::Aciertos(int columna) {
    return estado_.Filtros.GruposAciertos[static_cast<size_t>(GrupoDeColumna(Bloque(), columna))];
}

void frmFiltroGRUPOS::Retitular() {
    for (int k = 0; k < kGruposPorBloque; ++k) {
        ColumnaEn(k).titulo->setText(En(Idioma()).translate("frmFiltroGRUPOS", "GRUPO ") +
                                     QString::number(GrupoDeColumna(Bloque(), k)));
    }
}

bool frmFiltroGRUPOS::AlCerrar() {
    return Aceptar(ValidarGrupos(estado_.Filtros, estado_.Idioma));
}

}  // namespace zorvandia
