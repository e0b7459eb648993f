// `calc --optimize`: the optimized system in the JSON summary and the bet
// file, its coverage checked from the file itself; refused options. The
// search is bounded by a move budget (--moves), never by the clock, so the
// same seed gives the same system on any machine.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The bets of a listing file, numbers only.
std::vector<std::set<int>> LeerApuestas(const QString& ruta) {
    std::vector<std::set<int>> apuestas;
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& linea : f.readAll().split('\n')) {
        const QList<QByteArray> campos = linea.trimmed().split(' ');
        if (campos.size() < 5) continue;
        std::set<int> b;
        for (int p = 0; p < 5; ++p) b.insert(campos[p].toInt());
        apuestas.push_back(b);
    }
    return apuestas;
}

// Every 5-subset of 1..n shares at least k numbers with some bet.
bool CubreTodo(int n, int k, const std::vector<std::set<int>>& apuestas) {
    std::vector<int> c = {1, 2, 3, 4, 5};
    for (;;) {
        bool cubierta = false;
        for (const auto& b : apuestas) {
            int comunes = 0;
            for (int v : c) comunes += b.count(v) != 0;
            cubierta = cubierta || comunes >= k;
        }
        if (!cubierta) return false;
        int i = 4;
        while (i >= 0 && c[i] == n - 4 + i) --i;
        if (i < 0) return true;
        ++c[i];
        for (int j = i + 1; j < 5; ++j) c[j] = c[j - 1] + 1;
    }
}

TEST(CliOptimizar, SistemaMenorEnElResumenYElFichero) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"optimizadas.txt"_s);
    const QStringList args{
        u"calc"_s,   u"--numbers"_s,   u"1-12"_s,       u"--stars"_s, u"1,2"_s,     u"--type"_s,
        u"1"_s,      u"--no-cycles"_s, u"--optimize"_s, u"86400"_s,   u"--moves"_s, u"200000"_s,
        u"--seed"_s, u"7"_s,           u"--out"_s,      ruta,         u"--json"_s};
    const SalidaCli s = EjecutarCli(args);
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"reduced_count"_s].toInt(), 42);
    const int optimizadas = j[u"optimized_count"_s].toInt();
    EXPECT_GT(optimizadas, 0);
    EXPECT_LT(optimizadas, 42);
    EXPECT_EQ(j[u"optimized_lines_count"_s].toInt(), optimizadas);  // one star pair
    EXPECT_EQ(j[u"optimized_price"_s].toDouble(), 2.0 * optimizadas);
    const auto apuestas = LeerApuestas(ruta);
    EXPECT_EQ(static_cast<int>(apuestas.size()), optimizadas);
    EXPECT_TRUE(CubreTodo(12, 4, apuestas));

    // The same moves and seed give the same system.
    QFile primero(ruta);
    ASSERT_TRUE(primero.open(QIODevice::ReadOnly));
    const QByteArray bytes = primero.readAll();
    primero.close();
    // Counting CPU seconds instead of the clock's changes no work the moves bound.
    for (const QStringList& otra : {args, args + QStringList{u"--cpu-seconds"_s}}) {
        ASSERT_EQ(EjecutarCli(otra).codigo, 0);
        QFile segundo(ruta);
        ASSERT_TRUE(segundo.open(QIODevice::ReadOnly));
        EXPECT_EQ(segundo.readAll(), bytes) << otra.join(u' ').toStdString();
    }
}

TEST(CliOptimizar, OpcionesRechazadas) {
    const QStringList base = {u"calc"_s, u"--numbers"_s, u"1-9"_s, u"--stars"_s,
                              u"1,2"_s,  u"--lang"_s,    u"en"_s};
    const struct {
        QStringList extra;
        QString error;
    } casos[] = {
        {{u"--optimize"_s, u"1"_s}, u"guarantee other than 5 (n)"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"0"_s}, u"--optimize: 0 is outside (0, 86400]"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"soon"_s}, u"--optimize: bad value: soon"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"1"_s, u"--seed"_s, u"-4"_s},
         u"--seed: -4 is outside 0..4294967295"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s}, u"--optimize: missing value"_s},
        {{u"--type"_s, u"2"_s, u"--moves"_s, u"100"_s}, u"--moves goes with --optimize"_s},
        {{u"--type"_s, u"2"_s, u"--cpu-seconds"_s}, u"--cpu-seconds goes with --optimize"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"1"_s, u"--moves"_s, u"0"_s},
         u"--moves: 0 is outside 1..1000000000000"_s},
    };
    for (const auto& c : casos) {
        const SalidaCli s = EjecutarCli(base + c.extra);
        EXPECT_EQ(s.codigo, 2) << c.extra.join(u' ').toStdString();
        EXPECT_TRUE(s.err.contains(c.error)) << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
}

}  // namespace
