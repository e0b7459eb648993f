// The progress line: drawn on stderr when it is a terminal (run under
// script(1), a pseudo-terminal), erased at the end; never on a pipe, never
// with --quiet; stdout is the same either way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// A small optimization bounded by moves, so its result does not depend on speed.
const QStringList kOptimizar{
    u"calc"_s,   u"--numbers"_s,   u"1-14"_s,       u"--stars"_s, u"1,2"_s,     u"--type"_s,
    u"1"_s,      u"--no-cycles"_s, u"--optimize"_s, u"60"_s,      u"--moves"_s, u"30000"_s,
    u"--seed"_s, u"5"_s,           u"--json"_s,     u"--lang"_s,  u"en"_s};

QString Citar(const QString& arg) {
    return u'\'' + QString(arg).replace(u"'"_s, u"'\\''"_s) + u'\'';
}

// Runs the program under a pseudo-terminal with stdout to `salida`: what the
// terminal showed (stderr).
QString EnTerminal(const QStringList& args, const QString& salida) {
    QStringList orden{Citar(RutaCli())};
    for (const QString& a : args) orden << Citar(a);
    QProcess p;
    p.setProcessEnvironment(EntornoCli());
    p.start(u"script"_s, {u"-qec"_s, orden.join(u' ') + u" >"_s + Citar(salida), u"/dev/null"_s});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QJsonObject SinSegundos(QJsonObject j) {
    j.remove(u"seconds"_s);
    return j;
}

TEST(CliProgreso, SoloEnUnTerminal) {
    if (QStandardPaths::findExecutable(u"script"_s).isEmpty())
        GTEST_SKIP() << "script(1) is not installed: no pseudo-terminal to test with";
    QTemporaryDir carpeta;
    const QString salida = carpeta.filePath(u"salida.json"_s);

    const QString terminal = EnTerminal(kOptimizar, salida);
    EXPECT_TRUE(terminal.contains(u"\roptimizing: best "_s)) << terminal.toStdString();
    EXPECT_TRUE(terminal.contains(u" s left"_s));
    EXPECT_TRUE(terminal.endsWith(u"\r\x1b[K"_s)) << "the line is erased at the end";

    const SalidaCli tuberia = EjecutarCli(kOptimizar);
    ASSERT_EQ(tuberia.codigo, 0) << tuberia.err.toStdString();
    EXPECT_EQ(tuberia.err, QString());
    QFile f(salida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject enTerminal = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(SinSegundos(enTerminal), SinSegundos(Json(tuberia)));
    EXPECT_LT(enTerminal[u"optimized_count"_s].toInt(), enTerminal[u"reduced_count"_s].toInt());

    EXPECT_EQ(EnTerminal(kOptimizar + QStringList{u"--quiet"_s}, salida), QString());
}

}  // namespace
