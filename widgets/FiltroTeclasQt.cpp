#include "widgets/FiltroTeclasQt.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace zorvandia {

using namespace Qt::StringLiterals;

FiltroTeclasNumericas::FiltroTeclasNumericas(int16_t modo, std::function<void()> pitido,
                                             std::function<void()> trasTecla, QObject* parent)
    : QObject(parent), modo_(modo), pitido_(std::move(pitido)), trasTecla_(std::move(trasTecla)) {}

void FiltroTeclasNumericas::Vigilar(QLineEdit* caja, int largoMaximo) {
    caja->installEventFilter(this);
    // Pasting bypasses the keys: the box still only takes digits. A validator
    // (unlike setMaxLength) never cuts a value set by code.
    if (modo_ == kModoDigitos || modo_ == kModoDigitosIntro) {
        const QString patron =
            largoMaximo > 0 ? u"[0-9]{0,"_s + QString::number(largoMaximo) + u'}' : u"[0-9]*"_s;
        caja->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), caja));
    }
}

bool FiltroTeclasNumericas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    int16_t codigo = 0;
    switch (tecla->key()) {
        case Qt::Key_Backspace:
            codigo = kTeclaRetroceso;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            codigo = kTeclaIntro;
            break;
        case Qt::Key_Escape:
            codigo = kTeclaEscape;
            break;
        default:
            // Only character keys reach the filter; moving keys pass untouched.
            if (tecla->text().isEmpty() || !tecla->text().at(0).isPrint() ||
                (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return QObject::eventFilter(objeto, evento);
            codigo = static_cast<int16_t>(tecla->text().at(0).unicode());
    }
    // A key typed over a selection replaces it: the filter judges what stays.
    QString texto = caja ? caja->text() : QString();
    if (caja && caja->hasSelectedText())
        texto.remove(caja->selectionStart(), caja->selectionLength());
    const DecisionTecla decision = FiltrarTecla(texto, codigo, modo_);
    if (decision.pitido && pitido_) pitido_();
    if (trasTecla_) trasTecla_();
    return decision.tecla == 0;
}

}  // namespace zorvandia
