// The bar chart a player reads values from: round marks on the value axis,
// every text inside the chart and clear of its neighbours at 10, 60 and 2,000
// bars (back-test dates), the first bar always labelled, and the tooltip of
// the bar under the pointer equal to that bar's value label.
#include <QDate>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/EjeGrafico.h"
#include "widgets/GraficoBarras.h"
#include "widgets/TamanosVentanas.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// `n` draws two or three days apart from 2004-01-02, with 0..6 winning bets.
BarrasGrafico Sorteos(int n) {
    BarrasGrafico barras;
    QDate fecha(2004, 1, 2);
    for (int i = 0; i < n; ++i) {
        const int premios = (i * 5) % 7;
        barras.push_back(
            {fecha.toString(Qt::ISODate), static_cast<double>(premios),
             premios ? u"01 02 03 04 05 + 06 07  3 + 1 (%1)"_s.arg(premios) : QString()});
        fecha = fecha.addDays(i % 2 ? 3 : 4);
    }
    return barras;
}

}  // namespace

class TestGraficoBarras : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void EjeDeValoresRedondo() {
        struct Caso {
            double maximo;
            int marcas;
            bool enteros;
            EjeValores eje;
        };
        const Caso casos[] = {
            {0, 5, true, {1, 1, 0}},        // nothing to show
            {7, 5, true, {2, 8, 0}},        // counts: 0 2 4 6 8
            {3, 10, true, {1, 3, 0}},       // never a step under one bet
            {100, 4, false, {50, 100, 0}},  // percentages
            {37.5, 5, false, {10, 40, 0}},
            {0.3, 5, false, {0.1, 0.3, 1}},  // decimals as the step needs
            {0.07, 3, false, {0.05, 0.1, 2}},
            {1234, 6, true, {500, 1500, 0}},
        };
        for (const Caso& c : casos) {
            const EjeValores eje = EjeDeValores(c.maximo, c.marcas, c.enteros);
            QCOMPARE(eje.paso, c.eje.paso);
            QVERIFY(std::abs(eje.tope - c.eje.tope) < 1e-9);
            QCOMPARE(eje.decimales, c.eje.decimales);
        }
    }

    void RotulosDentroYSinPisarse_data() {
        QTest::addColumn<int>("sorteos");
        // A narrow and a wide chart, in digits across and lines of its font.
        QTest::addColumn<QSize>("tamano");
        for (int n : {10, 60, 2000})
            for (const QSize& s : {QSize(52, 13), QSize(122, 16)})
                QTest::addRow("%d-%dx%d", n, s.width(), s.height()) << n << s;
    }
    void RotulosDentroYSinPisarse() {
        QFETCH(int, sorteos);
        QFETCH(QSize, tamano);
        GraficoBarras g(u"grfHistorial"_s, Qt::darkGreen, nullptr);
        g.FijarTitulo(u"Apuestas premiadas por sorteo"_s);
        g.FijarBarras(Sorteos(sorteos));
        g.resize(TamanoTexto(&g, tamano.width(), tamano.height()));
        const QRectF dentro(g.rect());
        const QFontMetricsF fm(g.font());
        const std::vector<GraficoBarras::Rotulo> rotulos = g.Rotulos();
        QStringList fechas;
        const GraficoBarras::Rotulo* anterior = nullptr;
        for (const GraficoBarras::Rotulo& r : rotulos) {
            QVERIFY2(dentro.contains(r.caja), qPrintable(r.texto));
            // The box holds the whole text, lying or upright.
            const double largo = fm.horizontalAdvance(r.texto);
            QVERIFY(largo <= (r.vertical ? r.caja.height() : r.caja.width()) + 0.01);
            if (r.texto.contains(u'-')) {
                if (anterior) QVERIFY2(anterior->caja.right() < r.caja.left(), qPrintable(r.texto));
                anterior = &r;
                fechas << r.texto;
            }
        }
        QCOMPARE(fechas.value(0), u"2004-01-02"_s);
        // Thinned only as far as the room requires: ten bars are all labelled.
        if (sorteos == 10) QCOMPARE(fechas.size(), 10);
        QVERIFY(fechas.size() >= std::min(sorteos, 5));
        // The axis reaches the highest bar (6 bets) and starts at 0.
        QCOMPARE(rotulos.front().texto, u"0"_s);
        double tope = 0;
        for (const GraficoBarras::Rotulo& r : rotulos)
            if (!r.texto.contains(u'-')) tope = std::max(tope, r.texto.toDouble());
        QVERIFY(tope >= 6);
    }

    void AyudaDeCadaBarraEsSuEtiquetaDeValor_data() {
        QTest::addColumn<int>("sorteos");
        for (int n : {10, 60, 2000}) QTest::addRow("%d", n) << n;
    }
    void AyudaDeCadaBarraEsSuEtiquetaDeValor() {
        QFETCH(int, sorteos);
        GraficoBarras g(u"grfHistorial"_s, Qt::darkGreen, nullptr);
        g.FijarBarras(Sorteos(sorteos));
        g.resize(TamanoTexto(&g, 90, 12));  // 90 digits by 12 lines of its font
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const BarrasGrafico& barras = g.Barras();
        QCOMPARE(g.EtiquetaValor(1), barras[1].etiqueta + u": "_s + barras[1].texto);
        QCOMPARE(g.EtiquetaValor(0), u"2004-01-02: 0"_s);  // a draw without prizes
        // The pointer over each bar (or, with more bars than pixels, over
        // every fifth pixel) shows that bar's own value label.
        const QRectF primera = g.RectanguloBarra(0);
        const int y = static_cast<int>(primera.bottom()) - 1;
        std::vector<std::pair<QPoint, int>> puntos;  // where, and the bar expected there
        if (sorteos < g.width())
            for (int i = 0; i < sorteos; ++i)
                puntos.push_back(
                    {QPoint(static_cast<int>(g.RectanguloBarra(i).center().x()), y), i});
        else
            for (int x = static_cast<int>(std::ceil(primera.left()));
                 x < static_cast<int>(g.RectanguloBarra(sorteos - 1).right()); x += 5)
                puntos.push_back({QPoint(x, y), g.BarraEn(QPoint(x, y))});
        for (const auto& [punto, barra] : puntos) {
            QCOMPARE(g.BarraEn(punto), barra);
            QVERIFY(barra >= 0);
            QHelpEvent ayuda(QEvent::ToolTip, punto, g.mapToGlobal(punto));
            QApplication::sendEvent(&g, &ayuda);
            QCOMPARE(QToolTip::text(), g.EtiquetaValor(barra));
        }
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestGraficoBarras)
#include "test_grafico_barras.moc"
