/*
 * Bridges Qt key presses to FiltrarTecla: the event filter hands it the box's current text, the
 * first UTF-16 unit of the key's text and the mode, then lets the key through or swallows it.
 */
#include "ui/FiltroTecladoQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zorvandia {

FiltroTecladoQt::FiltroTecladoQt(int16_t modo, QLineEdit* caja) : QObject(caja), modo_(modo) {}

bool FiltroTecladoQt::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    // Returning false lets Ctrl and Alt shortcuts and keys without text reach the box unfiltered.
    if (texto.isEmpty() || (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    const auto codigo = static_cast<int16_t>(texto.at(0).unicode());
    const DecisionTecla d = FiltrarTecla(caja ? caja->text() : QString(), codigo, modo_);
    if (d.tecla != 0) return false;
    if (d.pitido) QApplication::beep();
    return true;
}

void InstalarFiltroTeclado(QLineEdit* caja, int16_t modo) {
    caja->installEventFilter(new FiltroTecladoQt(modo, caja));
}

}  // namespace zorvandia
