#include "widgets/RejillaNumeros.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

#include "core/NombreIndexado.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

EstiloRejilla EstiloNumeros() {
    return {QColor(0, 0, 192), QColor(255, 255, 128), QColor(0, 0, 192)};
}

EstiloRejilla EstiloEstrellas() {
    return {QColor(255, 128, 128), QColor(255, 255, 128), QColor(255, 0, 0)};
}

QColor ColorTextoDeshabilitado() {
    return {128, 128, 128};
}

RejillaNumeros::RejillaNumeros(const QString& prefijo, int cantidad, int filas, int columnas,
                               bool porColumnas, const EstiloRejilla& estilo, QWidget* parent)
    : QWidget(parent), estilo_(estilo) {
    auto* rejilla = new QGridLayout(this);
    rejilla->setSpacing(2);
    rejilla->setContentsMargins(0, 0, 0, 0);
    QFont letra = font();
    letra.setBold(true);
    for (int i = 0; i < cantidad; ++i) {
        auto* etiqueta = new QLabel(QString::number(i + 1), this);
        etiqueta->setObjectName(NombreIndexado(prefijo, i));
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setFrameShape(QFrame::Box);
        etiqueta->setFont(letra);
        // Square cells that hold a two-digit number in the grid's font.
        const QSize celda = TamanoCelda(etiqueta, u"00"_s);
        etiqueta->setMinimumSize(QSize(1, 1) * qMax(celda.width(), celda.height()));
        etiqueta->setCursor(Qt::PointingHandCursor);
        etiqueta->installEventFilter(this);
        const int fila = porColumnas ? i % filas : i / columnas;
        const int columna = porColumnas ? i / filas : i % columnas;
        rejilla->addWidget(etiqueta, fila, columna);
        etiquetas_.push_back(etiqueta);
        Pintar(i);
    }
}

void RejillaNumeros::Marcar(int i, bool marcado) {
    marcas_.set(static_cast<size_t>(i), marcado);
    Pintar(i);
}

void RejillaNumeros::FijarMarcas(const Marcas64& marcas) {
    for (int i = 0; i < Cantidad(); ++i) Marcar(i, marcas.test(static_cast<size_t>(i)));
}

void RejillaNumeros::FijarColores(int i, const QColor& fondo, const QColor& texto, bool opaco) {
    QLabel* e = Etiqueta(i);
    QPalette p = e->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Disabled, QPalette::WindowText, ColorTextoDeshabilitado());
    p.setColor(QPalette::Disabled, QPalette::Window, fondo);
    e->setPalette(p);
    e->setAutoFillBackground(opaco);
}

void RejillaNumeros::Pintar(int i) {
    if (EstaMarcado(i))
        FijarColores(i, estilo_.fondoMarcado, estilo_.textoMarcado, true);
    else
        FijarColores(i, Qt::transparent, estilo_.textoNormal, false);
}

void RejillaNumeros::Habilitar(int i, bool habilitado) {
    Etiqueta(i)->setEnabled(habilitado);
}

void RejillaNumeros::HabilitarSolo(const Marcas64& habilitados) {
    for (int i = 0; i < Cantidad(); ++i) Habilitar(i, habilitados.test(static_cast<size_t>(i)));
}

QColor RejillaNumeros::ColorFondo(int i) const {
    return Opaco(i) ? Etiqueta(i)->palette().color(QPalette::Window) : QColor(Qt::transparent);
}

QColor RejillaNumeros::ColorTexto(int i) const {
    return Etiqueta(i)->palette().color(QPalette::Active, QPalette::WindowText);
}

bool RejillaNumeros::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        auto* boton = static_cast<QMouseEvent*>(evento);
        auto* etiqueta = qobject_cast<QLabel*>(objeto);
        if (boton->button() == Qt::LeftButton && etiqueta && etiqueta->isEnabled()) {
            for (int i = 0; i < Cantidad(); ++i)
                if (etiquetas_[static_cast<size_t>(i)] == etiqueta) Q_EMIT Pulsado(i);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace zorvandia
