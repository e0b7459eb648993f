#include "widgets/AplicarTextos.h"

#include <QAbstractButton>
#include <QLabel>

#include "core/Mensajes.h"

namespace zorvandia {

void AplicarTextos(QWidget* ventana, const std::vector<TextoControl>& textos, Idioma idioma) {
    for (const TextoControl& t : textos) {
        QWidget* w =
            t.control == ventana->objectName() ? ventana : ventana->findChild<QWidget*>(t.control);
        if (!w) continue;
        const QString texto = Texto(idioma, t.es, t.en);
        if (t.propiedad == Propiedad::Tooltip)
            w->setToolTip(texto);
        else if (w == ventana)
            w->setWindowTitle(texto);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(texto);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(texto);
    }
}

}  // namespace zorvandia
