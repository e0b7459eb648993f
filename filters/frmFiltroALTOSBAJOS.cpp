/*
 * Builds the dialog of filter 0 with two rows, one for each half of the numbers. Each row shows a
 * Flags6 table from the settings in a read-only box, with a button to change it. The rows come
 * from a local table of suffix, captions and member pointer.
 */
#include "filters/frmFiltroALTOSBAJOS.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/frmAciertos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFiltro = 0;
}

frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, kFiltro, parent) {
    setObjectName(u"frmFiltroALTOSBAJOS"_s);
    setWindowTitle(Texto(u"BAJOS Y ALTOS"_s, u"LOW AND HIGH NUMBERS"_s));
    auto* rejilla = new QGridLayout;
    struct Fila {
        QString sufijo, es, en;
        Flags6 ConfiguracionFiltros::*tabla;
    };
    const Fila filas[] = {
        {u"0124"_s, u"01 al 24 : "_s, u"01 to 24 : "_s, &ConfiguracionFiltros::Bajos},
        {u"2550"_s, u"25 al 50 : "_s, u"25 to 50 : "_s, &ConfiguracionFiltros::Altos},
    };
    int n = 0;
    for (const Fila& f : filas) {
        FilaConjunto fila =
            CrearFilaConjunto(this, rejilla, n++, u"lbl"_s + f.sufijo, u"txtAciertos"_s + f.sufijo,
                              u"cmdModificar"_s + f.sufijo);
        fila.etiqueta->setText(Texto(f.es, f.en));
        // A reference into estado_.Filtros, so the lambda below hands the button the live table
        // rather than a copy.
        Flags6& tabla = estado_.Filtros.*f.tabla;
        fila.Mostrar(tabla);
        ConectarFilaConjunto(
            fila, estado_, [&tabla]() -> Flags6& { return tabla; }, 0, 5, kFiltro, this);
    }
    auto* columna = new QVBoxLayout;
    columna->addLayout(rejilla);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

}  // namespace zorvandia
