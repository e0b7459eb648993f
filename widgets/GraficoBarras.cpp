#include "widgets/GraficoBarras.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace zorvandia {

using namespace Qt::StringLiterals;

GraficoBarras::GraficoBarras(const QString& nombre, QColor color, QWidget* padre)
    : QWidget(padre), color_(color) {
    setObjectName(nombre);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraficoBarras::FijarBarras(BarrasGrafico barras) {
    barras_ = std::move(barras);
    update();
}

void GraficoBarras::FijarTitulo(const QString& titulo) {
    titulo_ = titulo;
    update();
}

QRect GraficoBarras::Zona() const {
    const int linea = fontMetrics().height();
    return rect().adjusted(4, linea + 4, -4, -(linea + 4));
}

QRectF GraficoBarras::RectanguloBarra(int i) const {
    const QRect zona = Zona();
    const auto n = static_cast<double>(barras_.size());
    const double ancho = zona.width() / n;
    double maximo = 0;
    for (const BarraGrafico& b : barras_) maximo = std::max(maximo, b.valor);
    const double alto =
        maximo > 0 ? zona.height() * barras_[static_cast<size_t>(i)].valor / maximo : 0.0;
    const double hueco = ancho > 4 ? ancho * 0.2 : 0.0;
    return {zona.left() + i * ancho + hueco / 2, zona.bottom() + 1 - alto,
            std::max(ancho - hueco, 1.0), alto};
}

int GraficoBarras::BarraEn(QPoint p) const {
    const QRect zona = Zona();
    if (barras_.empty() || p.x() < zona.left() || p.x() > zona.right() || p.y() < rect().top() ||
        p.y() > rect().bottom())
        return -1;
    const auto i = static_cast<int>((p.x() - zona.left()) * static_cast<double>(barras_.size()) /
                                    zona.width());
    return std::clamp(i, 0, static_cast<int>(barras_.size()) - 1);
}

void GraficoBarras::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().base());
    pintor.setPen(palette().text().color());
    const QRect zona = Zona();
    const int linea = fontMetrics().height();
    pintor.drawText(QRect(0, 0, width(), linea + 2), Qt::AlignCenter, titulo_);
    pintor.drawLine(zona.bottomLeft() + QPoint(0, 1), zona.bottomRight() + QPoint(0, 1));
    if (barras_.empty()) return;
    pintor.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < static_cast<int>(barras_.size()); ++i)
        pintor.fillRect(RectanguloBarra(i), color_);
    // Labels: as many as fit side by side, evenly spread.
    const double ancho = zona.width() / static_cast<double>(barras_.size());
    int mayor = 1;
    for (const BarraGrafico& b : barras_)
        mayor = std::max(mayor, fontMetrics().horizontalAdvance(b.etiqueta) + 4);
    const int paso = std::max(1, static_cast<int>(std::ceil(mayor / ancho)));
    for (int i = 0; i < static_cast<int>(barras_.size()); i += paso) {
        const QRectF r = RectanguloBarra(i);
        const QRectF caja(r.center().x() - mayor / 2.0, zona.bottom() + 3, mayor, linea);
        pintor.drawText(caja, Qt::AlignHCenter | Qt::AlignTop,
                        barras_[static_cast<size_t>(i)].etiqueta);
    }
}

bool GraficoBarras::event(QEvent* evento) {
    if (evento->type() != QEvent::ToolTip) return QWidget::event(evento);
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    const int i = BarraEn(ayuda->pos());
    if (i < 0) {
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    const BarraGrafico& b = barras_[static_cast<size_t>(i)];
    QToolTip::showText(ayuda->globalPos(),
                       b.etiqueta + u": "_s + (b.texto.isEmpty() ? u"0"_s : b.texto), this);
    return true;
}

}  // namespace zorvandia
