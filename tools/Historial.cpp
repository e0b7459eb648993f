#include "tools/Historial.h"

#include <bit>

#include "core/Formatos.h"
#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Bit v set for every value v of the list.
template <size_t N>
uint64_t Mascara(const uint8_t* valores) {
    uint64_t m = 0;
    for (size_t i = 0; i < N; ++i) m |= uint64_t{1} << (valores[i] & 63u);
    return m & ~uint64_t{1};  // 0 means "no value"
}

}  // namespace

ResultadoHistorial Historial(const std::vector<uint8_t>& apuestas,
                             const std::vector<Sorteo>& sorteos,
                             const std::function<void(int32_t)>& progreso) {
    const size_t n = apuestas.size() / 7;
    std::vector<uint64_t> numeros(n), estrellas(n);
    for (size_t i = 0; i < n; ++i) {
        numeros[i] = Mascara<5>(&apuestas[i * 7]);
        estrellas[i] = Mascara<2>(&apuestas[i * 7 + 5]);
    }
    std::array<std::array<int, 3>, 6> indice{};
    for (int a = 0; a <= 5; ++a)
        for (int e = 0; e <= 2; ++e)
            indice[static_cast<size_t>(a)][static_cast<size_t>(e)] = IndiceCategoria(a, e);

    ResultadoHistorial r;
    r.sorteos = static_cast<int32_t>(sorteos.size());
    for (size_t d = 0; d < sorteos.size(); ++d) {
        const uint64_t mn = Mascara<5>(sorteos[d].numeros.data());
        const uint64_t me = Mascara<2>(sorteos[d].estrellas.data());
        std::array<int64_t, kCategorias> cuenta{};
        for (size_t i = 0; i < n; ++i)
            ++cuenta[static_cast<size_t>(indice[static_cast<size_t>(std::popcount(
                numeros[i] & mn))][static_cast<size_t>(std::popcount(estrellas[i] & me))])];
        int mejor = -1;
        for (int c = 0; c < kCategorias; ++c) {
            r.totales[static_cast<size_t>(c)] += cuenta[static_cast<size_t>(c)];
            if (mejor < 0 && c < kCategoriasPremiadas && cuenta[static_cast<size_t>(c)] > 0)
                mejor = c;
        }
        if (mejor >= 0) {
            ++r.sorteosConPremio;
            if (r.mejorCategoria < 0 || mejor < r.mejorCategoria) {
                r.mejorCategoria = mejor;
                r.sorteosMejores.clear();
            }
            if (mejor == r.mejorCategoria) r.sorteosMejores.push_back(static_cast<int32_t>(d));
        }
        if (progreso) progreso(static_cast<int32_t>(d + 1));
    }
    return r;
}

QString TextoCombinacionSorteo(const Sorteo& s) {
    QString t;
    for (const uint8_t v : s.numeros) t += DosCifras(v) + u' ';
    return t + u"+ "_s + DosCifras(s.estrellas[0]) + u' ' + DosCifras(s.estrellas[1]);
}

QString TextoHistorial(const ResultadoHistorial& r, const std::vector<Sorteo>& sorteos,
                       int16_t idioma) {
    const QString fin = u"\r\n"_s;
    QString t = Texto(idioma, u"Sorteos : "_s, u"Draws : "_s) + QString::number(r.sorteos) + fin;
    t += Texto(idioma, u"Sorteos con premio : "_s, u"Draws with a prize : "_s) +
         QString::number(r.sorteosConPremio) + fin;
    t += Texto(idioma, u"Apuestas premiadas en todos los sorteos :"_s,
               u"Winning tickets over all draws :"_s) +
         fin + TextoCategorias(r.totales) + fin;
    t += Texto(idioma, u"Mejor premio : "_s, u"Best prize : "_s);
    if (r.mejorCategoria < 0) return t + Texto(idioma, u"ninguno"_s, u"none"_s);
    const CategoriaPremio& c = CategoriasPremio()[static_cast<size_t>(r.mejorCategoria)];
    t += QString::number(c.numeros) + u" + "_s + QString::number(c.estrellas) + u" ("_s +
         QString::number(r.sorteosMejores.size()) +
         (r.sorteosMejores.size() == 1 ? Texto(idioma, u" sorteo)"_s, u" draw)"_s)
                                       : Texto(idioma, u" sorteos)"_s, u" draws)"_s));
    for (const int32_t d : r.sorteosMejores) {
        const Sorteo& s = sorteos[static_cast<size_t>(d)];
        t += fin + u"  "_s + s.fecha + u"  "_s + TextoCombinacionSorteo(s);
    }
    return t;
}

}  // namespace zorvandia
