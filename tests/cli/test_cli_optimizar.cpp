// `calc --optimize`: the optimized system in the JSON summary and the bet
// file, its coverage checked from the file itself; refused options.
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
    const SalidaCli s = EjecutarCli({u"calc"_s, u"--numbers"_s, u"1-12"_s, u"--stars"_s, u"1,2"_s,
                                     u"--type"_s, u"1"_s, u"--no-cycles"_s, u"--optimize"_s, u"2"_s,
                                     u"--seed"_s, u"7"_s, u"--out"_s, ruta, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"reduced"_s].toInt(), 42);
    const int optimizadas = j[u"optimized"_s].toInt();
    EXPECT_GT(optimizadas, 0);
    EXPECT_LT(optimizadas, 42);
    const auto apuestas = LeerApuestas(ruta);
    EXPECT_EQ(static_cast<int>(apuestas.size()), optimizadas);
    EXPECT_TRUE(CubreTodo(12, 4, apuestas));
    // "lines" and "price" stay those of the reduction; the optimized system
    // that --out holds has its own (two stars: one line a bet, 2 Euros each).
    EXPECT_EQ(j[u"lines"_s].toInt(), 42);
    EXPECT_EQ(j[u"price"_s].toDouble(), 84.0);
    EXPECT_EQ(j[u"optimized_lines"_s].toInt(), optimizadas);
    EXPECT_EQ(j[u"optimized_price"_s].toDouble(), 2.0 * optimizadas);

    const SalidaCli texto = EjecutarCli(
        {u"calc"_s, u"--numbers"_s, u"1-12"_s, u"--stars"_s, u"1,2"_s, u"--type"_s, u"1"_s,
         u"--no-cycles"_s, u"--optimize"_s, u"1"_s, u"--seed"_s, u"7"_s, u"--out"_s, ruta});
    ASSERT_EQ(texto.codigo, 0) << texto.err.toStdString();
    const auto escritas = static_cast<int>(LeerApuestas(ruta).size());
    EXPECT_TRUE(texto.out.contains(u"\noptimized lines: %1\n"_s.arg(escritas)))
        << texto.out.toStdString();
    EXPECT_TRUE(texto.out.contains(u"\noptimized price: %1.00 Euros\n"_s.arg(2 * escritas)))
        << texto.out.toStdString();
}

TEST(CliOptimizar, OpcionesRechazadas) {
    const QStringList base = {u"calc"_s, u"--numbers"_s, u"1-9"_s, u"--stars"_s, u"1,2"_s};
    const struct {
        QStringList extra;
        QString error;
    } casos[] = {
        {{u"--optimize"_s, u"1"_s}, u"guarantee other than 5 (n)"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"0"_s}, u"bad value for --optimize"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"soon"_s}, u"bad value for --optimize"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s, u"1"_s, u"--seed"_s, u"-4"_s},
         u"bad value for --seed"_s},
        {{u"--type"_s, u"2"_s, u"--optimize"_s}, u"missing value after --optimize"_s},
    };
    for (const auto& c : casos) {
        const SalidaCli s = EjecutarCli(base + c.extra);
        EXPECT_EQ(s.codigo, 2) << c.extra.join(u' ').toStdString();
        EXPECT_TRUE(s.err.contains(c.error)) << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
}

}  // namespace
