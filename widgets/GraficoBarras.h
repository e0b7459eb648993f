// A bar chart drawn with QPainter: vertical bars against a value axis with
// round marks, each bar's label below it (thinned out by the room they need,
// or turned upright when that shows more of them, and never cut by the
// chart's edges), a title above, and each bar's value label as the tooltip of
// the bar under the pointer. The chart takes the size its window gives it.
// The bars come whole from the logic; the widget only draws them.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "tools/BarrasGrafico.h"
#include "tools/EjeGrafico.h"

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
    // Bar i's value label, its tooltip: its label and its value as the logic
    // wrote it ("23: 15").
    QString EtiquetaValor(int i) const;

    // A text the chart draws (a mark of the value axis or a bar's label) and
    // the rectangle it takes, upright when `vertical`.
    struct Rotulo {
        QString texto;
        QRectF caja;
        bool vertical = false;
    };
    // The value axis's marks, bottom up, then the bars' labels, left to right.
    std::vector<Rotulo> Rotulos() const;
    QRectF RectanguloBarra(int i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;

  private:
    // Where everything goes at the current size and font.
    struct Disposicion {
        QRectF zona;  // where the bars stand
        EjeValores eje;
        bool vertical = false;  // bar labels upright
        int paso = 1;           // one bar label every `paso` bars
    };
    Disposicion Disponer() const;
    std::vector<Rotulo> RotulosEje(const Disposicion& d) const;
    std::vector<Rotulo> RotulosBarras(const Disposicion& d) const;
    QRectF RectanguloBarra(const Disposicion& d, int i) const;
    QString TextoMarca(const EjeValores& eje, double valor) const;

    QColor color_;
    QString titulo_;
    BarrasGrafico barras_;
};

}  // namespace zorvandia
