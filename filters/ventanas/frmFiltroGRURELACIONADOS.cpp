/*
 * Builds the related groups editor on the same block-and-grid base as the groups editor, with a
 * different layout. It has one block title and the stepping buttons on top, the subgroup grids
 * side by side, and their hit-count rows gathered under one shared caption. Each column maps
 * through SlotRelacionado to one slot of SubgruposNumeros and of CondicionesAciertos. Closing
 * validates first and compacts the subgroups only when the validation is accepted.
 */
#include "filters/ventanas/frmFiltroGRURELACIONADOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "filters/GruposFiltro.h"
#include "filters/GruposRelacionados.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(Estado& estado, Plataforma& plataforma,
                                                   const std::bitset<kMaxNumeros>& marcados,
                                                   QWidget* parent)
    : EditorBloquesGrupos(estado, plataforma, Filtro::GruposRelacionados, kSubgruposPorBloque,
                          marcados, parent) {
    setObjectName(u"frmFiltroGRURELACIONADOS"_s);
    QuitarCierre();
    TitularConUso("frmFiltroGRURELACIONADOS",
                  QT_TRANSLATE_NOOP("frmFiltroGRURELACIONADOS", "GRUPOS RELACIONADOS"));

    tituloBloque_ = CrearTitulo(this, u"lblNumeroGrupo"_s);

    auto* columnas = new QHBoxLayout;
    auto* filasAciertos = new QHBoxLayout;
    for (int s = 0; s < kSubgruposPorBloque; ++s) {
        columnas->addLayout(CabeceraYRejilla(s));
        // The hit rows are taken out of each column and laid out in a row of their own, whereas
        // the groups editor keeps each row under its grid.
        filasAciertos->addLayout(ColumnaEn(s).filaAciertos);
    }

    auto* tituloAciertos =
        CrearTitulo(this, u"lblTitAciertos"_s,
                    En(Idioma()).translate("frmFiltroGRURELACIONADOS",
                                           "ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"));

    auto* cabeceraBloque = new QHBoxLayout;
    cabeceraBloque->addWidget(tituloBloque_);
    cabeceraBloque->addStretch();
    cabeceraBloque->addWidget(Menos());
    cabeceraBloque->addWidget(Mas());

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CrearBotonVolver());

    auto* todo = new QVBoxLayout;
    todo->addLayout(cabeceraBloque);
    todo->addLayout(columnas);
    todo->addWidget(tituloAciertos, 0, Qt::AlignHCenter);
    todo->addLayout(filasAciertos);
    todo->addLayout(pie);
    Montar(todo);

    Abrir();
}

FlagsNumeros& frmFiltroGRURELACIONADOS::Numeros(int columna) {
    return estado_.Filtros
        .SubgruposNumeros[static_cast<size_t>(SlotRelacionado(Bloque(), columna))];
}

Flags6& frmFiltroGRURELACIONADOS::Aciertos(int columna) {
    return estado_.Filtros
        .CondicionesAciertos[static_cast<size_t>(SlotRelacionado(Bloque(), columna))];
}

void frmFiltroGRURELACIONADOS::Retitular() {
    // The block title shows the raw block number, while each subgroup title shows the slot number
    // that its column maps to in that block.
    tituloBloque_->setText(En(Idioma()).translate("frmFiltroGRURELACIONADOS", "GRUPO ") +
                           QString::number(Bloque()));
    for (int s = 0; s < kSubgruposPorBloque; ++s) {
        ColumnaEn(s).titulo->setText(
            En(Idioma()).translate("frmFiltroGRURELACIONADOS", "SUBGRUPO ") +
            QString::number(SlotRelacionado(Bloque(), s)));
    }
}

bool frmFiltroGRURELACIONADOS::AlCerrar() {
    // A failed validation returns false before CompactarSubgrupos runs, so nothing is moved on a
    // refused close.
    if (!Aceptar(ValidarGruposRelacionados(estado_.Filtros, estado_.Idioma))) return false;
    CompactarSubgrupos(estado_.Filtros);
    return true;
}

}  // namespace zorvandia
