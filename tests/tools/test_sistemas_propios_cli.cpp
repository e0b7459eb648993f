// `zorvandia-cli own-system --library` and `--from-library`, run as a process:
// the list names every library system; a system taken as the source is
// translated onto the target numbers and keeps its guarantee there.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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

// The bets of the command's output as masks (bit x for number x), each
// checked to hold only marked numbers and the stars 3 and 8.
std::vector<uint64_t> ApuestasSalida(const QString& salida, const std::vector<int>& marcados) {
    std::vector<uint64_t> apuestas;
    for (const QString& linea : salida.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList v = linea.split(u' ');
        EXPECT_EQ(v.size(), 7) << linea.toStdString();
        if (v.size() != 7) continue;
        uint64_t m = 0;
        for (int p = 0; p < 5; ++p) {
            const int x = v[p].toInt();
            EXPECT_NE(std::find(marcados.begin(), marcados.end(), x), marcados.end());
            m |= uint64_t{1} << x;
        }
        EXPECT_EQ(v[5] + v[6], u"0308"_s);
        apuestas.push_back(m);
    }
    return apuestas;
}

// Combinations of five of the marked numbers sharing fewer than `comunes`
// with every bet.
int SinCubrir(const std::vector<int>& marcados, const std::vector<uint64_t>& apuestas,
              int comunes) {
    std::vector<uint8_t> tabla;
    GenerarCombinaciones(static_cast<int16_t>(marcados.size()), 5, 5, tabla);
    int sinCubrir = 0;
    for (std::size_t f = 0; f < tabla.size(); f += 5) {
        uint64_t y = 0;
        for (std::size_t p = 0; p < 5; ++p) y |= uint64_t{1} << marcados[tabla[f + p] - 1u];
        sinCubrir += std::none_of(apuestas.begin(), apuestas.end(), [&](uint64_t b) {
            return __builtin_popcountll(b & y) >= comunes;
        });
    }
    return sinCubrir;
}

QString Lista(const std::vector<int>& v) {
    QStringList l;
    for (int x : v) l << QString::number(x);
    return l.join(u',');
}

// A library system as the source keeps its guarantee on the marked numbers,
// also a minimal one that leaves a marked number out of every bet (no option
// needed for a library system onto its own count of numbers).
TEST(BibliotecaCli, SistemaDeLaBibliotecaComoOrigen) {
    const struct {
        const char* id;
        std::vector<int> marcados;
    } casos[] = {
        {"9-2", {2, 5, 11, 17, 23, 29, 36, 44, 49}},
        {"16-2", {1, 4, 6, 9, 13, 18, 21, 24, 28, 31, 35, 38, 41, 44, 47, 50}},
        {"12-3", {3, 7, 8, 12, 19, 20, 26, 33, 34, 41, 45, 49}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const SistemaBiblioteca sistema = BuscarSistemaBiblioteca(QString::fromLatin1(c.id));
        const SalidaCli s =
            EjecutarCli({u"own-system"_s, u"--from-library"_s, QString::fromLatin1(c.id),
                         u"--numbers"_s, Lista(c.marcados), u"--stars"_s, u"3,8"_s});
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
        const std::vector<uint64_t> apuestas = ApuestasSalida(s.out, c.marcados);
        EXPECT_EQ(static_cast<int32_t>(apuestas.size()), sistema.apuestas);
        EXPECT_EQ(SinCubrir(c.marcados, apuestas, 5 - sistema.tipo), 0);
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

// A user's file onto more numbers than it uses: refused with the counts named
// (not the window's colours) unless --allow-unused is given; then the numbers
// left over are in no bet.
TEST(BibliotecaCli, FicheroPropioConDestinosSobrantes) {
    QTemporaryDir carpeta;
    const QString origen = carpeta.filePath(u"ocho.txt"_s);
    {
        QFile f(origen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("03 04 05 07 08 01 02\r\n");  // 8 numbers "2 (n-3)" in one bet
    }
    const std::vector<int> marcados{4, 9, 15, 22, 30, 38, 43, 47};
    const QStringList args{u"own-system"_s, u"--source"_s,   origen,
                           u"--numbers"_s,  Lista(marcados), u"--stars"_s,
                           u"3,8"_s,        u"--lang"_s,     u"en"_s};
    const SalidaCli rechazo = EjecutarCli(args);
    EXPECT_EQ(rechazo.codigo, 2);
    EXPECT_TRUE(rechazo.err.contains(u"ERROR: 8 target numbers, but the source system uses 5"_s))
        << rechazo.err.toStdString();
    EXPECT_FALSE(rechazo.err.contains(u"red"_s));
    const SalidaCli s = EjecutarCli(args + QStringList{u"--allow-unused"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.trimmed(), u"04 09 15 22 30 03 08"_s);
    EXPECT_EQ(SinCubrir(marcados, ApuestasSalida(s.out, marcados), 2), 0);
}

}  // namespace
