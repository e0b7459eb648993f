#include "widgets/TamanosVentanas.h"

#include <QWidget>

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::vector<TamanoVentana>& TamanosVentanas() {
    static const std::vector<TamanoVentana> tamanos{
        {u"frmImprimir"_s, {0, 0}},
        {u"frmAnalisis"_s, {0, 0}},
        {u"frmEscrutar"_s, {0, 0}},
        {u"frmGarantiasTOTAL"_s, {0, 0}},
        {u"frmGeneradorApuestas"_s, {0, 0}},
        {u"frmAlgebra"_s, {0, 0}},
        {u"frmSistemasPropios"_s, {0, 0}},
        {u"frmAciertos"_s, {0, 0}},
        {u"frmFiltroALTOSBAJOS"_s, {0, 0}},
        {u"frmFiltroDECENAS"_s, {0, 0}},
        {u"frmFiltroPARESIMPARES"_s, {0, 0}},
        {u"frmFiltroSEGUIDOS"_s, {0, 0}},
        {u"frmFiltroDISTANCIAS"_s, {0, 0}},
        {u"frmFiltroSUMAS"_s, {0, 0}},
        {u"frmFiltroTERMINACIONES"_s, {0, 0}},
        {u"frmFiltroGRUPOS"_s, {0, 0}},
        {u"frmFiltroGRURELACIONADOS"_s, {0, 0}},
        {u"frmFiltroPOSICIONES"_s, {0, 0}},
        {u"frmAutor"_s, {0, 0}},
    };
    return tamanos;
}

QSize TamanoEstable(const QString& ventana) {
    for (const TamanoVentana& t : TamanosVentanas())
        if (t.ventana == ventana) return t.tamano;
    return {};
}

void ReservarSitio(QWidget* control) {
    QSizePolicy politica = control->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
}

}  // namespace zorvandia
