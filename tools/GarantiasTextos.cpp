#include "tools/GarantiasTextos.h"

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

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
    return En(idioma).translate("GarantiasTextos",
                                "Cálculo de Garantías y de Porcentajes sólo sobre Números");
}

QString TituloReferencia(SistemaReferencia sistema, Idioma idioma) {
    switch (sistema) {
        case SistemaReferencia::Total:
            return En(idioma).translate("GarantiasTextos", "Garantías sobre el SISTEMA TOTAL");
        case SistemaReferencia::Importado:
            return En(idioma).translate("GarantiasTextos", "Garantías sobre el SISTEMA IMPORTADO");
        case SistemaReferencia::Condicionado:
            break;
    }
    return En(idioma).translate("GarantiasTextos", "Garantías sobre el SISTEMA CONDICIONADO");
}

QString CuentaReferencia(int64_t apuestas, Idioma idioma, const QLocale& locale) {
    return u" ("_s + FormatoEntero(apuestas, locale) +
           En(idioma).translate("GarantiasTextos", " Apuestas)");
}

QStringList NivelesGarantias(Idioma idioma) {
    QStringList niveles{En(idioma).translate("GarantiasTextos", "Todas")};
    for (int i = 1; i <= 5; ++i)
        niveles << En(idioma).translate("GarantiasTextos", "si ") + QString::number(i) +
                       En(idioma).translate("GarantiasTextos", " Aciertos");
    return niveles;
}

QString TextoApuestasActuales(int64_t apuestas, Idioma idioma, const QLocale& locale) {
    return En(idioma).translate("GarantiasTextos", "Apuestas actuales : ") +
           FormatoEntero(apuestas, locale);
}

}  // namespace zorvandia
