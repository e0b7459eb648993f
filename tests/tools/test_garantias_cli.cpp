// `zorvandia-cli guarantees`: summary, JSON, holes and refusals, run as a
// separate process.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "AyudaGarantias.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// One final bet 1..5 and a reference file of three bets (one repeated).
struct Ficheros {
    // Declared before finales and referencia, so the folder exists when their initialisers call
    // Escribir. Reordering these members would make Escribir use a folder that is not yet
    // constructed.
    QTemporaryDir carpeta;
    QString finales = Escribir(u"finales.txt"_s, "01 02 03 04 05 01 02\r\n");
    // The second and third lines are identical, which exercises the removal of repeated bets.
    QString referencia = Escribir(u"referencia.txt"_s,
                                  "01 02 03 06 07 01 02\r\n01 02 03 04 05 01 02\r\n"
                                  "01 02 03 04 05 01 02\r\n");

    // Returns the full path even when the open fails; the failed expectation is recorded and the
    // test carries on.
    QString Escribir(const QString& nombre, const QByteArray& bytes) {
        QFile f(carpeta.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

}  // namespace

// At level 3 over seven numbers there are C(7,3) = 35 cases. Ten lie inside 1..5 (28.571%). Twenty
// take two of 1..5 and one of 6 or 7, giving 30/35 = 85.714%. The last 5 take one of 1..5 and both
// 6 and 7, reaching 100%. With a single final bet each cell reads 1-1 or 0-0.
TEST(GarantiasCli, ResumenComoLoMuestraLaVentana) {
    Ficheros f;
    const SalidaCli s = EjecutarCli({u"guarantees"_s, u"--bets"_s, f.finales, u"--numbers"_s,
                                     u"1-7"_s, u"--level"_s, u"3"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out,
              u"028.571% 3 if 3  1-1 of 3, 0-0 of 2, 0-0 of 1, 0-0 of 0\n"
              u"085.714% 2 if 3  1-1 of 2, 0-0 of 1, 0-0 of 0\n"
              u"100.000% 1 if 3  1-1 of 1, 0-0 of 0\n"
              u"100.000% 0 if 3\n"_s);
}

TEST(GarantiasCli, JsonConAgujerosQueSirvenDeReferencia) {
    Ficheros f;
    const QString agujeros = f.carpeta.filePath(u"agujeros.txt"_s);
    // With no --level the default level is 5, so 21 cases. --below 4 saves the 10 cases whose best
    // is 3.
    const SalidaCli s =
        EjecutarCli({u"guarantees"_s, u"--bets"_s, f.finales, u"--numbers"_s, u"1-7"_s, u"--json"_s,
                     u"--holes"_s, agujeros, u"--below"_s, u"4"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"cases_count"_s].toInt(), 21);
    EXPECT_EQ(j[u"level"_s].toInt(), 5);
    EXPECT_EQ(j[u"holes_count"_s].toInt(), 10);
    const QJsonArray filas = j[u"rows"_s].toArray();
    // One row for each best value from 5 down to 0, so the best-3 row is at index 2.
    ASSERT_EQ(filas.size(), 6);
    const QJsonObject b3 = filas[2].toObject();
    EXPECT_EQ(b3[u"best"_s].toInt(), 3);
    EXPECT_EQ(b3[u"cases_count"_s].toInt(), 10);
    // The percentage is cumulative: 1 + 10 + 10 of 21 cases reaches 100 at best 3.
    EXPECT_DOUBLE_EQ(b3[u"percent"_s].toDouble(), 100.0);
    EXPECT_EQ(b3[u"cells"_s].toArray()[0].toObject(),
              (QJsonObject{{u"hits"_s, 3}, {u"min"_s, 1}, {u"max"_s, 1}}));
    EXPECT_TRUE(filas[3][u"cells"_s].toArray().isEmpty());  // best 2: no cases

    // The holes read back as an imported reference: ten cases, all at best 3.
    const SalidaCli r = EjecutarCli(
        {u"guarantees"_s, u"--bets"_s, f.finales, u"--reference"_s, agujeros, u"--json"_s});
    ASSERT_EQ(r.codigo, 0) << r.err.toStdString();
    EXPECT_EQ(Json(r)[u"cases_count"_s].toInt(), 10);
    EXPECT_EQ(Json(r)[u"rows"_s].toArray()[2].toObject()[u"cases_count"_s].toInt(), 10);
}

TEST(GarantiasCli, NivelOcultaFilasYReferenciaSinRepetidas) {
    Ficheros f;
    const SalidaCli s = EjecutarCli({u"guarantees"_s, u"--bets"_s, f.finales, u"--numbers"_s,
                                     u"1-7"_s, u"--level"_s, u"2"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonArray filas = Json(s)[u"rows"_s].toArray();
    // Level 2 keeps only the rows for best 2, 1 and 0.
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].toObject()[u"best"_s].toInt(), 2);

    const SalidaCli r = EjecutarCli(
        {u"guarantees"_s, u"--bets"_s, f.finales, u"--reference"_s, f.referencia, u"--json"_s});
    ASSERT_EQ(r.codigo, 0) << r.err.toStdString();
    // Three reference lines with one repeated leave 2 distinct cases.
    EXPECT_EQ(Json(r)[u"cases_count"_s].toInt(), 2);  // the repeated bet is removed, as on import
}

TEST(GarantiasCli, Rechazos) {
    Ficheros f;
    const QString vacio = f.Escribir(u"vacio.txt"_s, "");
    struct Caso {
        QStringList args;
        int codigo;
        QString enError;
    };
    // Each case is {arguments after the subcommand, exit code, text expected in stderr}. Argument,
    // level, count and input errors exit with 2, and the unwritable holes file exits with 1.
    const Caso casos[] = {
        {{u"--numbers"_s, u"1-7"_s}, 2, u"--bets"_s},
        {{u"--bets"_s, f.finales}, 2, u"--numbers"_s},
        {{u"--bets"_s, u"--quiet"_s, u"--numbers"_s, u"1-7"_s}, 2, u"--bets: falta el valor"_s},
        {{u"--bets"_s, f.finales, u"--numbers"_s, u"1-7"_s, u"--frobnicate"_s},
         2,
         u"opción desconocida: --frobnicate"_s},
        {{u"--bets"_s, f.finales, u"--numbers"_s, u"1-7"_s, u"--reference"_s, f.referencia,
          u"--lang"_s, u"en"_s},
         2,
         u"either"_s},
        {{u"--bets"_s, f.finales, u"--reference"_s, f.referencia, u"--level"_s, u"3"_s},
         2,
         u"--level"_s},
        {{u"--bets"_s, f.finales, u"--numbers"_s, u"1-7"_s, u"--level"_s, u"6"_s},
         2,
         u"--level: 6 está fuera de 0..5"_s},
        {{u"--bets"_s, f.finales, u"--numbers"_s, u"1-4"_s, u"--lang"_s, u"en"_s},
         2,
         u"MINIMUM 5 NUMBERS"_s},
        {{u"--bets"_s, vacio, u"--numbers"_s, u"1-7"_s, u"--lang"_s, u"en"_s},
         2,
         u"ERROR: There are no tickets"_s},
        {{u"--bets"_s, f.finales, u"--numbers"_s, u"1-7"_s, u"--level"_s, u"2"_s, u"--holes"_s,
          f.carpeta.filePath(u"x.txt"_s), u"--lang"_s, u"en"_s},
         2,
         u"Only cases of 5 numbers"_s},
        {{u"--bets"_s, f.finales, u"--numbers"_s, u"1-7"_s, u"--holes"_s,
          f.carpeta.filePath(u"no/such/folder.txt"_s), u"--lang"_s, u"en"_s},
         1,
         u"cannot write "_s + f.carpeta.filePath(u"no/such/folder.txt"_s)},
    };
    for (const Caso& c : casos) {
        const SalidaCli s = EjecutarCli(QStringList{u"guarantees"_s} + c.args);
        EXPECT_EQ(s.codigo, c.codigo) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(s.err.contains(c.enError)) << s.err.toStdString();
        // Every refusal leaves stdout empty, so nothing partial is printed before the error.
        EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
    }
}
