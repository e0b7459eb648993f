#include "print/TextosImprimir.h"

#include "print/GeometriaBoleto.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr Propiedad C = Propiedad::Caption;
constexpr Propiedad T = Propiedad::Tooltip;

}  // namespace

const std::vector<TextoControl>& TextosImprimir() {
    static const std::vector<TextoControl> textos{
        {u"frmImprimir"_s, C, u"PANEL DE IMPRESION"_s, u"PANEL PRINT"_s},
        {u"lblTitImpresora"_s, C, u"IMPRESORA :"_s, u"PRINTER :"_s},
        {u"lblTitTipoBoleto"_s, C, u"TIPO BOLETO :"_s, u"TICKET TYPE :"_s},
        {u"lblTitTipoPapel"_s, C, u"TIPO DE PAPEL :"_s, u"PAPER TYPE :"_s},
        {u"lblTitApuestasPorBoleto"_s, C, u"APUESTAS por BOLETO :"_s,
         u"SELECT TICKETS/X ........ :"_s},
        {u"lblTitOrientacion"_s, C, u"ORIENTACION :"_s, u"ORIENTATION :"_s},
        {u"lblTitMargenIzquierdo"_s, C, u"1. Margen Izquierdo :"_s,
         u"1. Margin Left ......... :"_s},
        {u"lblTitMargenSuperior"_s, C, u"2. Margen Superior  :"_s, u"2. Margin Top ......... :"_s},
        {u"txtAnchuraREVERSOBOLETOS"_s, T, u"Permite valores negativos"_s,
         u"Allows negative values"_s},
        {u"txtAlturaREVERSOBOLETOS"_s, T, u"Permite valores negativos"_s,
         u"Allows negative values"_s},
        {u"cmdGraficoAyudaImpresionReverso"_s, C, u"?"_s, u"?"_s},
        {u"chkCabeceraBoleto"_s, C, u"Imprimir Cabecera y Nº Boleto ......... :"_s,
         u"Print header and tickets number :"_s},
        {u"chkCodigoBarras"_s, C, u"Imprimir Códigos de Barras .............. :"_s,
         u"Print bar codes :"_s},
        {u"chkImprimirEstrellas"_s, C, u"Imprimir Estrellas .............................. :"_s,
         u"Print Stars :"_s},
        {u"optImBoletos(0)"_s, C, u"IMPRIMIR TODOS LOS BOLETOS"_s, u"PRINT ALL TICKETS"_s},
        {u"optImBoletos(1)"_s, C, u"IMPRIMIR UN INTERVALO DE BOLETOS"_s, u"PRINT SOME TICKETS"_s},
        {u"optImBoletos(2)"_s, C, u"IMPRIMIR UN SOLO BOLETO"_s, u"PRINT ONE TICKET"_s},
        {u"lblTitIntervalo"_s, C, u"INTERVALO :"_s, u"INTERVAL  :"_s},
        {u"lblTitNBoleto"_s, C, u"Nº DE BOLETO A IMPRIMIR :"_s, u"TICKET/5 NUMBER TO PRINT:"_s},
        {u"lblTitNombreQuinielaBase"_s, C, u"BASE ..... :"_s, u"BASE ..... :"_s},
        {u"lblTitBoletos"_s, C, u"BOLETOS :"_s, u"TICKETS/5:"_s},
        {u"lblTitPrecio"_s, C, u"PRECIO .. :"_s, u"PRICE ..... :"_s},
        {u"cmdImprimir"_s, C, u"&Imprimir"_s, u"&Print"_s},
        {u"cmdImprimirBoletoSiguiente"_s, C, u"Imp. &Sigu."_s, u"Print &Next"_s},
        {u"cmdImprimirBoletoSiguiente"_s, T, u"Imprime el siguiente boleto"_s,
         u"Print the next tickets"_s},
        {u"cmdCalibracion"_s, C, u"Ca&libración"_s, u"Ca&libration"_s},
        {u"cmdCalibracion"_s, T,
         u"Imprime el contorno de todas las casillas del modelo para ajustar los márgenes"_s,
         u"Prints the outline of every box of the model, to adjust the margins"_s},
        {u"cmdImprimirResumen"_s, T,
         u"Imprime un resumen con la información general de la combinación"_s,
         u"Print summary with general information"_s},
        {u"lblTitVistaPrevia"_s, C, u"VISTA PREVIA"_s, u"PREVIEW"_s},
        {u"cmdVistaAnterior"_s, T, u"Boleto anterior"_s, u"Previous ticket"_s},
        {u"cmdVistaSiguiente"_s, T, u"Boleto siguiente"_s, u"Next ticket"_s},
    };
    return textos;
}

const std::vector<TextoControl>& TextosGraficoAyuda() {
    static const std::vector<TextoControl> textos{
        {u"frmGraficoAyudaReverso"_s, C, u"Gráfico de Ayuda Reverso de los boletos"_s,
         u"Graphics Help reverse of the tickets"_s},
        {u"cmdCerrar"_s, C, u"&Cerrar"_s, u"&Close"_s},
    };
    return textos;
}

QString UnidadMargen(const QString& twips, const QLocale& locale) {
    bool numero = false;
    const int valor = twips.trimmed().toInt(&numero);
    if (!numero) return u"twips"_s;
    return u"twips = "_s + locale.toString(valor / kTwipsPorMm, 'f', 1) + u" mm"_s;
}

}  // namespace zorvandia
