/*
 * Walks a table of control texts and puts each text, in the chosen language, on its target. A row
 * whose control equals the window's objectName sets the window title or tooltip. Any other row is
 * found with ControlPorNombre, which throws on an unknown name, and is then handled by kind in
 * FijarTexto.
 */
#include "widgets/AplicarTextos.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "core/Mensajes.h"
#include "widgets/ControlPorNombre.h"

namespace zorvandia {

namespace {

// Sets a caption or a tooltip on the control, whatever its kind.
void FijarTexto(QObject* o, bool caption, const QString& texto) {
    // The specific kinds are tested before the generic QWidget branch, since menus, labels and
    // buttons are widgets too and would otherwise only get tooltips.
    if (auto* m = qobject_cast<QMenu*>(o)) {
        caption ? m->setTitle(texto) : m->setToolTip(texto);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        caption ? a->setText(texto) : a->setToolTip(texto);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        // Labels show the caption as TextoVisible turns it, not the raw table text.
        caption ? l->setText(TextoVisible(texto)) : l->setToolTip(texto);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        caption ? b->setText(texto) : b->setToolTip(texto);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        // A widget of any other kind only takes tooltips; a caption row for it is dropped.
        if (!caption) w->setToolTip(texto);
    }
}

}  // namespace

void AplicarTextos(QWidget* ventana, const std::vector<TextoControl>& textos, Idioma idioma) {
    for (const TextoControl& t : textos) {
        const QString texto = t.EnIdioma(idioma);
        const bool caption = t.propiedad == Propiedad::Caption;
        if (t.control == ventana->objectName())
            caption ? ventana->setWindowTitle(texto) : ventana->setToolTip(texto);
        else
            FijarTexto(ControlPorNombre(ventana, t.control), caption, texto);
    }
}

}  // namespace zorvandia
