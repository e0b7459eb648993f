#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli/OpcionesCalc.h"
#include "core/Mensajes.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

TEST(Cli, AtajoDeSieteNumeros) {
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial"_s].toInt(), 21);
    EXPECT_EQ(j[u"conditioned"_s].toInt(), 21);
    EXPECT_EQ(j[u"reduced"_s].toInt(), 21);
    EXPECT_EQ(j[u"multiplier"_s].toInt(), 1);
    EXPECT_EQ(j[u"lines"_s].toInt(), 21);
    EXPECT_EQ(j[u"price"_s].toDouble(), 42.0);
    EXPECT_EQ(j[u"numbers"_s].toArray().size(), 7);
    const QJsonArray eliminadas = j[u"eliminated"_s].toArray();
    ASSERT_EQ(eliminadas.size(), 10);
    for (const auto& v : eliminadas) EXPECT_TRUE(v.isNull());
}

TEST(Cli, RechazosConSuMensajeYCodigo2) {
    struct Caso {
        QStringList args;
        QString error;
    };
    const Caso casos[] = {
        {{u"calc"_s, u"--numbers"_s, u"1-4"_s, u"--stars"_s, u"1,2"_s}, Mensaje(9, kEspanol)},
        {{u"calc"_s, u"--numbers"_s, u"1-4"_s, u"--lang"_s, u"en"_s}, Mensaje(9, kIngles)},
        {{u"calc"_s, u"--numbers"_s, u"1-9"_s, u"--stars"_s, u"3"_s}, Mensaje(11, kEspanol)},
        {{u"calc"_s, u"--numbers"_s, u"1-60"_s}, u"bad value for --numbers"_s},
        {{u"calc"_s, u"--type"_s, u"4"_s}, u"bad value for --type"_s},
        {{u"calc"_s, u"--frobnicate"_s}, u"unknown option"_s},
        {{u"calc"_s, u"--out"_s}, u"missing value"_s},
        // An option is never taken as a value: no file named "--json".
        {{u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--out"_s, u"--json"_s},
         u"missing value after --out"_s},
        // NaN would switch the time limit off; infinity never ends.
        {{u"calc"_s, u"--seconds"_s, u"nan"_s}, u"bad value for --seconds: nan"_s},
        {{u"calc"_s, u"--seconds"_s, u"inf"_s}, u"bad value for --seconds: inf"_s},
        {{u"calc"_s, u"--seconds"_s, u"-1"_s}, u"bad value for --seconds"_s},
        // An echoed value is cut to a readable length.
        {{u"calc"_s, u"--type"_s, QString(5000, u'9')},
         u"bad value for --type: "_s + QString(40, u'9') + u"…\n"_s},
    };
    for (const Caso& c : casos) {
        const SalidaCli s = EjecutarCli(c.args);
        EXPECT_EQ(s.codigo, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(s.err.contains(c.error)) << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
}

TEST(Cli, EscribeLasApuestasConSusEstrellas) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"apuestas.txt"_s);
    const SalidaCli s = EjecutarCli(
        {u"calc"_s, u"--numbers"_s, u"1-6"_s, u"--stars"_s, u"1-3"_s, u"--out"_s, ruta});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(u"reduced:     6"_s));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    // 6 bets x 3 star pairs, then the empty piece after the last LF.
    ASSERT_EQ(lineas.size(), 19);
    EXPECT_EQ(lineas[0], "01 02 03 04 05 01 02");
    EXPECT_EQ(lineas[17], "02 03 04 05 06 02 03");
}

// A failed output is an internal failure (exit 1) with its reason; a device
// named by --out is written where it is, never replaced.
TEST(Cli, FallosDeSalidaSalenCon1) {
    QTemporaryDir dir;
    const QStringList calculo{u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s};

    const SalidaCli lleno = EjecutarCli(calculo, u"/dev/full"_s);
    EXPECT_EQ(lleno.codigo, 1);
    EXPECT_TRUE(lleno.err.contains(u"cannot write the standard output"_s))
        << lleno.err.toStdString();

    const SalidaCli carpeta = EjecutarCli(calculo + QStringList{u"--out"_s, dir.path()});
    EXPECT_EQ(carpeta.codigo, 1);
    EXPECT_TRUE(carpeta.err.contains(u"cannot write "_s + dir.path() + u": "_s))
        << carpeta.err.toStdString();

    const SalidaCli nulo = EjecutarCli(calculo + QStringList{u"--out"_s, u"/dev/null"_s});
    EXPECT_EQ(nulo.codigo, 0) << nulo.err.toStdString();
    EXPECT_FALSE(QFileInfo(u"/dev/null"_s).isFile());
}

TEST(Cli, ListasDeNumeros) {
    std::bitset<64> m;
    ASSERT_TRUE(cli::LeerLista(u"1-3,7, 9-10"_s, 50, m));
    EXPECT_EQ(m.to_ullong(), 0b1101000111ull);
    EXPECT_FALSE(cli::LeerLista(u"0-3"_s, 50, m));
    EXPECT_FALSE(cli::LeerLista(u"5-2"_s, 50, m));
    EXPECT_FALSE(cli::LeerLista(u"1-2-3"_s, 50, m));
    EXPECT_FALSE(cli::LeerLista(u"a"_s, 50, m));
    EXPECT_FALSE(cli::LeerLista(u"12"_s, 11, m));
}
