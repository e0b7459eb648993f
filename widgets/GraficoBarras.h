// A small bar chart drawn with QPainter: vertical bars scaled to the highest
// value, their labels below (thinned out when they would overlap), a title
// above, and each bar's text as the tooltip of the bar under the pointer.
// The bars come whole from the logic; the widget only draws them.
#pragma once

#include <QColor>
#include <QWidget>

#include "tools/BarrasGrafico.h"

namespace zorvandia {

class GraficoBarras : public QWidget {
    Q_OBJECT
  public:
    GraficoBarras(const QString& nombre, QColor color, QWidget* padre);

    void FijarBarras(BarrasGrafico barras);
    void FijarTitulo(const QString& titulo);
    const BarrasGrafico& Barras() const { return barras_; }
    const QString& Titulo() const { return titulo_; }
    // Index of the bar under point `p` (widget coordinates), -1 when none.
    int BarraEn(QPoint p) const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;

  private:
    QRect Zona() const;  // where the bars stand
    QRectF RectanguloBarra(int i) const;

    QColor color_;
    QString titulo_;
    BarrasGrafico barras_;
};

}  // namespace zorvandia
