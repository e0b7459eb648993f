/*
 * Lays out and paints a bar chart, working out the whole layout again from the widget's current
 * size and font each time it is needed. Disponer picks the value axis, a left margin as wide as
 * the widest mark, the rectangle the bars stand in, and how the bar labels are placed.
 * RectanguloBarra, RotulosEje and RotulosBarras all take their geometry from that one Disposicion,
 * so painting, the public Rotulos and RectanguloBarra queries and the tooltips all see the same
 * places. FijarBarras and FijarTitulo only store their value and schedule a repaint. Tooltips map
 * the pointer's x to a bar by equal slices of the bar area's width.
 */
#include "widgets/GraficoBarras.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr double kHueco = 4;  // between a text and what it labels

// The rectangle of `ancho` centred on `centro`, moved inside 0..`limite`.
double IzquierdaDentro(double centro, double ancho, double limite) {
    // Centres the box, then pushes it right to 0 or left until its right edge meets limite. The
    // max keeps the upper bound from dropping below 0, so a box wider than limite starts at 0.
    // Example: centro 5, ancho 20, limite 100 gives clamp(-5, 0, 80) = 0.
    return std::clamp(centro - ancho / 2, 0.0, std::max(0.0, limite - ancho));
}

}  // namespace

GraficoBarras::GraficoBarras(const QString& nombre, QColor color, QWidget* padre)
    : QWidget(padre), color_(color) {
    setObjectName(nombre);
    // paintEvent fills the whole rectangle with the base colour before drawing anything, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraficoBarras::FijarBarras(BarrasGrafico barras) {
    barras_ = std::move(barras);
    update();
}

void GraficoBarras::FijarTitulo(const QString& titulo) {
    titulo_ = titulo;
    update();
}

QSize GraficoBarras::sizeHint() const {
    const int linea = fontMetrics().height();
    return {linea * 24, linea * 10};
}

QSize GraficoBarras::minimumSizeHint() const {
    const int linea = fontMetrics().height();
    return {linea * 16, linea * 9};
}

QString GraficoBarras::TextoMarca(const EjeValores& eje, double valor) const {
    return locale().toString(valor, 'f', eje.decimales);
}

GraficoBarras::Disposicion GraficoBarras::Disponer() const {
    const QFontMetricsF fm(font());
    const double linea = fm.height();
    Disposicion d;
    double maximo = 0;
    // Stays true only when every bar's value is whole; it is passed on to EjeDeValores.
    bool enteros = true;
    for (const BarraGrafico& b : barras_) {
        maximo = std::max(maximo, b.valor);
        enteros = enteros && b.valor == std::floor(b.valor);
    }
    // About one mark every two lines of text.
    const double arriba = linea + kHueco + linea / 2;  // the title, then half a mark's text
    const auto marcas = static_cast<int>((height() - arriba - 2 * linea) / (2 * linea));
    d.eje = EjeDeValores(maximo, std::max(1, marcas), enteros);
    double izquierda = 0;
    // Walks the same mark values as RotulosEje. The half-step slack absorbs floating-point drift,
    // so the top mark is still measured. The margin is the widest mark plus one gap to the axis
    // and one gap to the widget's edge.
    for (double v = 0; v <= d.eje.tope + d.eje.paso / 2; v += d.eje.paso)
        izquierda = std::max(izquierda, fm.horizontalAdvance(TextoMarca(d.eje, v)));
    izquierda += 2 * kHueco;
    // At least 1, so the per-bar width and the divisions made with it stay positive.
    const double ancho = std::max(1.0, width() - izquierda - kHueco);

    // The bar labels: side by side as many as fit, or upright when that
    // shows more of them and leaves the bars most of the height.
    double mayor = 1;
    for (const BarraGrafico& b : barras_) mayor = std::max(mayor, fm.horizontalAdvance(b.etiqueta));
    // One equal slot per bar; with no bars the whole width is used, which avoids a division by
    // zero.
    const double anchoBarra = barras_.empty() ? ancho : ancho / static_cast<double>(barras_.size());
    const auto pasoPara = [anchoBarra](double espacio) {
        // How many bar slots a label needs, rounded up. The 1e-9 keeps an exact fit from becoming
        // one slot more. Example: a 50-wide label plus 8 of gaps is 58; in 29-wide slots that is
        // 2, so every second bar is labelled.
        return std::max(1, static_cast<int>(std::ceil(espacio / anchoBarra - 1e-9)));
    };
    const int pasoTumbadas = pasoPara(mayor + 2 * kHueco);
    const int pasoDerechas = pasoPara(linea + kHueco);
    // Labels go upright only when that labels more bars (a smaller step) and the longest label
    // plus a gap takes at most 40% of the height.
    d.vertical = pasoDerechas < pasoTumbadas && mayor + kHueco <= height() * 0.4;
    d.paso = d.vertical ? pasoDerechas : pasoTumbadas;
    // The bottom band holds the label height (the longest label when upright, one line otherwise),
    // half a line for the "0" mark hanging below the axis, and two gaps.
    const double abajo = (d.vertical ? mayor : linea) + linea / 2 + 2 * kHueco;
    d.zona = QRectF(izquierda, arriba, ancho, std::max(1.0, height() - arriba - abajo));
    return d;
}

