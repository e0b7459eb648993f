#include "filters/ventanas/frmFiltroDECENAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Filtros.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroDECENAS::frmFiltroDECENAS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, Filtro::Decenas, parent) {
    setObjectName(u"frmFiltroDECENAS"_s);
    setWindowTitle(Texto(u"DECENAS"_s, u"TENS"_s));
    auto* titulo = CrearTitulo(this, u"lblTitDecenas"_s, Texto(u"DECENAS"_s, u"TENS"_s));

    auto* rejilla = new QGridLayout;
    using C = ConfiguracionFiltros;
    CrearFilasTablas(rejilla,
                     {{u"0109"_s, u"del 01 al 09 : "_s, u"from 01 to 09 : "_s, &C::Decena0109},
                      {u"1019"_s, u"del 10 al 19 : "_s, u"from 10 to 19 : "_s, &C::Decena1019},
                      {u"2029"_s, u"del 20 al 29 : "_s, u"from 20 to 29 : "_s, &C::Decena2029},
                      {u"3039"_s, u"del 30 al 39 : "_s, u"from 30 to 39 : "_s, &C::Decena3039},
                      {u"4050"_s, u"del 40 al 50 : "_s, u"from 40 to 50 : "_s, &C::Decena4050}});
    figuras_ = CrearFiguras(estado_.Filtros.FigurasDecenas);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titulo);
    izquierda->addLayout(rejilla);
    MontarConFiguras(izquierda, figuras_);
}

bool frmFiltroDECENAS::AlCerrar() {
    figuras_->Guardar(estado_.Filtros.FigurasDecenas);
    return true;
}

}  // namespace zorvandia
