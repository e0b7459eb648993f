// Test helper for modal dialogs: EnModal schedules an action on the next modal
// dialog with the given object name, once it is on screen. Call it before the
// click that opens the dialog (exec() blocks until the action closes it).
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

namespace zorvandia::prueba {

inline void EnModal(const QString& nombre, std::function<void(QWidget*)> accion,
                    int intentos = 200) {
    QTimer::singleShot(10, qApp, [nombre, accion, intentos] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == nombre && modal->isVisible()) {
            accion(modal);
        } else if (intentos > 0) {
            EnModal(nombre, accion, intentos - 1);
        } else {
            qWarning("modal dialog never appeared");
        }
    });
}

template <typename T = QWidget>
T* Hijo(QWidget* padre, const QString& nombre) {
    T* w = padre->findChild<T*>(nombre);
    if (!w) qWarning("child not found: %s", qPrintable(nombre));
    return w;
}

inline void Pulsar(QWidget* padre, const QString& nombre) {
    QTest::mouseClick(Hijo(padre, nombre), Qt::LeftButton);
}

}  // namespace zorvandia::prueba
