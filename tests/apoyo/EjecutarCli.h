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
#include <functional>

#ifndef ZORVANDIA_CLI_PATH
#error "ZORVANDIA_CLI_PATH must name the zorvandia-cli program"
#endif

namespace zorvandia::prueba {

// Exit code and both outputs (UTF-8) of one run.
struct SalidaCli {
    int codigo = -1;
    QString out, err;
};

// Runs the program with `args` after `preparar` set the process up (its
// environment, limits set in the child) and waits for it (two minutes at most).
inline SalidaCli EjecutarCliPreparado(const QStringList& args,
                                      const std::function<void(QProcess&)>& preparar) {
    QProcess p;
    if (preparar) preparar(p);
    p.start(QString::fromUtf8(ZORVANDIA_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Runs the program with `args` and waits for it (two minutes at most). With
// `salidaEstandar`, its standard output goes to that file instead.
inline SalidaCli EjecutarCli(const QStringList& args, const QString& salidaEstandar = {}) {
    return EjecutarCliPreparado(args, [&](QProcess& p) {
        if (!salidaEstandar.isEmpty()) p.setStandardOutputFile(salidaEstandar);
    });
}

// The standard output of a --json run.
inline QJsonObject Json(const SalidaCli& s) {
    return QJsonDocument::fromJson(s.out.toUtf8()).object();
}

}  // namespace zorvandia::prueba
