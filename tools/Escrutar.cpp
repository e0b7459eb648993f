#include "tools/Escrutar.h"

#include <algorithm>

#include "core/Formatos.h"
#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::array<CategoriaPremio, kCategorias>& CategoriasPremio() {
    static const std::array<CategoriaPremio, kCategorias> tabla{{{5, 2},
                                                                 {5, 1},
                                                                 {5, 0},
                                                                 {4, 2},
                                                                 {4, 1},
                                                                 {4, 0},
                                                                 {3, 2},
                                                                 {2, 2},
                                                                 {3, 1},
                                                                 {3, 0},
                                                                 {1, 2},
                                                                 {2, 1},
                                                                 {2, 0},
                                                                 {1, 1},
                                                                 {1, 0},
                                                                 {0, 2},
                                                                 {0, 1},
                                                                 {0, 0}}};
    return tabla;
}

namespace {

// indice[numeros][estrellas] of every pair of hits.
const std::array<std::array<uint8_t, 3>, 6>& TablaIndices() {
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
    return TablaIndices()[static_cast<size_t>(numeros)][static_cast<size_t>(estrellas)];
}

QString NombreCategoria(int indice) {
    const CategoriaPremio& c = CategoriasPremio()[static_cast<size_t>(indice)];
    return QString::number(c.numeros) + u'+' + QString::number(c.estrellas);
}

Escrutinio Escrutar(const std::vector<uint8_t>& apuestas, const std::array<uint8_t, 7>& ganadora,
                    const std::function<void()>& ceder) {
    // One flag per value: a bet's hits are the sum of its values' flags.
    std::array<uint8_t, 256> esNumero{}, esEstrella{};
    for (int p = 0; p < 5; ++p)
        if (ganadora[static_cast<size_t>(p)] != 0) esNumero[ganadora[static_cast<size_t>(p)]] = 1;
    for (int p = 5; p < 7; ++p)
        if (ganadora[static_cast<size_t>(p)] != 0) esEstrella[ganadora[static_cast<size_t>(p)]] = 1;

    const auto& indices = TablaIndices();
    const size_t n = apuestas.size() / 7;
    Escrutinio r;
    r.AciertosNumeros.resize(n);
    r.AciertosEstrellas.resize(n);
    const uint8_t* a = apuestas.data();
    for (size_t i = 0; i < n; ++i, a += 7) {
        if ((i + 1) % kCesionEscrutinio == 0 && ceder) ceder();
        const uint8_t hn = static_cast<uint8_t>(esNumero[a[0]] + esNumero[a[1]] + esNumero[a[2]] +
                                                esNumero[a[3]] + esNumero[a[4]]);
        const uint8_t he = static_cast<uint8_t>(esEstrella[a[5]] + esEstrella[a[6]]);
        r.AciertosNumeros[i] = hn;
        r.AciertosEstrellas[i] = he;
        ++r.contadores[indices[hn][he]];
    }
    return r;
}

QString TextoResumenPremios(int32_t apuestas, const ContadoresCategorias& contadores,
                            int16_t idioma, const QLocale& locale) {
    const QString fin = u"\r\n"_s;
    QString t = Texto(idioma, u"Boletos : "_s, u"Tickets/5 : "_s) +
                QString::number(NumeroBoletos(apuestas)) + fin;
    t += Texto(idioma, u"Apuestas : "_s, u"Tickets : "_s) + QString::number(apuestas) + fin;
    t += Texto(idioma, u"Importe : "_s, u"Prize : "_s) +
         FormatoDecimal(static_cast<double>(apuestas) * kPrecioApuesta, locale) + fin;
    std::array<int64_t, kCategorias> cuentas{};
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
        if (i + 1 == kCategoriasPremiadas) t += u"----------------\r\n"_s;
    }
    return t;
}

}  // namespace zorvandia
