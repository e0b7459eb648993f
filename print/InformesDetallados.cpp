#include "print/InformesDetallados.h"

#include "core/Estado.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "tools/Escrutar.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

QString Lista(const std::vector<int>& valores) {
    QStringList textos;
    for (int v : valores) textos << DosCifras(v);
    return textos.join(u' ');
}

int32_t Filas(const std::vector<uint8_t>* apuestas) {
    return apuestas ? static_cast<int32_t>(apuestas->size() / kAnchoApuestaFinal) : 0;
}

// The Spanish or the English of a pair of literals, by the report's language.
auto Traductor(Idioma idioma) {
    return [idioma](const char16_t* es, const char16_t* en) {
        return Texto(idioma, QString::fromUtf16(es), QString::fromUtf16(en));
    };
}

}  // namespace

QString TextoApuesta(const uint8_t* apuesta) {
    QStringList numeros;
    for (int k = 0; k < kAnchoApuesta; ++k) numeros << DosCifras(apuesta[k]);
    QString texto = numeros.join(u' ');
    if (apuesta[5] != 0 || apuesta[6] != 0)
        texto += u" + "_s + DosCifras(apuesta[5]) + u' ' + DosCifras(apuesta[6]);
    return texto;
}

int NumeroCategoriaPremio(int aciertosNumeros, int aciertosEstrellas) {
    const int indice = IndiceCategoria(aciertosNumeros, aciertosEstrellas);
    return indice < kCategoriasPremiadas ? indice + 1 : 0;
}

InformeImpreso InformeApuestasFinales(const DatosInformeApuestas& d, Idioma idioma,
                                      const QLocale& locale) {
    const auto t = Traductor(idioma);
    InformeImpreso informe;
    informe.titulo = t(u"INFORME DE APUESTAS", u"BETS REPORT");
    informe.cabecera << t(u"Fecha ........ : ", u"Date ......... : ") + d.fecha;
    if (!d.seleccion.isEmpty()) informe.cabecera << d.seleccion;
    informe.cabecera
        << t(u"Números ...... : ", u"Numbers ...... : ") + Lista(d.numeros)
        << t(u"Estrellas .... : ", u"Stars ........ : ") + Lista(d.estrellas)
        << t(u"Iniciales .... : ", u"Initial ...... : ") + FormatoEntero(d.iniciales, locale)
        << t(u"Condicionadas  : ", u"Conditioned .. : ") + FormatoEntero(d.condicionadas, locale)
        << t(u"Reducidas .... : ", u"Reduced ...... : ") + FormatoEntero(d.reducidas, locale);
    const int32_t filas = Filas(d.apuestas);
    informe.cabecera << t(u"Apuestas ..... : ", u"Tickets ...... : ") + FormatoEntero(filas, locale)
                     << t(u"Precio ....... : ", u"Price ........ : ") +
                            FormatoPrecio(filas, locale);
    for (int32_t i = 0; i < filas; ++i)
        informe.filas << TextoApuesta(d.apuestas->data() + size_t(i) * kAnchoApuestaFinal);
    return informe;
}

InformeImpreso InformeEscrutinio(const DatosInformeEscrutinio& d, Idioma idioma) {
    const auto t = Traductor(idioma);
    InformeImpreso informe;
    informe.titulo = t(u"INFORME DEL ESCRUTINIO", u"CHECK REPORT");
    informe.cabecera << t(u"Fecha ............. : ", u"Date .............. : ") + d.fecha
                     << t(u"Combinación ganadora: ", u"Winning combination : ") +
                            TextoApuesta(d.ganadora.data());
    for (const QString& linea : d.resumenPremios.split(u'\n')) {
        const QString limpia = QString(linea).remove(u'\r');
        if (!limpia.trimmed().isEmpty()) informe.cabecera << limpia;
    }
    const int32_t filas = Filas(d.apuestas);
    // The checker's own scoring gives each bet's hits.
    const Escrutinio escrutinio = filas > 0 ? Escrutar(*d.apuestas, d.ganadora) : Escrutinio{};
    for (int32_t i = 0; i < filas; ++i) {
        const uint8_t* a = d.apuestas->data() + size_t(i) * kAnchoApuestaFinal;
        const int n = escrutinio.AciertosNumeros[size_t(i)];
        const int e = escrutinio.AciertosEstrellas[size_t(i)];
        const int categoria = NumeroCategoriaPremio(n, e);
        QString fila = TextoApuesta(a) + u"  "_s + QString::number(n) + u'+' + QString::number(e);
        if (categoria > 0) fila += u"  "_s + t(u"cat. ", u"cat. ") + QString::number(categoria);
        informe.filas << fila;
        informe.marcadas.push_back(categoria > 0);
    }
    return informe;
}

}  // namespace zorvandia
