#include "tools/GarantiasTextos.h"

#include "core/Formatos.h"
#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::vector<TextoControl>& TextosGarantias() {
    static const std::vector<TextoControl> textos{
        {u"cmdCalcularGarantias"_s, Propiedad::Caption, u"&Calcular"_s, u"&Calculate"_s},
        {u"cmdStop"_s, Propiedad::Tooltip, u"Detener el proceso"_s, u"Stop"_s},
        {u"cmdVerInformeTabulado"_s, Propiedad::Tooltip,
         u"Ver informe de garantías en el Bloc de Notas"_s,
         u"View summary of guarantees on notepad"_s},
        {u"cmdGuardar"_s, Propiedad::Tooltip, u"Guardar en modo ASCII(texto) las apuestas"_s,
         u"Save tickets ASCII mode"_s},
        {u"txtResumen"_s, Propiedad::Tooltip, u"Información para copiar y pegar en otro lugar"_s,
         u"Copy/paste this information"_s},
        {u"lbltituloProgress"_s, Propiedad::Caption, u"Calculando garantías y porcentajes ..."_s,
         u"Calculating guarantees and percentages ..."_s},
        {u"lblDe"_s, Propiedad::Caption,
         u"    de 5          de 4           de 3          de 2          de 1          de 0"_s,
         u"    of 5           of 4            of 3           of 2           of 1           of 0"_s},
        {u"lblApuestas"_s, Propiedad::Caption, u"Apuestas"_s, u"Tickets"_s},
        {u"lblPorcentajes"_s, Propiedad::Caption, u"Porcentajes"_s, u"Percentages"_s},
    };
    return textos;
}

QString TituloVentanaGarantias(Idioma idioma) {
    return Texto(idioma, u"Cálculo de Garantías y de Porcentajes sólo sobre Números"_s,
                 u"Calculation of Guarantees and Percentages only Numbers"_s);
}

QString TituloReferencia(SistemaReferencia sistema, Idioma idioma) {
    switch (sistema) {
        case SistemaReferencia::Total:
            return Texto(idioma, u"Garantías sobre el SISTEMA TOTAL"_s,
                         u"Guarantees over TOTAL SYSTEM"_s);
        case SistemaReferencia::Importado:
            return Texto(idioma, u"Garantías sobre el SISTEMA IMPORTADO"_s,
                         u"Guarantees over IMPORT SYSTEM"_s);
        case SistemaReferencia::Condicionado:
            break;
    }
    return Texto(idioma, u"Garantías sobre el SISTEMA CONDICIONADO"_s,
                 u"Guarantees over FILTER SYSTEM"_s);
}

QString CuentaReferencia(int64_t apuestas, Idioma idioma, const QLocale& locale) {
    return u" ("_s + FormatoEntero(apuestas, locale) +
           Texto(idioma, u" Apuestas)"_s, u" Tickets)"_s);
}

QStringList NivelesGarantias(Idioma idioma) {
    QStringList niveles{Texto(idioma, u"Todas"_s, u"All"_s)};
    for (int i = 1; i <= 5; ++i)
        niveles << Texto(idioma, u"si "_s, u"if "_s) + QString::number(i) +
                       Texto(idioma, u" Aciertos"_s, u" Successes"_s);
    return niveles;
}

QString TextoApuestasActuales(int64_t apuestas, Idioma idioma, const QLocale& locale) {
    return Texto(idioma, u"Apuestas actuales : "_s, u"Current tickets : "_s) +
           FormatoEntero(apuestas, locale);
}

}  // namespace zorvandia
