/*
 * Builds the two detailed reports as InformeImpreso values for the paginated printer: each
 * function fills the title, the header lines in the chosen language and one row per 7-byte bet
 * read through the pointer held in the input data. The scrutiny report also fills marcadas in step
 * with filas, so the printer can set prize rows in bold. Nothing is drawn here; the reports are
 * plain data handed on to the printing code.
 */
#include "print/InformesDetallados.h"

#include "core/Estado.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "tools/Escrutar.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Joins the values with single spaces, each through DosCifras; an empty vector gives an empty
// string.
QString Lista(const std::vector<int>& valores) {
    QStringList textos;
    for (int v : valores) textos << DosCifras(v);
    return textos.join(u' ');
}

// Counts whole bets only: a null pointer gives 0, and integer division drops a trailing partial
// bet, so 15 bytes at 7 a bet give 2 rows.
int32_t Filas(const std::vector<uint8_t>* apuestas) {
    return apuestas ? static_cast<int32_t>(apuestas->size() / kAnchoApuestaFinal) : 0;
}

}  // namespace

QString TextoApuesta(const uint8_t* apuesta) {
    QStringList numeros;
    for (int k = 0; k < kAnchoApuesta; ++k) numeros << DosCifras(apuesta[k]);
    QString texto = numeros.join(u' ');
    // Bytes 5 and 6 hold the stars; a bet with both at zero prints its numbers only.
    if (apuesta[5] != 0 || apuesta[6] != 0)
        texto += u" + "_s + DosCifras(apuesta[5]) + u' ' + DosCifras(apuesta[6]);
    return texto;
}

int NumeroCategoriaPremio(int aciertosNumeros, int aciertosEstrellas) {
    const int indice = IndiceCategoria(aciertosNumeros, aciertosEstrellas);
    // IndiceCategoria counts from 0; indices from kCategoriasPremiadas upward mean no prize and
    // map to 0, the rest shift up by one so the first category is 1.
    return indice < kCategoriasPremiadas ? indice + 1 : 0;
}

InformeImpreso InformeApuestasFinales(const DatosInformeApuestas& d, Idioma idioma,
                                      const QLocale& locale) {
    InformeImpreso informe;
    informe.titulo = En(idioma).translate("InformesDetallados", "INFORME DE APUESTAS");
    informe.cabecera << En(idioma).translate("InformesDetallados", "Fecha ........ : ") + d.fecha;
    // An empty selection adds no line rather than a blank one.
    if (!d.seleccion.isEmpty()) informe.cabecera << d.seleccion;
    informe.cabecera << En(idioma).translate("InformesDetallados", "Números ...... : ") +
                            Lista(d.numeros)
                     << En(idioma).translate("InformesDetallados", "Estrellas .... : ") +
                            Lista(d.estrellas)
                     << En(idioma).translate("InformesDetallados", "Iniciales .... : ") +
                            FormatoEntero(d.iniciales, locale)
                     << En(idioma).translate("InformesDetallados", "Condicionadas  : ") +
                            FormatoEntero(d.condicionadas, locale)
                     << En(idioma).translate("InformesDetallados", "Reducidas .... : ") +
                            FormatoEntero(d.reducidas, locale);
    // The bet count and the price come from the bets actually held, not from the iniciales,
    // condicionadas or reducidas figures above.
    const int32_t filas = Filas(d.apuestas);
    informe.cabecera << En(idioma).translate("InformesDetallados", "Apuestas ..... : ") +
                            FormatoEntero(filas, locale)
                     << En(idioma).translate("InformesDetallados", "Precio ....... : ") +
                            FormatoPrecio(filas, locale, idioma);
    for (int32_t i = 0; i < filas; ++i)
        informe.filas << TextoApuesta(d.apuestas->data() + size_t(i) * kAnchoApuestaFinal);
    return informe;
}

InformeImpreso InformeEscrutinio(const DatosInformeEscrutinio& d, Idioma idioma) {
    InformeImpreso informe;
    informe.titulo = En(idioma).translate("InformesDetallados", "INFORME DEL ESCRUTINIO");
    informe.cabecera << En(idioma).translate("InformesDetallados", "Fecha ............. : ") +
                            d.fecha
                     << En(idioma).translate("InformesDetallados", "Combinación ganadora: ") +
                            TextoApuesta(d.ganadora.data());
    // Splitting on \n and then removing \r handles both LF and CRLF line ends; lines that are
    // blank after trimming are dropped, so the header keeps only text.
    for (const QString& linea : d.resumenPremios.split(u'\n')) {
        const QString limpia = QString(linea).remove(u'\r');
        if (!limpia.trimmed().isEmpty()) informe.cabecera << limpia;
    }
    // With no bets Escrutar is not called, and the loop below never indexes the empty result.
    const int32_t filas = Filas(d.apuestas);
    // The checker's own scoring gives each bet's hits.
    const Escrutinio escrutinio = filas > 0 ? Escrutar(*d.apuestas, d.ganadora) : Escrutinio{};
    const QString cat = En(idioma).translate("InformesDetallados", "cat. ");
    for (int32_t i = 0; i < filas; ++i) {
        const uint8_t* a = d.apuestas->data() + size_t(i) * kAnchoApuestaFinal;
        // The hit vectors hold one entry per bet, in the same order as the bytes, so row i reads
        // entry i.
        const int n = escrutinio.AciertosNumeros[size_t(i)];
        const int e = escrutinio.AciertosEstrellas[size_t(i)];
        const int categoria = NumeroCategoriaPremio(n, e);
        QString fila = TextoApuesta(a) + u"  "_s + QString::number(n) + u'+' + QString::number(e);
        // A bet with 5+2 hits ends in "cat. 1"; a bet that wins nothing shows only its hits, such
        // as "1+0".
        if (categoria > 0) fila += u"  "_s + cat + QString::number(categoria);
        informe.filas << fila;
        // One flag is pushed for each row, so marcadas ends the same length as filas.
        informe.marcadas.push_back(categoria > 0);
    }
    return informe;
}

}  // namespace zorvandia
