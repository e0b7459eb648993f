// Runs zorvandia-cli as a separate process for the command-line tests. The
// test target gives the program's path as ZORVANDIA_CLI_PATH (see the
// CMakeLists of tests/cli and tests/files). The program reads the desktop
// program's settings; every run of one test process gets the same settings
// folder of its own (XDG_CONFIG_HOME), never the user's.
#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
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

inline QString RutaCli() {
    return QString::fromUtf8(ZORVANDIA_CLI_PATH);
}

// The settings folder of the program's runs in this test process.
inline QString CarpetaAjustesCli() {
    static const QTemporaryDir carpeta;
    return carpeta.path();
}

// Saves a setting where the desktop program saves it (organisation Kestrova,
// application ZORVANDIA), for the program's next runs; an invalid value removes it.
inline void GuardarAjusteCli(const QString& clave, const QVariant& valor) {
    QSettings ajustes(CarpetaAjustesCli() + QStringLiteral("/Kestrova/ZORVANDIA.conf"),
                      QSettings::IniFormat);
    if (valor.isValid())
        ajustes.setValue(clave, valor);
    else
        ajustes.remove(clave);
    ajustes.sync();
}

// The environment of a run: this process's, with the settings folder above, and
// a data folder and a runtime folder (private, as the GUI library wants it)
// of its own unless the test or the session chose them.
inline QProcessEnvironment EntornoCli() {
    static const QTemporaryDir ejecucion;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), CarpetaAjustesCli());
    if (!e.contains(QStringLiteral("XDG_DATA_HOME")))
        e.insert(QStringLiteral("XDG_DATA_HOME"), CarpetaAjustesCli() + QStringLiteral("/datos"));
    if (!e.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion.path());
    return e;
}

// Runs the program with `args` after `preparar` set the process up further
// (its environment, limits set in the child) and waits for it (two minutes at
// most). A run that crashed reports the code -1.
inline SalidaCli EjecutarCliPreparado(const QStringList& args,
                                      const std::function<void(QProcess&)>& preparar) {
    QProcess p;
    p.setProcessEnvironment(EntornoCli());
    if (preparar) preparar(p);
    p.start(RutaCli(), args);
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
