/*
 * Holds the shared modal-dialog behaviour. cmdVolver and the title-bar close both pass AlCerrar
 * before done(Accepted), Escape is routed to cmdVolver, and each show prepares the Tab order and
 * the image names.
 */
#include "widgets/DialogoModal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "widgets/Controles.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

DialogoModal::DialogoModal(zorvandia::Idioma idioma, QWidget* parent)
    : QDialog(parent), idioma_(idioma), pitido_([] { QApplication::beep(); }) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void DialogoModal::Pitar() {
    if (pitido_) pitido_();
}

bool DialogoModal::Volver() {
    if (!AlCerrar()) return false;
    // Closing through Volver reports Accepted.
    done(QDialog::Accepted);
    return true;
}

QPushButton* DialogoModal::CrearBotonVolver() {
    auto* boton = new QPushButton(En(idioma_).translate("DialogoModal", "&Volver"), this);
    boton->setObjectName(u"cmdVolver"_s);
    boton->setAutoDefault(false);
    // Without autoDefault, Enter pressed elsewhere does not trigger Volver; PulsarConIntro still
    // lets Enter press it while it has focus.
    connect(boton, &QPushButton::clicked, this, [this] { Volver(); });
    PulsarConIntro(boton);
    // Held in a QPointer, so reject sees null if the button has been deleted.
    botonVolver_ = boton;
    return boton;
}

void DialogoModal::reject() {
    if (!botonVolver_) {
        close();
        return;
    }
    // A disabled cmdVolver makes Escape do nothing.
    if (botonVolver_->isEnabled()) botonVolver_->click();
}

void DialogoModal::QuitarCierre() {
    cierreDesdeTitulo_ = false;
    // Rebuilds the flags with a title but no close hint; cierreDesdeTitulo_ makes closeEvent
    // refuse such a close anyway.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogoModal::Montar(QLayout* disposicion) {
    FijarTamano(this, disposicion);
    FijarIdiomaRejillas(this, idioma_);
}

bool DialogoModal::event(QEvent* evento) {
    // The base handles the show first, so PrepararAlMostrar works on the shown window.
    const bool hecho = QDialog::event(evento);
    if (evento->type() == QEvent::Show) PrepararAlMostrar(this, idioma_);
    return hecho;
}

void DialogoModal::closeEvent(QCloseEvent* evento) {
    // A refused close is ignored and the window stays open; an accepted one ends the dialog with
    // Accepted, as Volver does.
    if (!cierreDesdeTitulo_ || !AlCerrar()) {
        evento->ignore();
        return;
    }
    evento->accept();
    done(QDialog::Accepted);
}

}  // namespace zorvandia
