#include "widgets/TamanosVentanas.h"

#include <QLayout>
#include <QWidget>

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::vector<TamanoVentana>& TamanosVentanas() {
    static const std::vector<TamanoVentana> tamanos{
        {u"frmImprimir"_s, {1150, 610}},
        {u"frmAnalisis"_s, {1390, 410}},
        {u"frmEscrutar"_s, {820, 550}},
        {u"frmGarantiasTOTAL"_s, {880, 430}},
        {u"frmGeneradorApuestas"_s, {720, 450}},
        {u"frmAlgebra"_s, {940, 540}},
        {u"frmSistemasPropios"_s, {930, 740}},
        {u"frmAciertos"_s, {270, 100}},
        {u"frmFiltroALTOSBAJOS"_s, {270, 110}},
        {u"frmFiltroDECENAS"_s, {420, 260}},
        {u"frmFiltroPARESIMPARES"_s, {170, 230}},
        {u"frmFiltroSEGUIDOS"_s, {350, 260}},
        {u"frmFiltroDISTANCIAS"_s, {340, 250}},
        {u"frmFiltroSUMAS"_s, {570, 130}},
        {u"frmFiltroTERMINACIONES"_s, {440, 390}},
        {u"frmFiltroGRUPOS"_s, {680, 360}},
        {u"frmFiltroGRURELACIONADOS"_s, {890, 410}},
        {u"frmFiltroPOSICIONES"_s, {790, 330}},
        {u"frmAutor"_s, {300, 350}},
        {u"frmAcercaDe"_s, {440, 260}},
        {u"Form1"_s, {1310, 470}},
        {u"frmVentanaProceso"_s, {400, 200}},
        {u"frmOptimizar"_s, {400, 275}},
        {u"frmComprobarVersion"_s, {600, 275}},
        {u"frmGraficoAyudaReverso"_s, {590, 440}},
        {u"frmHistorial"_s, {1030, 580}},
    };
    return tamanos;
}

QSize TamanoEstable(const QString& ventana) {
    for (const TamanoVentana& t : TamanosVentanas())
        if (t.ventana == ventana) return t.tamano;
    return {};
}

void FijarTamano(QWidget* ventana, QLayout* disposicion) {
    const QSize estable = TamanoEstable(ventana->objectName());
    if (estable.isValid())
        ventana->setFixedSize(estable);  // one size whatever the window shows or its language
    else
        disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

void TamanoInicial(QWidget* ventana) {
    const QSize estable = TamanoEstable(ventana->objectName());
    if (estable.isValid()) ventana->resize(estable);
}

void ReservarSitio(QWidget* control) {
    QSizePolicy politica = control->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
}

}  // namespace zorvandia
