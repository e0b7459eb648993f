/*
 * Turns a result set into the window's texts. MostrarGarantias fills the counts, percentage labels
 * and min-max cells for each best result, then builds the summary from the rows the level shows.
 * The other functions are text helpers for the stop notice, the saved bet lines and the tabulated
 * report's columns.
 */
#include "tools/GarantiasVista.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

std::array<bool, 6> FilasVisibles(int nivel) {
    std::array<bool, 6> visibles{};
    // Level 2, for example, shows rows 0, 1 and 2, while level 0 and level 5 show all six.
    const bool todas = nivel < 1 || nivel >= kMaxAciertos;
    for (int b = 0; b <= kMaxAciertos; ++b) visibles[b] = todas || b <= nivel;
    return visibles;
}

QString TextoPorcentaje(double porcentaje, int b, int nivel, Idioma idioma, const QLocale& locale) {
    // Zero-padded to seven characters with three decimals, so 45.5 gives "045.500"; the '.' is
    // then replaced by the locale's decimal sign.
    QString cifra = QString::asprintf("%07.3f", porcentaje);
    cifra.replace(u'.', locale.decimalPoint());
    return cifra + u"% "_s + QString::number(b) + En(idioma).translate("GarantiasVista", " si ") +
           QString::number(nivel);
}

namespace {

// The word after a cell of hit count j in the summary: " de j, " (" de 0" last).
QString PalabraColumna(int j, Idioma idioma) {
    return En(idioma).translate("GarantiasVista", " de ") + QString::number(j) +
           (j > 0 ? u", "_s : QString());
}

QString LineaResumen(const VistaGarantias& v, int b, int32_t contador, Idioma idioma) {
    QString linea = v.porcentajes[b];
    // A row without cases shows its percentage alone, with no cells.
    if (contador <= 0) return linea;
    linea += u"  "_s;
    // Cells run from j = b down to 0, so b = 2 gives "min-max de 2, min-max de 1, min-max de 0".
    for (int j = b; j >= 0; --j) linea += v.celdas[b][j] + PalabraColumna(j, idioma);
    return linea;
}

}  // namespace

VistaGarantias MostrarGarantias(const ResultadoGarantias& r, int nivel, Idioma idioma,
                                const QLocale& locale) {
    VistaGarantias v;
    v.visibles = FilasVisibles(nivel);
    for (int b = kMaxAciertos; b >= 0; --b) {
        v.apuestas[b] = QString::number(r.contadores[b]);
        v.porcentajes[b] = TextoPorcentaje(r.porcentajes[b], b, nivel, idioma, locale);
        // Rows without cases keep empty cells rather than showing the starting minimum 9999999.
        if (r.contadores[b] <= 0) continue;
        for (int j = 0; j <= b; ++j)
            v.celdas[b][j] =
                QString::number(r.minimos[b][j]) + u'-' + QString::number(r.maximos[b][j]);
    }
    for (int b = kMaxAciertos; b >= 0; --b) {
        if (!v.visibles[b]) continue;
        v.resumen += LineaResumen(v, b, r.contadores[b], idioma);
        // Row 0, the last one, gets no line break after it.
        if (b > 0) v.resumen += u"\r\n"_s;
    }
    return v;
}

QString ResumenAlDetener(const QString& resumen, Idioma idioma) {
    if (!resumen.isEmpty()) return resumen;
    return En(idioma).translate("GarantiasVista",
                                "Proceso de cálculo de porcentajes/garantías detenido");
}

QString LineaApuesta(const uint8_t* numeros, const QString& separadorNumeros,
                     const QString& separadorEstrellas) {
    QString linea;
    for (int i = 0; i < 5; ++i)
        linea += QString::asprintf("%02d", int{numeros[i]}) + separadorNumeros;
    // chop removes a single character, so a separator longer than one character keeps all but its
    // last character at the end.
    if (!separadorNumeros.isEmpty()) linea.chop(1);
    return linea + separadorEstrellas + u"01"_s + separadorNumeros + u"02"_s;
}

QString RellenarColumna(const QString& texto, int ancho, const QString& alineacion) {
    // A text longer than the field, such as "abc" in width 2, becomes blanks. Any alignment other
    // than "D" pads on the right.
    if (texto.isEmpty() || texto.size() > ancho) return QString(ancho, u' ');
    if (alineacion.compare(u"D"_s, Qt::CaseInsensitive) == 0) return texto.rightJustified(ancho);
    return texto.leftJustified(ancho);
}

}  // namespace zorvandia
