// Runs zorvandia-cli as a separate process for the command-line tests. The
// test target gives the program's path as ZORVANDIA_CLI_PATH (see the
// CMakeLists of tests/cli and tests/files).
#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#ifndef ZORVANDIA_CLI_PATH
#error "ZORVANDIA_CLI_PATH must name the zorvandia-cli program"
#endif

namespace zorvandia::prueba {

// Exit code and both outputs (UTF-8) of one run.
struct SalidaCli {
    int codigo = -1;
    QString out, err;
};

// Runs the program with `args` and waits for it (two minutes at most). With
// `salidaEstandar`, its standard output goes to that file instead.
inline SalidaCli EjecutarCli(const QStringList& args, const QString& salidaEstandar = {}) {
    QProcess p;
    if (!salidaEstandar.isEmpty()) p.setStandardOutputFile(salidaEstandar);
    p.start(QString::fromUtf8(ZORVANDIA_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The standard output of a --json run.
inline QJsonObject Json(const SalidaCli& s) {
    return QJsonDocument::fromJson(s.out.toUtf8()).object();
}

}  // namespace zorvandia::prueba
