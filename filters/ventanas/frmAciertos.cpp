/*
 * Builds the hit picker's clickable labels plus the select-all and clear images. The selection is
 * kept in two places: each label's palette and Estado::AciertosSeleccionados. Pintar sets a
 * label's look, Seleccionada reads it back from the background colour, and Pulsar and FijarTodos
 * change the look and the buffer together. showEvent repaints the in-range labels from the buffer,
 * so the buffer and the range fields must be set before the window is shown. ElegirAciertos wraps
 * the whole exchange: copy in, exec, copy out, switch the filter on.
 */
#include "filters/ventanas/frmAciertos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "filters/ConjuntoAciertos.h"
#include "widgets/Controles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmAciertos::frmAciertos(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, std::nullopt, parent) {
    setObjectName(u"frmAciertos"_s);
    setWindowTitle(En(Idioma()).translate("frmAciertos", "ACIERTOS"));
    QuitarCierre();

    auto* fila = new QHBoxLayout;
    QFont negrita = font();
    negrita.setBold(true);
    negrita.setPointSize(negrita.pointSize() + 2);
    // Each label is stored at index v of etiquetas_ and starts unselected; showEvent later paints
    // the real state from the buffer.
    for (int v = 0; v <= kMaximoAcierto; ++v) {
        auto* etiqueta = new EtiquetaPulsable(QString::number(v), this);
        etiqueta->setObjectName(NombreIndexado(u"lblAciertos"_s, v));
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setFrameShape(QFrame::Box);
        etiqueta->setFont(negrita);
        const QSize celda = TamanoCelda(etiqueta, u"00"_s);
        // The labels are square, with a side equal to the larger of the width and height that "00"
        // needs, so every label has the same size.
        etiqueta->setFixedSize(QSize(1, 1) * qMax(celda.width(), celda.height()));
        etiqueta->setCursor(Qt::PointingHandCursor);
        connect(etiqueta, &EtiquetaPulsable::Pulsada, this, [this, v] { Pulsar(v); });
        etiquetas_[static_cast<size_t>(v)] = etiqueta;
        fila->addWidget(etiqueta);
        Pintar(v, false);
    }

    auto* todos =
        CrearImagenEstandar(this, u"imgTodos"_s, QStyle::SP_DialogApplyButton, u"*"_s,
                            En(Idioma()).translate("frmAciertos", "Selecciona todos los aciertos"));
    auto* ninguno =
        CrearImagenEstandar(this, u"imgNinguno"_s, QStyle::SP_DialogResetButton, u"-"_s,
                            En(Idioma()).translate("frmAciertos", "Inicializa todos los aciertos"));
    connect(todos, &QToolButton::clicked, this, [this] { FijarTodos(true); });
    connect(ninguno, &QToolButton::clicked, this, [this] { FijarTodos(false); });

    auto* pie = new QHBoxLayout;
    pie->addWidget(todos);
    pie->addWidget(ninguno);
    pie->addStretch();
    pie->addWidget(CrearBotonVolver());

    auto* columna = new QVBoxLayout;
    columna->addLayout(fila);
    columna->addLayout(pie);
    Montar(columna);
}

bool frmAciertos::Seleccionada(int v) const {
    const QLabel* e = Etiqueta(v);
    // A label counts as selected only when its background is filled and matches the selected
    // colour exactly.
    return e->autoFillBackground() &&
           e->palette().color(QPalette::Window) == ColorFondoSeleccionado();
}

void frmAciertos::Pintar(int v, bool seleccionada) {
    QLabel* e = Etiqueta(v);
    QPalette p = e->palette();
    const QColor fondo = seleccionada ? ColorFondoSeleccionado() : ColorFondoNormal();
    const QColor texto = seleccionada ? ColorTextoSeleccionado() : ColorTextoNormal();
    // All three colour groups get the same colours, so the look does not change when the window
    // loses focus.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::Window, fondo);
        p.setColor(grupo, QPalette::WindowText, texto);
    }
    // Out-of-range labels keep their look but read as disabled.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    e->setPalette(p);
    // Without autoFillBackground the Window colour is not painted, and Seleccionada would then
    // read false.
    e->setAutoFillBackground(true);
}

void frmAciertos::showEvent(QShowEvent* evento) {
    for (int v = 0; v <= kMaximoAcierto; ++v) {
        // Out-of-range labels are disabled and not repainted, so they keep the unselected look set
        // in the constructor.
        const bool dentro = EnRango(v);
        Etiqueta(v)->setEnabled(dentro);
        // Only a buffer value of 1 shows as selected; any other value shows as unselected.
        if (dentro) Pintar(v, estado_.AciertosSeleccionados[static_cast<size_t>(v)] == 1);
    }
    DialogoFiltro::showEvent(evento);
}

void frmAciertos::Pulsar(int v) {
    // The new state is the opposite of what the label shows now, and the buffer gets 1 or 0 to
    // match.
    const bool seleccionar = !Seleccionada(v);
    Pintar(v, seleccionar);
    estado_.AciertosSeleccionados[static_cast<size_t>(v)] = seleccionar ? 1 : 0;
}

void frmAciertos::FijarTodos(bool seleccionados) {
    // The loop is clamped to both the picker range and 0..kMaximoAcierto, so Etiqueta(v) stays
    // within the six labels. For example, a range of 1..5 paints labels 1 to 5.
    for (int v = std::max(MinimoAcierto, kMinimoAcierto);
         v <= std::min(MaximoAcierto, kMaximoAcierto); ++v)
        Pintar(v, seleccionados);
    FijarRango(estado_.AciertosSeleccionados, MinimoAcierto, MaximoAcierto, seleccionados);
}

void ElegirAciertos(Estado& estado, Flags6& tabla, int minimo, int maximo,
                    std::optional<Filtro> filtro, QWidget* padre) {
    // The copy must happen before exec, because showEvent paints the labels from
    // AciertosSeleccionados.
    CopiarConjunto(tabla, estado.AciertosSeleccionados);
    frmAciertos selector(estado, padre);
    selector.MinimoAcierto = minimo;
    selector.MaximoAcierto = maximo;
    selector.exec();
    // The result is copied back after exec without any check, so the table always ends with the
    // buffer's content.
    CopiarConjunto(estado.AciertosSeleccionados, tabla);
    // When no filter is given, as when the picker is used on its own, nothing is switched on.
    if (filtro) estado.Activados[static_cast<size_t>(Indice(*filtro))] = 1;
}

}  // namespace zorvandia
