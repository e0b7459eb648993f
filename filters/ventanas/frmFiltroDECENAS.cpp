/*
 * Builds the tens editor: a title, five count-set rows bound to the Decena members through member
 * pointers, and the figures panel loaded from FigurasDecenas, all laid out by MontarConFiguras.
 * Count sets are stored as soon as they are picked, but the figures are written back only in
 * AlCerrar.
 */
#include "filters/ventanas/frmFiltroDECENAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroDECENAS::frmFiltroDECENAS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, Filtro::Decenas, parent) {
    setObjectName(u"frmFiltroDECENAS"_s);
    setWindowTitle(En(Idioma()).translate("frmFiltroDECENAS", "DECENAS"));
    auto* titulo = CrearTitulo(this, u"lblTitDecenas"_s,
                               En(Idioma()).translate("frmFiltroDECENAS", "DECENAS"));

    auto* rejilla = new QGridLayout;
    using C = ConfiguracionFiltros;
    CrearFilasTablas(
        rejilla,
        {{u"0109"_s, En(Idioma()).translate("frmFiltroDECENAS", "del 01 al 09 : "), &C::Decena0109},
         {u"1019"_s, En(Idioma()).translate("frmFiltroDECENAS", "del 10 al 19 : "), &C::Decena1019},
         {u"2029"_s, En(Idioma()).translate("frmFiltroDECENAS", "del 20 al 29 : "), &C::Decena2029},
         {u"3039"_s, En(Idioma()).translate("frmFiltroDECENAS", "del 30 al 39 : "), &C::Decena3039},
         {u"4050"_s, En(Idioma()).translate("frmFiltroDECENAS", "del 40 al 50 : "),
          &C::Decena4050}});
    // The panel is kept in a member because AlCerrar has to read its boxes again.
    figuras_ = CrearFiguras(estado_.Filtros.FigurasDecenas);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titulo);
    izquierda->addLayout(rejilla);
    MontarConFiguras(izquierda, figuras_);
}

bool frmFiltroDECENAS::AlCerrar() {
    // Copies the boxes into FigurasDecenas with no validation and always returns true.
    figuras_->Guardar(estado_.Filtros.FigurasDecenas);
    return true;
}

}  // namespace zorvandia