QRectF GraficoBarras::RectanguloBarra(const Disposicion& d, int i) const {
    const double ancho = d.zona.width() / static_cast<double>(barras_.size());
    // The height is in proportion to value over tope, so a value equal to tope reaches the top of
    // zona.
    const double alto = d.zona.height() * barras_[static_cast<size_t>(i)].valor / d.eje.tope;
    // 20% of the slot is left empty, half on each side; slots 4 or narrower get no gap. The 0.5
    // floor keeps a bar visible. Example: a 30-wide slot gives a 6 gap and a 24-wide bar that
    // starts 3 in.
    const double hueco = ancho > 4 ? ancho * 0.2 : 0.0;
    return {d.zona.left() + i * ancho + hueco / 2, d.zona.bottom() - alto,
            std::max(ancho - hueco, 0.5), alto};
}

QRectF GraficoBarras::RectanguloBarra(int i) const {
    // The public overload works out the layout again for the widget's current size.
    return RectanguloBarra(Disponer(), i);
}

std::vector<GraficoBarras::Rotulo> GraficoBarras::RotulosEje(const Disposicion& d) const {
    const QFontMetricsF fm(font());
    std::vector<Rotulo> rotulos;
    // Rounded to the nearest whole, so floating-point error in tope / paso cannot drop the top
    // mark.
    const auto pasos = static_cast<int>(std::lround(d.eje.tope / d.eje.paso));
    for (int k = 0; k <= pasos; ++k) {
        const double valor = k * d.eje.paso;
        const QString texto = TextoMarca(d.eje, valor);
        const double ancho = fm.horizontalAdvance(texto);
        // The mark's height on the axis; its text box is centred on it, with its right edge kHueco
        // left of the axis.
        const double y = d.zona.bottom() - d.zona.height() * valor / d.eje.tope;
        rotulos.push_back(
            {texto, QRectF(d.zona.left() - kHueco - ancho, y - fm.height() / 2, ancho, fm.height()),
             false});
    }
    return rotulos;
}

std::vector<GraficoBarras::Rotulo> GraficoBarras::RotulosBarras(const Disposicion& d) const {
    const QFontMetricsF fm(font());
    std::vector<Rotulo> rotulos;
    // Below the axis and below the half of the "0" mark that hangs under it.
    const double arriba = d.zona.bottom() + fm.height() / 2 + kHueco;
    // Only every paso-th bar, starting with the first, is offered a label.
    for (int i = 0; i < static_cast<int>(barras_.size()); i += d.paso) {
        const QString& texto = barras_[static_cast<size_t>(i)].etiqueta;
        const double centro = RectanguloBarra(d, i).center().x();
        const double largo = fm.horizontalAdvance(texto);
        const double ancho = d.vertical ? fm.height() : largo;
        const double alto = d.vertical ? largo : fm.height();
        // Kept inside the widget's width, so a label at either end is moved in rather than cut.
        const QRectF caja(IzquierdaDentro(centro, ancho, width()), arriba, ancho, alto);
        // A label moved in from an edge may not crowd the one before it.
        if (!rotulos.empty() && caja.left() < rotulos.back().caja.right() + kHueco) continue;
        rotulos.push_back({texto, caja, d.vertical});
    }
    return rotulos;
}

