/*
 * Lays out the filter panel: a title, then a grid with one row per filter holding a switch, a
 * clickable name and a count, then a row of image buttons with the new-base image pushed right by
 * a stretch. Each name's hover signals call ResaltarFiltro with its index on entry and -1 on exit,
 * so at most one name is highlighted. The constructor ends with -1, leaving every name in plain
 * dark blue.
 */
#include "ui/ventanas/PanelFiltros.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

PanelFiltros::PanelFiltros(QWidget* padre) : QWidget(padre) {
    setObjectName(u"panelFiltros"_s);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    lblTitFiltros = CrearEtiqueta(this, u"lblTitFiltros"_s);
    lblTitFiltros->setProperty("titulo", true);
    capa->addWidget(lblTitFiltros);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(3);
    for (int i = 0; i < kNumFiltros; ++i) {
        chkFiltros[i] = new CasillaFiltro(this);
        chkFiltros[i]->setObjectName(NombreIndexado(u"chkFiltros"_s, i));
        lblFiltro[i] = new EtiquetaPulsable(this);
        lblFiltro[i]->setObjectName(NombreIndexado(u"lblFiltro"_s, i));
        // Plain text keeps a filter name from ever being read as rich text.
        lblFiltro[i]->setTextFormat(Qt::PlainText);
        lblFiltro[i]->setCursor(Qt::PointingHandCursor);
        lblNumeroELiminadas[i] =
            CrearEtiqueta(this, NombreIndexado(u"lblNumeroELiminadas"_s, i), u"-"_s);
        lblNumeroELiminadas[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width is the width of "0,000,000" in the panel's font, so counts up to seven
        // digits with separators fit without the column shifting.
        lblNumeroELiminadas[i]->setMinimumWidth(fontMetrics().horizontalAdvance(u"0,000,000"_s));
        rejilla->addWidget(chkFiltros[i], i, 0);
        rejilla->addWidget(lblFiltro[i], i, 1);
        rejilla->addWidget(lblNumeroELiminadas[i], i, 2);
        connect(lblFiltro[i], &EtiquetaPulsable::Entrada, this, [this, i] { ResaltarFiltro(i); });
        connect(lblFiltro[i], &EtiquetaPulsable::Salida, this, [this] { ResaltarFiltro(-1); });
    }
    // The name column takes all the spare width, which keeps the counts against the right edge.
    rejilla->setColumnStretch(1, 1);
    capa->addLayout(rejilla);

    auto* botones = new QHBoxLayout;
    imgDesactivarFiltros = CrearImagen(this, u"imgDesactivarFiltros"_s, u"funnel-x"_s, 20);
    cmdVerResumenFiltros = CrearImagen(this, u"cmdVerResumenFiltros"_s, u"file-text"_s, 20);
    cmdVerInformeEliminadas = CrearImagen(this, u"cmdVerInformeEliminadas"_s, u"file-minus"_s, 20);
    imgINICombinacion = CrearImagen(this, u"imgINICombinacion"_s, u"file-plus"_s, 20);
    botones->addWidget(imgDesactivarFiltros);
    botones->addWidget(cmdVerResumenFiltros);
    botones->addWidget(cmdVerInformeEliminadas);
    botones->addStretch(1);
    botones->addWidget(imgINICombinacion);
    capa->addLayout(botones);
    capa->addStretch(1);
    ResaltarFiltro(-1);
}

// Every label is restyled on each call, not just the old and new ones.
void PanelFiltros::ResaltarFiltro(int indice) {
    for (int i = 0; i < kNumFiltros; ++i) {
        const bool si = i == indice;
        QPalette p = lblFiltro[i]->palette();
        const QColor color = si ? QColor(0, 0, 192) : QColor(0, 0, 128);
        // The colour is set for both the active and the inactive palette groups, so the highlight
        // holds when the window loses focus.
        p.setColor(QPalette::Active, QPalette::WindowText, color);
        p.setColor(QPalette::Inactive, QPalette::WindowText, color);
        lblFiltro[i]->setPalette(p);
        QFont f = lblFiltro[i]->font();
        f.setUnderline(si);
        lblFiltro[i]->setFont(f);
    }
}

}  // namespace zorvandia
