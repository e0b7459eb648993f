/*
 * Builds the dialog of filter 1: a bold title, five rows for the tens ranges wired like the
 * low/high rows, and a figures panel beside them. The panel is loaded from FigurasDecenas here and
 * marks the filter active on any toggle. Its state is written back to FigurasDecenas only in
 * AlCerrar.
 */
#include "filters/frmFiltroDECENAS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/frmAciertos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFiltro = 1;
}

frmFiltroDECENAS::frmFiltroDECENAS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, kFiltro, parent) {
    setObjectName(u"frmFiltroDECENAS"_s);
    setWindowTitle(Texto(u"DECENAS"_s, u"TENS"_s));
    auto* titulo = new QLabel(Texto(u"DECENAS"_s, u"TENS"_s), this);
    titulo->setObjectName(u"lblTitDecenas"_s);
    // Starts from the label's own font, so only the weight changes.
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);

    auto* rejilla = new QGridLayout;
    struct Fila {
        QString sufijo, es, en;
        Flags6 ConfiguracionFiltros::*tabla;
    };
    using C = ConfiguracionFiltros;
    const Fila filas[] = {
        {u"0109"_s, u"del 01 al 09 : "_s, u"from 01 to 09 : "_s, &C::Decena0109},
        {u"1019"_s, u"del 10 al 19 : "_s, u"from 10 to 19 : "_s, &C::Decena1019},
        {u"2029"_s, u"del 20 al 29 : "_s, u"from 20 to 29 : "_s, &C::Decena2029},
        {u"3039"_s, u"del 30 al 39 : "_s, u"from 30 to 39 : "_s, &C::Decena3039},
        {u"4050"_s, u"del 40 al 50 : "_s, u"from 40 to 50 : "_s, &C::Decena4050},
    };
    int n = 0;
    for (const Fila& f : filas) {
        FilaConjunto fila =
            CrearFilaConjunto(this, rejilla, n++, u"lbl"_s + f.sufijo, u"txtAciertos"_s + f.sufijo,
                              u"cmdModificar"_s + f.sufijo);
        fila.etiqueta->setText(Texto(f.es, f.en));
        Flags6& tabla = estado_.Filtros.*f.tabla;
        fila.Mostrar(tabla);
        ConectarFilaConjunto(
            fila, estado_, [&tabla]() -> Flags6& { return tabla; }, 0, 5, kFiltro, this);
    }

    figuras_ = new PanelFiguras(estado_.Idioma, this);
    // Connected before Cargar, so loading a settings array with any checked figure already emits
    // toggled and marks the filter active.
    connect(figuras_, &PanelFiguras::CasillaCambiada, this, [this] { ActivarFiltro(); });
    figuras_->Cargar(estado_.Filtros.FigurasDecenas);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titulo);
    izquierda->addLayout(rejilla);
    // The stretch keeps the title and rows at the top when the figures panel is taller.
    izquierda->addStretch();
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addSpacing(16);
    cuerpo->addWidget(figuras_);
    auto* columna = new QVBoxLayout;
    columna->addLayout(cuerpo);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

bool frmFiltroDECENAS::AlCerrar() {
    // Always returns true: the figures need no check, so nothing here refuses the close.
    figuras_->Guardar(estado_.Filtros.FigurasDecenas);
    return true;
}

}  // namespace zorvandia
