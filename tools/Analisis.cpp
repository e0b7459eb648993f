/*
 * Counts how often each number, star and star pair occurs in the first bets of a final system, and
 * lays the counts out as text. ContarFrecuencias fills a Frecuencias. TextoAnalisis writes the
 * numbers and stars twice, first in value order and then most frequent first, with Orden choosing
 * the order and Tabla formatting the rows, and it ends with TextoParejas. Pair positions come from
 * a closed formula that ParejaEstrellas inverts by search, so both depend on NumEstrellas for the
 * game in play.
 */
#include "tools/Analisis.h"

#include <algorithm>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Index of the pair (a, b), 1 <= a < b <= the game's last star, in the order
// 01-02, 01-03 ... of all pairs.
int IndicePareja(int a, int b) {
    // Pairs that start below a take (a-1)(2N-a)/2 positions, and b then counts from a+1. With N =
    // 11: (1,2) gives 0, (1,11) gives 9, (2,3) gives 1×20/2 = 10, and (10,11) gives 9×12/2 = 54,
    // the last of 55.
    return (a - 1) * (2 * NumEstrellas() - a) / 2 + (b - a - 1);
}

}  // namespace

std::array<int, 2> ParejaEstrellas(int p) {
    // This is a linear search over every pair, so an index with no pair (negative, or at or past
    // the pair count) gives {0, 0}.
    for (int a = 1; a < NumEstrellas(); ++a)
        for (int b = a + 1; b <= NumEstrellas(); ++b)
            if (IndicePareja(a, b) == p) return {a, b};
    return {0, 0};
}

Frecuencias ContarFrecuencias(const std::vector<uint8_t>& finales, int32_t apuestas) {
    Frecuencias f;
    // The count is clamped to 0 through the rows present, so a negative or oversized count never
    // reads past the table.
    f.apuestas = std::max(0, std::min(apuestas, NumFilas(finales)));
    for (int32_t b = 0; b < f.apuestas; ++b) {
        const FilaApuesta fila = Fila(finales, b);
        for (const uint8_t v : fila.Numeros())
            if (v >= 1 && v <= kMaxNumeros) ++f.numeros[v - 1u];
        const auto estrellas = fila.Estrellas();
        // The stars are ordered before pairing, so 09 03 and 03 09 count as the same pair.
        const int e1 = std::min(estrellas[0], estrellas[1]);
        const int e2 = std::max(estrellas[0], estrellas[1]);
        for (const int e : {e1, e2})
            if (e >= 1 && e <= NumEstrellas()) ++f.estrellas[static_cast<size_t>(e - 1)];
        // A pair counts only when both stars are in range and differ. A bet with a star 0 or the
        // same star twice adds to no pair, although a repeated valid star still counts twice in
        // the star table.
        if (e1 >= 1 && e2 <= NumEstrellas() && e1 < e2)
            ++f.parejas[static_cast<size_t>(IndicePareja(e1, e2))];
    }
    return f;
}

QString TextoFrecuencia(int32_t cuenta, int32_t apuestas, bool porcentaje, const QLocale& locale) {
    if (cuenta == 0) return {};
    if (!porcentaje) return QString::number(cuenta);
    return FormatoPorcentaje(cuenta, apuestas, locale) + u" %"_s;
}

QString TextoParejas(const Frecuencias& f) {
    QStringList lineas;
    for (int p = 0; p < NumParesEstrellas(); ++p) {
        const auto [a, b] = ParejaEstrellas(p);
        lineas.append(QStringLiteral("%1. ").arg(p + 1, 2) + DosCifras(a) + u" - "_s +
                      DosCifras(b) + u": "_s + QString::number(f.parejas[static_cast<size_t>(p)]));
    }
    return lineas.join(u"\r\n"_s);
}

namespace {

// "  07 :      12   24 %" lines of one table, in the order given.
void Tabla(QString& t, const std::vector<int>& orden, const int32_t* cuentas, int32_t apuestas,
           const QLocale& locale) {
    for (const int i : orden) {
        const int32_t c = cuentas[i];
        // TextoFrecuencia gives empty text for 0, so the table writes "0 %" itself to keep every
        // row's columns filled.
        const QString pct = c == 0 ? u"0 %"_s : TextoFrecuencia(c, apuestas, true, locale);
        // The count is right-aligned in 9 characters, so rows line up whatever their size.
        t += u"  "_s + DosCifras(i + 1) + u" : "_s + QStringLiteral("%1").arg(c, 9) + u"   "_s +
             pct + u"\r\n"_s;
    }
}

std::vector<int> Orden(const int32_t* cuentas, int n, bool porFrecuencia) {
    std::vector<int> orden(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) orden[static_cast<size_t>(i)] = i;
    if (porFrecuencia)
        std::stable_sort(orden.begin(), orden.end(),
                         [cuentas](int a, int b) { return cuentas[a] > cuentas[b]; });
    return orden;
}

}  // namespace

QString TextoAnalisis(const Frecuencias& f, Idioma idioma, const QLocale& locale) {
    const QString fin = u"\r\n"_s;
    QString t = En(idioma).translate("Analisis", "ANALISIS") + fin + fin +
                En(idioma).translate("Analisis", "Apuestas : ") + QString::number(f.apuestas) + fin;
    const QString numeros = En(idioma).translate("Analisis", "Números");
    const QString estrellas = En(idioma).translate("Analisis", "Estrellas");
    const QString porFrec = En(idioma).translate("Analisis", " (de más a menos frecuente)");
    // The first pass lists the values in order, and the second lists them from most to least
    // frequent.
    for (const bool ordenado : {false, true}) {
        t += fin + numeros + (ordenado ? porFrec : QString()) + fin;
        Tabla(t, Orden(f.numeros.data(), kMaxNumeros, ordenado), f.numeros.data(), f.apuestas,
              locale);
        t += fin + estrellas + (ordenado ? porFrec : QString()) + fin;
        Tabla(t, Orden(f.estrellas.data(), NumEstrellas(), ordenado), f.estrellas.data(),
              f.apuestas, locale);
    }
    t += fin + En(idioma).translate("Analisis", "Parejas de estrellas") + fin;
    return t + TextoParejas(f);
}

bool VerAnalisis(const Frecuencias& f, Idioma idioma, const QLocale& locale,
                 Plataforma& plataforma) {
    // The text goes to the fixed analysis file name; writing it and opening it are left to
    // MostrarEnEditor.
    return MostrarEnEditor(QString::fromLatin1(kFicheroAnalisis), TextoAnalisis(f, idioma, locale),
                           idioma, plataforma);
}

}  // namespace zorvandia
