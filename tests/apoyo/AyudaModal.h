// The window tests' two lookups, both failing the test when what they look
// for is missing: Control finds a widget (or action, menu) by objectName, and
// EnModal answers a modal dialog that an action opens. Pulsar clicks a control.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace zorvandia::prueba {

// The child of `raiz` named `nombre`; a missing one ends the test run with
// the name (there is nothing sensible to go on with).
template <typename T = QWidget>
T* Control(const QObject* raiz, const QString& nombre) {
    T* c = raiz->findChild<T*>(nombre);
    if (!c) qFatal("control not found: %s", qPrintable(nombre));
    return c;
}

inline void Pulsar(const QWidget* padre, const QString& nombre) {
    QTest::mouseClick(Control(padre, nombre), Qt::LeftButton);
}

// Runs `abrir` (the click that opens a modal dialog) and, once the modal
// dialog named `nombre` is on screen, `accion` on it, which must close it.
// True when the dialog came, the action closed it and no check failed; call
// it as QVERIFY(EnModal(...)) so that a failure inside `accion` (whose QVERIFY
// returns only from the lambda) also ends the test function. A dialog left
// open is hidden, and another modal dialog that blocks `abrir` is hidden after
// `limiteMs`, so that the test goes on to report the failure.
[[nodiscard]] inline bool EnModal(const QString& nombre, const std::function<void()>& abrir,
                                  const std::function<void(QWidget*)>& accion,
                                  int limiteMs = 20000) {
    constexpr int kPasoMs = 5;
    bool vino = false, abierto = false;
    int pasos = 0;
    QString ajeno;
    QTimer vigia;
    vigia.setInterval(kPasoMs);
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (vino || !modal) return;
        if (modal->objectName() == nombre && modal->isVisible()) {
            vino = true;
            accion(modal);
            if (modal && modal->isVisible()) {
                abierto = true;
                modal->hide();  // ends its exec()
            }
        } else if (++pasos * kPasoMs > limiteMs) {
            ajeno = modal->objectName();
            modal->hide();
        }
    });
    vigia.start();
    abrir();
    QCoreApplication::processEvents();  // a dialog opened by a posted event
    vigia.stop();
    if (!vino) qWarning("modal dialog %s never appeared", qPrintable(nombre));
    if (!ajeno.isNull()) qWarning("modal dialog %s came instead", qPrintable(ajeno));
    if (abierto) qWarning("modal dialog %s was left open", qPrintable(nombre));
    return vino && !abierto && !QTest::currentTestFailed();
}

}  // namespace zorvandia::prueba