std::vector<GraficoBarras::Rotulo> GraficoBarras::Rotulos() const {
    const Disposicion d = Disponer();
    std::vector<Rotulo> rotulos = RotulosEje(d);
    // With no bars only the axis marks are returned.
    if (barras_.empty()) return rotulos;
    for (Rotulo& r : RotulosBarras(d)) rotulos.push_back(std::move(r));
    return rotulos;
}

QString GraficoBarras::EtiquetaValor(int i) const {
    const BarraGrafico& b = barras_.at(static_cast<size_t>(i));
    // A bar whose text is empty shows "0".
    return b.etiqueta + u": "_s + (b.texto.isEmpty() ? u"0"_s : b.texto);
}

int GraficoBarras::BarraEn(QPoint p) const {
    const QRectF zona = Disponer().zona;
    // The test is horizontal against the bar area but vertical against the whole widget, so a
    // pointer over the title or the labels still finds the bar of that column. The left edge
    // counts; the right edge does not.
    if (barras_.empty() || p.x() < zona.left() || p.x() >= zona.right() || p.y() < rect().top() ||
        p.y() > rect().bottom())
        return -1;
    // The slice that holds x. Example: bar area left 40, width 400, 8 bars: x = 140 gives 100 * 8
    // / 400 = 2. The clamp guards against rounding at the edges.
    const auto i = static_cast<int>((p.x() - zona.left()) * static_cast<double>(barras_.size()) /
                                    zona.width());
    return std::clamp(i, 0, static_cast<int>(barras_.size()) - 1);
}

void GraficoBarras::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().base());
    const Disposicion d = Disponer();
    const QColor tinta = palette().text().color();
    pintor.setPen(tinta);
    // The title band is one line plus a gap tall, across the full width, above the top of zona.
    pintor.drawText(QRectF(0, 0, width(), fontMetrics().height() + kHueco), Qt::AlignCenter,
                    titulo_);
    // The value axis with its marks and faint lines across the bars.
    QColor rejilla = tinta;
    // Grid lines use the text colour at alpha 40 of 255, so they stay faint behind the bars.
    rejilla.setAlpha(40);
    for (const Rotulo& r : RotulosEje(d)) {
        const double y = r.caja.center().y();
        pintor.setPen(rejilla);
        pintor.drawLine(QPointF(d.zona.left(), y), QPointF(d.zona.right(), y));
        pintor.setPen(tinta);
        pintor.drawText(r.caja, Qt::AlignRight | Qt::AlignVCenter, r.texto);
    }
    // The axes are drawn after the grid, so the line at 0 sits under the bottom axis.
    pintor.drawLine(d.zona.topLeft(), d.zona.bottomLeft());
    pintor.drawLine(d.zona.bottomLeft(), d.zona.bottomRight());
    if (barras_.empty()) return;
    for (int i = 0; i < static_cast<int>(barras_.size()); ++i)
        pintor.fillRect(RectanguloBarra(d, i), color_);
    for (const Rotulo& r : RotulosBarras(d)) {
        if (!r.vertical) {
            pintor.drawText(r.caja, Qt::AlignCenter, r.texto);
            continue;
        }
        // Upright, read from the bottom up, ending at the axis.
        pintor.save();
        // After moving to the box's bottom-left corner and turning -90 degrees, local x points up
        // the screen. The drawing rectangle therefore swaps the box's width and height.
        pintor.translate(r.caja.bottomLeft());
        pintor.rotate(-90);
        pintor.drawText(QRectF(0, 0, r.caja.height(), r.caja.width()), Qt::AlignCenter, r.texto);
        pintor.restore();
    }
}

bool GraficoBarras::event(QEvent* evento) {
    // Only tooltip events are handled here; every other event goes to QWidget.
    if (evento->type() != QEvent::ToolTip) return QWidget::event(evento);
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    const int i = BarraEn(ayuda->pos());
    if (i < 0) {
        QToolTip::hideText();
        // Away from any bar, a tooltip already shown is hidden and the event is marked as not
        // accepted.
        evento->ignore();
        return true;
    }
    // Shown at the pointer's screen position; passing this ties the tooltip to the chart.
    QToolTip::showText(ayuda->globalPos(), EtiquetaValor(i), this);
    return true;
}

}  // namespace zorvandia
