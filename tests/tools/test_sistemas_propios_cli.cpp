// `zorvandia-cli own-system --library` and `--from-library`, run as a process:
// the list names every library system; a system taken as the source is
// translated onto the target numbers and keeps its guarantee there.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tools/SistemasPropiosBiblioteca.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

TEST(BibliotecaCli, ListaCadaSistema) {
    const SalidaCli s = EjecutarCli({u"own-system"_s, u"--library"_s, u"--lang"_s, u"en"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QStringList lineas = s.out.split(u'\n', Qt::SkipEmptyParts);
    const std::vector<SistemaBiblioteca> lista = SistemasBiblioteca();
    ASSERT_EQ(lineas.size(), static_cast<qsizetype>(lista.size()));
    for (std::size_t i = 0; i < lista.size(); ++i)
        EXPECT_EQ(lineas[static_cast<qsizetype>(i)],
                  lista[i].Id() + u"  "_s +
                      DescripcionSistemaBiblioteca(lista[i], Idioma::Ingles, QLocale::c()));
}

TEST(BibliotecaCli, SistemaDeLaBibliotecaComoOrigen) {
    const SalidaCli s = EjecutarCli({u"own-system"_s, u"--from-library"_s, u"9-2"_s, u"--numbers"_s,
                                     u"2,5,11,17,23,29,36,44,49"_s, u"--stars"_s, u"3,8"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const std::vector<int> marcados{2, 5, 11, 17, 23, 29, 36, 44, 49};
    std::vector<uint64_t> apuestas;
    for (const QString& linea : s.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList v = linea.split(u' ');
        ASSERT_EQ(v.size(), 7) << linea.toStdString();
        uint64_t m = 0;
        for (int p = 0; p < 5; ++p) {
            const int x = v[p].toInt();
            EXPECT_NE(std::find(marcados.begin(), marcados.end(), x), marcados.end());
            m |= uint64_t{1} << x;
        }
        EXPECT_EQ(v[5] + v[6], u"0308"_s);
        apuestas.push_back(m);
    }
    EXPECT_EQ(static_cast<int32_t>(apuestas.size()), BuscarSistemaBiblioteca(u"9-2"_s).apuestas);
    // Every five of the marked numbers share two with some bet.
    std::vector<uint8_t> tabla;
    GenerarCombinaciones(9, 5, 5, tabla);
    for (std::size_t f = 0; f < tabla.size(); f += 5) {
        uint64_t y = 0;
        for (std::size_t p = 0; p < 5; ++p) y |= uint64_t{1} << marcados[tabla[f + p] - 1u];
        EXPECT_TRUE(std::any_of(apuestas.begin(), apuestas.end(),
                                [y](uint64_t b) { return __builtin_popcountll(b & y) >= 2; }));
    }
    // An unknown system, or both sources at once, is refused.
    EXPECT_EQ(EjecutarCli({u"own-system"_s, u"--from-library"_s, u"7-9"_s, u"--numbers"_s, u"1-7"_s,
                           u"--stars"_s, u"1,2"_s})
                  .codigo,
              2);
    EXPECT_EQ(EjecutarCli({u"own-system"_s, u"--from-library"_s, u"9-2"_s, u"--source"_s,
                           u"x.txt"_s, u"--numbers"_s, u"1-9"_s, u"--stars"_s, u"1,2"_s})
                  .codigo,
              2);
}

}  // namespace
