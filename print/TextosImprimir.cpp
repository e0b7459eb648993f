/*
 * Holds the Spanish source captions and tooltips of the print window and its help picture window,
 * keyed by control name and property. Each table is built once, on first use, through EnContexto
 * under the "TextosImprimir" context. The same translation context appears in every
 * QT_TRANSLATE_NOOP, which only marks a string for extraction and leaves it unchanged.
 * UnidadMargen formats the unit text shown beside the margin boxes.
 */
#include "print/TextosImprimir.h"

#include "print/GeometriaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Short aliases keep each table row to one line.
constexpr Propiedad C = Propiedad::Caption;
constexpr Propiedad T = Propiedad::Tooltip;

}  // namespace

// The static is built on the first call and returned by reference afterwards, so later calls cost
// nothing. A control may appear twice, once per property: cmdImprimirBoletoSiguiente has both a
// caption and a tooltip. When adding a row, keep its QT_TRANSLATE_NOOP context equal to the one
// given to EnContexto.
const std::vector<TextoControl>& TextosImprimir() {
    static const std::vector<TextoControl> textos = EnContexto(
        "TextosImprimir",
        {
            {u"frmImprimir"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "PANEL DE IMPRESION")},
            {u"lblTitImpresora"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "IMPRESORA :")},
            {u"lblTitTipoBoleto"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "TIPO BOLETO :")},
            {u"lblTitTipoPapel"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "TIPO DE PAPEL :")},
            {u"lblTitApuestasPorBoleto"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "APUESTAS por BOLETO :")},
            {u"lblTitOrientacion"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "ORIENTACION :")},
            {u"lblTitMargenIzquierdo"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "1. Margen Izquierdo :")},
            {u"lblTitMargenSuperior"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "2. Margen Superior  :")},
            {u"txtAnchuraREVERSOBOLETOS"_s, T,
             QT_TRANSLATE_NOOP("TextosImprimir", "Permite valores negativos")},
            {u"txtAlturaREVERSOBOLETOS"_s, T,
             QT_TRANSLATE_NOOP("TextosImprimir", "Permite valores negativos")},
            {u"cmdGraficoAyudaImpresionReverso"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "?")},
            {u"chkCabeceraBoleto"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "Imprimir Cabecera y Nº Boleto ......... :")},
            {u"chkCodigoBarras"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "Imprimir Códigos de Barras .............. :")},
            {u"chkImprimirEstrellas"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir",
                               "Imprimir Estrellas .............................. :")},
            {u"optImBoletos(0)"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "IMPRIMIR TODOS LOS BOLETOS")},
            {u"optImBoletos(1)"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "IMPRIMIR UN INTERVALO DE BOLETOS")},
            {u"optImBoletos(2)"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "IMPRIMIR UN SOLO BOLETO")},
            {u"lblTitIntervalo"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "INTERVALO :")},
            {u"lblTitNBoleto"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "Nº DE BOLETO A IMPRIMIR :")},
            {u"lblTitNombreQuinielaBase"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "BASE ..... :")},
            {u"lblTitBoletos"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "BOLETOS :")},
            {u"lblTitPrecio"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "PRECIO .. :")},
            {u"cmdImprimir"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "&Imprimir")},
            {u"cmdImprimirBoletoSiguiente"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "Imp. &Sigu.")},
            {u"cmdImprimirBoletoSiguiente"_s, T,
             QT_TRANSLATE_NOOP("TextosImprimir", "Imprime el siguiente boleto")},
            {u"cmdCalibracion"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "Ca&libración")},
            {u"cmdCalibracion"_s, T,
             QT_TRANSLATE_NOOP(
                 "TextosImprimir",
                 "Imprime el contorno de todas las casillas del modelo para ajustar los márgenes")},
            {u"cmdImprimirResumen"_s, T,
             QT_TRANSLATE_NOOP("TextosImprimir",
                               "Imprime un resumen con la información general de la combinación")},
            {u"lblTitVistaPrevia"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "VISTA PREVIA")},
            {u"cmdVistaAnterior"_s, T, QT_TRANSLATE_NOOP("TextosImprimir", "Boleto anterior")},
            {u"cmdVistaSiguiente"_s, T, QT_TRANSLATE_NOOP("TextosImprimir", "Boleto siguiente")},
        });
    return textos;
}

// This table uses the same context as TextosImprimir, so both windows share one set of
// translations.
const std::vector<TextoControl>& TextosGraficoAyuda() {
    static const std::vector<TextoControl> textos = EnContexto(
        "TextosImprimir",
        {
            {u"frmGraficoAyudaReverso"_s, C,
             QT_TRANSLATE_NOOP("TextosImprimir", "Gráfico de Ayuda Reverso de los boletos")},
            {u"cmdCerrar"_s, C, QT_TRANSLATE_NOOP("TextosImprimir", "&Cerrar")},
        });
    return textos;
}

// Any text that is not an integer after trimming, such as "" or "12a", gives plain "twips".
// Negative margins convert as well.
QString UnidadMargen(const QString& twips, const QLocale& locale) {
    bool numero = false;
    const int valor = twips.trimmed().toInt(&numero);
    if (!numero) return u"twips"_s;
    // One decimal in the locale's format. With 1440 twips per inch, "1000" gives "twips = 17,6 mm"
    // in a Spanish locale and "17.6" in an English one.
    return u"twips = "_s + locale.toString(valor / kTwipsPorMm, 'f', 1) + u" mm"_s;
}

}  // namespace zorvandia
