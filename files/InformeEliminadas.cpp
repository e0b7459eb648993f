#include "files/InformeEliminadas.h"

#include <numeric>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "files/CarpetaPrograma.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString TextoInformeEliminadas(const Estado& estado, const CuentasVista& cuentas,
                               const QLocale& locale) {
    static const char16_t* const kEtiquetas[kNumFiltros][2] = {
        {u"1.BAJOS Y ALTOS: ", u"1.LOW AND HIGH NUMBERS: "},
        {u"2.DECENAS: ", u"2.TENS: "},
        {u"3.DISTANCIAS: ", u"3.DISTANCES: "},
        {u"4.GRUPOS DE NUMEROS: ", u"4.GROUPS OF NUMBERS: "},
        {u"5.PARES E IMPARES: ", u"5.ODD AND EVEN NUMBERS: "},
        {u"6.SEGUIDOS: ", u"6.FOLLOWED NUMBERS: "},
        {u"7.SUMAS: ", u"7.SUMS: "},
        {u"8.TERMINACIONES: ", u"8.COMPLETIONS: "},
        {u"9.GRUPOS RELACIONADOS: ", u"9.RELATED GROUPS: "},
        {u"10.POSICIONES: ", u"10.POSITIONS: "}};
    const Idioma idioma = estado.Idioma;
    const int64_t m = cuentas.multiplicador;
    const auto linea = [&](const QString& etiqueta, int64_t cuenta) {
        return etiqueta + FormatoEntero(cuenta, locale) + u" x "_s + QString::number(m) + u" = "_s +
               FormatoEntero(m * cuenta, locale) + u"\r\n"_s;
    };
    const auto T = [idioma](const QString& es, const QString& en) { return Texto(idioma, es, en); };
    const int64_t eliminadas = std::accumulate(estado.EliminadasPorFiltro.begin(),
                                               estado.EliminadasPorFiltro.end(), int64_t{0});
    QString t;
    t += linea(T(u"TOTAL Apuestas Iniciales: "_s, u"TOTAL Tickets: "_s), cuentas.iniciales);
    t += linea(T(u"TOTAL Apuestas Eliminadas: "_s, u"TOTAL Eliminated Tickets: "_s), eliminadas);
    t += linea(T(u"TOTAL Apuestas Condicionadas: "_s, u"TOTAL Filtered Tickets: "_s),
               cuentas.condicionadas);
    t += linea(T(u"TOTAL Apuestas en Reducción: "_s, u"TOTAL Covered Tickets: "_s),
               cuentas.reducidas);
    t += u"\r\n"_s + T(u"Eliminadas por cada Filtro Activo:"_s, u"Eliminated:"_s) + u"\r\n"_s;
    for (int k = 0; k < kNumFiltros; ++k)
        if (estado.Activados[k] != 0)
            t += linea(QString::fromUtf16(kEtiquetas[k][EsEspanol(idioma) ? 0 : 1]),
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
