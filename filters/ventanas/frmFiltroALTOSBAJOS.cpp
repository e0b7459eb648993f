#include "filters/ventanas/frmFiltroALTOSBAJOS.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, Filtro::BajosAltos, parent) {
    setObjectName(u"frmFiltroALTOSBAJOS"_s);
    setWindowTitle(Texto(u"BAJOS Y ALTOS"_s, u"LOW AND HIGH NUMBERS"_s));
    auto* rejilla = new QGridLayout;
    CrearFilasTablas(
        rejilla, {{u"0124"_s, u"01 al 24 : "_s, u"01 to 24 : "_s, &ConfiguracionFiltros::Bajos},
                  {u"2550"_s, u"25 al 50 : "_s, u"25 to 50 : "_s, &ConfiguracionFiltros::Altos}});
    auto* columna = new QVBoxLayout;
    columna->addLayout(rejilla);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

}  // namespace zorvandia
