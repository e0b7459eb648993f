/*
 * Scores bets against a winning combination and writes the category counts. Ganadora turns the
 * combination into per-value flags. Escrutar sums those flags for each bet and uses TablaIndices,
 * built once from CategoriasPremio, to map each (number hits, star hits) pair to its counter.
 * MejorPremio compares categories by tier, and the text functions write the counts in the table's
 * listing order.
 */
#include "tools/Escrutar.h"

#include <algorithm>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::array<CategoriaPremio, kCategorias>& CategoriasPremio() {
    // numbers, stars, the game's prize tier
    static const std::array<CategoriaPremio, kCategorias> tabla{{{5, 2, 1},
                                                                 {5, 1, 2},
                                                                 {5, 0, 3},
                                                                 {4, 2, 4},
                                                                 {4, 1, 5},
                                                                 {4, 0, 7},
                                                                 {3, 2, 6},
                                                                 {2, 2, 8},
                                                                 {3, 1, 9},
                                                                 {3, 0, 10},
                                                                 {1, 2, 11},
                                                                 {2, 1, 12},
                                                                 {2, 0, 13},
                                                                 {1, 1, 0},
                                                                 {1, 0, 0},
                                                                 {0, 2, 0},
                                                                 {0, 1, 0},
                                                                 {0, 0, 0}}};
    return tabla;
}

bool MejorPremio(int a, int b) {
    const auto nivel = [](int c) {
        // The -1 that MejorCategoriaPremiada starts with gets tier 0. Tier 0 becomes 19, below
        // every prize, so MejorPremio(c, -1) holds for any prize c.
        const int n = c >= 0 ? CategoriasPremio()[static_cast<size_t>(c)].nivel : 0;
        return n == 0 ? kCategorias + 1 : n;
    };
    return nivel(a) < nivel(b);
}

namespace {

// indice[numeros][estrellas] of every pair of hits.
const std::array<std::array<uint8_t, 3>, 6>& TablaIndices() {
    // Built on first use from the category table, so indexes and listing order always agree. It
    // fills all 18 cells of 0-5 numbers by 0-2 stars; for example, 4 numbers and 0 stars land at
    // index 5.
    static const auto tabla = [] {
        std::array<std::array<uint8_t, 3>, 6> t{};
        const auto& c = CategoriasPremio();
        for (int i = 0; i < kCategorias; ++i)
            t[c[static_cast<size_t>(i)].numeros][c[static_cast<size_t>(i)].estrellas] =
                static_cast<uint8_t>(i);
        return t;
    }();
    return tabla;
}

}  // namespace

int IndiceCategoria(int numeros, int estrellas) {
    // The hit counts must lie within the table's bounds, 0..5 numbers and 0..2 stars.
    return TablaIndices()[static_cast<size_t>(numeros)][static_cast<size_t>(estrellas)];
}

QString NombreCategoria(int indice) {
    const CategoriaPremio& c = CategoriasPremio()[static_cast<size_t>(indice)];
    return QString::number(c.numeros) + u'+' + QString::number(c.estrellas);
}

Ganadora::Ganadora(const uint8_t* combinacion) {
    for (int p = 0; p < kAnchoApuesta; ++p)
        if (combinacion[p] != 0) esNumero_[combinacion[p]] = 1;
    for (int p = kAnchoApuesta; p < kAnchoApuestaFinal; ++p)
        if (combinacion[p] != 0) esEstrella_[combinacion[p]] = 1;
}

Escrutinio Escrutar(const std::vector<uint8_t>& apuestas,
                    const std::array<uint8_t, kAnchoApuestaFinal>& ganadora,
                    const std::function<void()>& ceder) {
    const Ganadora g(ganadora.data());
    const auto& indices = TablaIndices();
    const size_t n = static_cast<size_t>(NumFilas(apuestas));
    Escrutinio r;
    r.AciertosNumeros.resize(n);
    r.AciertosEstrellas.resize(n);
    const uint8_t* a = apuestas.data();
    for (size_t i = 0; i < n; ++i, a += kAnchoApuestaFinal) {
        // When given, ceder runs before the bets numbered 8000, 16000 and so on, counting from 1,
        // are scored.
        if ((i + 1) % kCesionEscrutinio == 0 && ceder) ceder();
        const uint8_t hn = g.AciertosNumeros(a);
        const uint8_t he = g.AciertosEstrellas(a);
        r.AciertosNumeros[i] = hn;
        r.AciertosEstrellas[i] = he;
        // Each bet adds to exactly one of the 18 counters.
        ++r.contadores[indices[hn][he]];
    }
    return r;
}

QString TextoResumenPremios(int32_t apuestas, const ContadoresCategorias& contadores, Idioma idioma,
                            const QLocale& locale) {
    const QString fin = u"\r\n"_s;
    // NumeroBoletos rounds up, so 12 bets need 3 slips.
    QString t = En(idioma).translate("Escrutar", "Boletos : ") +
                QString::number(NumeroBoletos(apuestas)) + fin;
    t += En(idioma).translate("Escrutar", "Apuestas : ") + QString::number(apuestas) + fin;
    t += En(idioma).translate("Escrutar", "Importe : ") +
         FormatoDecimal(static_cast<double>(apuestas) * kPrecioApuesta, locale) + fin;
    std::array<int64_t, kCategorias> cuentas{};
    // The counters are widened to 64 bits because TextoCategorias takes that type.
    std::copy(contadores.begin(), contadores.end(), cuentas.begin());
    return t + TextoCategorias(cuentas);
}

QString TextoCategorias(const std::array<int64_t, kCategorias>& cuentas) {
    const auto& c = CategoriasPremio();
    QString t;
    for (size_t i = 0; i < kCategorias; ++i) {
        const int64_t v = cuentas[i];
        t += u"De "_s + QString::number(c[i].numeros) + u" + "_s + QString::number(c[i].estrellas) +
             u" :  "_s + (v == 0 ? u"-"_s : QString::number(v));
        if (i + 1 < kCategorias) t += u"\r\n"_s;
        // After the 13th category's line and its CR LF, the dashed line carries its own line end,
        // so the first line without a prize starts below it.
        if (i + 1 == kCategoriasPremiadas) t += u"----------------\r\n"_s;
    }
    return t;
}

}  // namespace zorvandia
