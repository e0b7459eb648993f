// Helpers of the window tests: find a control by objectName, read its caption
// or tooltip whatever its kind, and save a screenshot into $ZORVANDIA_SHOTS.
// Modal windows are answered with EnModal (AyudaModal.h).
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "core/TextosPrincipal.h"

namespace zorvandia::prueba {

template <typename T = QWidget>
T* Control(QObject* raiz, const QString& nombre) {
    T* c = raiz->findChild<T*>(nombre);
    if (!c) qFatal("control not found: %s", qPrintable(nombre));
    return c;
}

// The caption or tooltip of a control as the user sees it.
inline QString LeerTexto(QObject* raiz, const QString& nombre, Propiedad propiedad) {
    QObject* o = raiz->findChild<QObject*>(nombre);
    if (!o) qFatal("control not found: %s", qPrintable(nombre));
    const bool caption = propiedad == Propiedad::Caption;
    if (auto* m = qobject_cast<QMenu*>(o)) return caption ? m->title() : m->toolTip();
    if (auto* a = qobject_cast<QAction*>(o)) return caption ? a->text() : a->toolTip();
    if (auto* l = qobject_cast<QLabel*>(o)) return caption ? l->text() : l->toolTip();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return caption ? b->text() : b->toolTip();
    return qobject_cast<QWidget*>(o)->toolTip();
}

// Saves a picture of the widget as <ZORVANDIA_SHOTS>/<nombre>[-x<scale>].png.
inline QString Captura(QWidget* w, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("ZORVANDIA_SHOTS");
    if (carpeta.isEmpty()) return {};
    QDir().mkpath(carpeta);
    // Let pending layout requests run so that the picture shows the final geometry.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QString escala = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString ruta = QDir(carpeta).filePath(
        nombre + (escala.isEmpty() ? QString() : QStringLiteral("-x") + escala) +
        QStringLiteral(".png"));
    w->grab().save(ruta);
    return ruta;
}

}  // namespace zorvandia::prueba
