/*
 * Builds the related-groups dialog of filter 8 on top of EditorBloquesGrupos. The base supplies
 * each column's grid, clear button and hits row, the Menos and Mas buttons, and the current
 * Bloque. This class lays those out, names the titles, and maps a column of the current block to a
 * slot of SubgruposNumeros and CondicionesAciertos through SlotRelacionado. Closing validates the
 * related groups and compacts the subgroups only when that passes.
 */
#include "filters/frmFiltroGRURELACIONADOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "filters/GruposFiltro.h"
#include "filters/GruposRelacionados.h"
#include "ui/LogicaPrincipal.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFiltroRelacionados = 8;
}  // namespace

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(Estado& estado, Plataforma& plataforma,
                                                   const std::bitset<kMaxNumeros>& marcados,
                                                   QWidget* parent)
    : EditorBloquesGrupos(estado, plataforma, kFiltroRelacionados, kSubgruposPorBloque, marcados,
                          parent) {
    setObjectName(u"frmFiltroGRURELACIONADOS"_s);
    QuitarCierre();
    // The usage summary comes from the settings as they are when the dialog is built.
    setWindowTitle(Texto(u"GRUPOS RELACIONADOS"_s, u"RELATED GROUPS"_s) + u" ("_s +
                   ResumenUsoGrupos(estado_.Filtros, u"GRUPOS RELACIONADOS"_s) + u')');

    QFont negrita = font();
    negrita.setBold(true);
    tituloBloque_ = new QLabel(this);
    tituloBloque_->setObjectName(u"lblNumeroGrupo"_s);
    tituloBloque_->setFont(negrita);

    auto* columnas = new QHBoxLayout;
    auto* filasAciertos = new QHBoxLayout;
    for (int s = 0; s < kSubgruposPorBloque; ++s) {
        const Columna& c = ColumnaEn(s);
        auto* titulo = new QLabel(this);
        titulo->setObjectName(NombreIndexado(u"lblTitGrupo"_s, s));
        // Kept so Retitular can rewrite the captions with the slot numbers of whichever block is
        // shown.
        titulos_[static_cast<size_t>(s)] = titulo;

        auto* cabecera = new QHBoxLayout;
        cabecera->addWidget(titulo);
        cabecera->addStretch();
        cabecera->addWidget(c.limpiar);
        auto* columna = new QVBoxLayout;
        columna->addLayout(cabecera);
        columna->addWidget(c.rejilla);
        columnas->addLayout(columna);
        filasAciertos->addLayout(c.filaAciertos);
    }

    auto* tituloAciertos = new QLabel(Texto(u"ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"_s,
                                            u"SUCCESSES IN ANYONE OF THE SUBGROUPS"_s),
                                      this);
    tituloAciertos->setObjectName(u"lblTitAciertos"_s);
    tituloAciertos->setFont(negrita);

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

    // Called last, after every widget has been placed in the layout.
    Abrir();
}

FlagsNumeros& frmFiltroGRURELACIONADOS::Numeros(int columna) {
    // The same column reaches a different slot for each block, so edits follow Bloque() at the
    // time of the call.
    return estado_.Filtros
        .SubgruposNumeros[static_cast<size_t>(SlotRelacionado(Bloque(), columna))];
}

Flags6& frmFiltroGRURELACIONADOS::Aciertos(int columna) {
    return estado_.Filtros
        .CondicionesAciertos[static_cast<size_t>(SlotRelacionado(Bloque(), columna))];
}

void frmFiltroGRURELACIONADOS::Retitular() {
    // For block 2 the header reads "GRUPO 2" or "GROUP 2", and each subgroup caption shows its
    // slot number from SlotRelacionado.
    tituloBloque_->setText(Texto(u"GRUPO "_s, u"GROUP "_s) + QString::number(Bloque()));
    for (int s = 0; s < kSubgruposPorBloque; ++s) {
        titulos_[static_cast<size_t>(s)]->setText(Texto(u"SUBGRUPO "_s, u"SUBGROUP "_s) +
                                                  QString::number(SlotRelacionado(Bloque(), s)));
    }
}

bool frmFiltroGRURELACIONADOS::AlCerrar() {
    // A rejected validation returns false before CompactarSubgrupos runs, so the settings stay as
    // edited.
    if (!Aceptar(ValidarGruposRelacionados(estado_.Filtros, estado_.Idioma))) return false;
    CompactarSubgrupos(estado_.Filtros);
    return true;
}

}  // namespace zorvandia
