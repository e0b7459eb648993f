#include "tools/Historial.h"

#include "core/Formatos.h"
#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// How many bets of each category one draw gives, scored as the checker scores.
std::array<int64_t, kCategorias> CuentaSorteo(const std::vector<uint8_t>& apuestas,
                                              const uint8_t* sorteo) {
    const Ganadora ganadora(sorteo);
    std::array<int64_t, kCategorias> cuenta{};
    for (size_t i = 0; i + 7 <= apuestas.size(); i += 7)
        ++cuenta[static_cast<size_t>(ganadora.Categoria(&apuestas[i]))];
    return cuenta;
}

}  // namespace

ResultadoHistorial Historial(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                             const std::function<void(int32_t)>& progreso) {
    ResultadoHistorial r;
    r.sorteos = static_cast<int32_t>(sorteos.size());
    for (size_t d = 0; d < sorteos.size(); ++d) {
        const auto cuenta = CuentaSorteo(apuestas, sorteos.Combinacion(d));
        for (int c = 0; c < kCategorias; ++c)
            r.totales[static_cast<size_t>(c)] += cuenta[static_cast<size_t>(c)];
        const int mejor = MejorCategoriaPremiada(cuenta);
        if (mejor >= 0) {
            ++r.sorteosConPremio;
            if (MejorPremio(mejor, r.mejorCategoria)) {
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

QString TextoHistorial(const ResultadoHistorial& r, const TablaSorteos& sorteos, int16_t idioma) {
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
        const Sorteo s = sorteos[static_cast<size_t>(d)];
        t += fin + u"  "_s + ValorLegible(s.fecha) + u"  "_s + TextoCombinacionSorteo(s);
    }
    return t;
}

}  // namespace zorvandia
