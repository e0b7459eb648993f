/*
 * Supplies the guarantees window's translated texts. It holds a fixed table of control captions
 * and tooltips under one translation context, plus builders for the titles, counts and level items
 * that depend on data. Each text is looked up through En(idioma) with the Spanish source as the
 * key. So a change to a source string here must also be made in the translations, or that text
 * will show in Spanish.
 */
#include "tools/GarantiasTextos.h"

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::vector<TextoControl>& TextosGarantias() {
    // A function-local static, built on the first call and shared afterwards. QT_TRANSLATE_NOOP
    // leaves each Spanish source unchanged and only marks it for extraction under this context.
    static const std::vector<TextoControl> textos = EnContexto(
        "GarantiasTextos",
        {
            {u"cmdCalcularGarantias"_s, Propiedad::Caption,
             QT_TRANSLATE_NOOP("GarantiasTextos", "&Calcular")},
            {u"cmdStop"_s, Propiedad::Tooltip,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Detener el proceso")},
            {u"cmdVerInformeTabulado"_s, Propiedad::Tooltip,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Ver informe de garantías en el Bloc de Notas")},
            {u"cmdGuardar"_s, Propiedad::Tooltip,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Guardar en modo ASCII(texto) las apuestas")},
            {u"txtResumen"_s, Propiedad::Tooltip,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Información para copiar y pegar en otro lugar")},
            {u"lbltituloProgress"_s, Propiedad::Caption,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Calculando garantías y porcentajes ...")},
            {u"lblDe"_s, Propiedad::Caption,
             QT_TRANSLATE_NOOP("GarantiasTextos",
                               "    de 5          de 4           de 3          de 2          de 1  "
                               "        de 0")},
            {u"lblApuestas"_s, Propiedad::Caption,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Apuestas")},
            {u"lblPorcentajes"_s, Propiedad::Caption,
             QT_TRANSLATE_NOOP("GarantiasTextos", "Porcentajes")},
        });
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
            // The conditioned case falls through to the return after the switch, so every path
            // returns a text, even for a value outside the enum.
            break;
    }
    return En(idioma).translate("GarantiasTextos", "Garantías sobre el SISTEMA CONDICIONADO");
}

QString CuentaReferencia(int64_t apuestas, Idioma idioma, const QLocale& locale) {
    // The count goes through FormatoEntero with the given locale, so its grouping follows that
    // locale rather than the language.
    return u" ("_s + FormatoEntero(apuestas, locale) +
           En(idioma).translate("GarantiasTextos", " Apuestas)");
}

QStringList NivelesGarantias(Idioma idioma) {
    // Index 0 is "Todas" and index i is the i-hit item, so a level's list index equals its hit
    // count. The report header relies on this when it reads the list by level.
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
