/*
 * Builds the eliminated-bets report as CR LF text and passes it to MostrarEnEditor under the
 * report's file name. TextoInformeEliminadas writes four total lines and a heading, then one line
 * for each filter whose Activados entry is non-zero. Every line shows a count, the star-pair
 * multiplier and their product. InformeEliminadas only composes the text and returns what
 * MostrarEnEditor returns.
 */
#include "files/InformeEliminadas.h"

#include <numeric>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString TextoInformeEliminadas(const Estado& estado, const CuentasVista& cuentas,
                               const QLocale& locale) {
    // Indexed by filter number k, so the order must match Activados and EliminadasPorFiltro.
    // QT_TRANSLATE_NOOP only marks the labels; they are translated when each line is built.
    static const char* const kEtiquetas[kNumFiltros] = {
        QT_TRANSLATE_NOOP("InformeEliminadas", "1.BAJOS Y ALTOS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "2.DECENAS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "3.DISTANCIAS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "4.GRUPOS DE NUMEROS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "5.PARES E IMPARES: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "6.SEGUIDOS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "7.SUMAS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "8.TERMINACIONES: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "9.GRUPOS RELACIONADOS: "),
        QT_TRANSLATE_NOOP("InformeEliminadas", "10.POSICIONES: "),
    };
    const Idioma idioma = estado.Idioma;
    const int64_t m = cuentas.multiplicador;
    // Produces "label count x m = product"; count 1000 with m 3 gives the label, 1000, " x 3 = ",
    // 3000. Both counts go through FormatoEntero with the locale, while m is written plain.
    const auto linea = [&](const QString& etiqueta, int64_t cuenta) {
        return etiqueta + FormatoEntero(cuenta, locale) + u" x "_s + QString::number(m) + u" = "_s +
               FormatoEntero(m * cuenta, locale) + u"\r\n"_s;
    };
    // Sums every filter's count, checked or not, with an int64_t start value so the sum is carried
    // in 64 bits.
    const int64_t eliminadas = std::accumulate(estado.EliminadasPorFiltro.begin(),
                                               estado.EliminadasPorFiltro.end(), int64_t{0});
    QString t;
    t += linea(En(idioma).translate("InformeEliminadas", "TOTAL Apuestas Iniciales: "),
               cuentas.iniciales);
    t +=
        linea(En(idioma).translate("InformeEliminadas", "TOTAL Apuestas Eliminadas: "), eliminadas);
    t += linea(En(idioma).translate("InformeEliminadas", "TOTAL Apuestas Condicionadas: "),
               cuentas.condicionadas);
    t += linea(En(idioma).translate("InformeEliminadas", "TOTAL Apuestas en Reducción: "),
               cuentas.reducidas);
    t += u"\r\n"_s +
         En(idioma).translate("InformeEliminadas", "Eliminadas por cada Filtro Activo:") +
         u"\r\n"_s;
    // Any non-zero Activados value (the file allows 0..2) lists the filter here, while the summary
    // report lists only value 1.
    for (int k = 0; k < kNumFiltros; ++k)
        if (estado.Activados[k] != 0)
            t += linea(En(idioma).texto("InformeEliminadas", kEtiquetas[k]),
                       estado.EliminadasPorFiltro[k]);
    return t;
}

bool InformeEliminadas(const Estado& estado, const CuentasVista& cuentas, const QLocale& locale,
                       Plataforma& plataforma) {
    return MostrarEnEditor(QString::fromUtf16(kFicheroInformeEliminadas),
                           TextoInformeEliminadas(estado, cuentas, locale), estado.Idioma,
                           plataforma);
}

}  // namespace zorvandia
