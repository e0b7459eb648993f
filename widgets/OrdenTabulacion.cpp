#include "widgets/OrdenTabulacion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace zorvandia {

namespace {

bool TomaTabulador(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

}  // namespace

QList<QWidget*> ControlesEnOrdenDeLectura(QWidget* ventana) {
    // The layouts settle first, so that every control stands where it shows.
    for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* capa = ventana->layout()) capa->activate();

    struct Lugar {
        QWidget* control;
        QPoint esquina;
    };
    QList<Lugar> lugares;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (w->window() == ventana && TomaTabulador(w))
            lugares.append({w, w->mapTo(ventana, QPoint(0, 0))});
    const int mediaLinea = ventana->fontMetrics().height() / 2;
    // Rows first: a sort by top, then runs of tops within half a line of the
    // run's first control make one row, read from left to right.
    std::stable_sort(lugares.begin(), lugares.end(),
                     [](const Lugar& a, const Lugar& b) { return a.esquina.y() < b.esquina.y(); });
    for (qsizetype inicio = 0; inicio < lugares.size();) {
        qsizetype fin = inicio + 1;
        while (fin < lugares.size() &&
               lugares[fin].esquina.y() - lugares[inicio].esquina.y() <= mediaLinea)
            ++fin;
        std::stable_sort(
            lugares.begin() + inicio, lugares.begin() + fin,
            [](const Lugar& a, const Lugar& b) { return a.esquina.x() < b.esquina.x(); });
        inicio = fin;
    }
    QList<QWidget*> controles;
    for (const Lugar& l : lugares) controles.append(l.control);
    return controles;
}

void OrdenarTabulacion(QWidget* ventana) {
    const QList<QWidget*> controles = ControlesEnOrdenDeLectura(ventana);
    for (qsizetype i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(controles[i - 1], controles[i]);
    if (ventana->focusWidget()) return;
    for (QWidget* w : controles)
        if (w->isVisibleTo(ventana) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace zorvandia
