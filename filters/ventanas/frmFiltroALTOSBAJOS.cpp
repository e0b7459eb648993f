/*
 * Builds the low and high editor as two count-set rows in one grid, with suffixes 0124 and 2550,
 * bound to the Bajos and Altos members through member pointers. cmdVolver sits right-aligned below
 * them. All editing happens through the rows' buttons.
 */
#include "filters/ventanas/frmFiltroALTOSBAJOS.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, Filtro::BajosAltos, parent) {
    setObjectName(u"frmFiltroALTOSBAJOS"_s);
    setWindowTitle(En(Idioma()).translate("frmFiltroALTOSBAJOS", "BAJOS Y ALTOS"));
    auto* rejilla = new QGridLayout;
    CrearFilasTablas(rejilla,
                     {{u"0124"_s, En(Idioma()).translate("frmFiltroALTOSBAJOS", "01 al 24 : "),
                       &ConfiguracionFiltros::Bajos},
                      {u"2550"_s, En(Idioma()).translate("frmFiltroALTOSBAJOS", "25 al 50 : "),
                       &ConfiguracionFiltros::Altos}});
    auto* columna = new QVBoxLayout;
    columna->addLayout(rejilla);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

}  // namespace zorvandia
