// Window sizes: every window of the catalogue, in both languages and in every
// state it reaches, keeps the size it opened with; that size is its content's
// (or the screen's available area, the content then scrolling); its frame
// fits the screen; every button is visible or reachable by scrolling; no
// label's text is wider than the label; every grid cell holds its number.
// CTest runs this at several scales, font DPIs and screen sizes.
#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "core/DireccionWeb.h"
#include "core/Mensajes.h"
#include "docs/manual/CatalogoVentanas.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tools/ventanas/frmEscrutar.h"
#include "widgets/CajaElidida.h"
#include "widgets/RejillaNumeros.h"
#include "widgets/TamanosVentanas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

QString Medida(QSize s) {
    return u"%1x%2"_s.arg(s.width()).arg(s.height());
}

// The widget whose area the window's controls must lie in: the scrolled
// content when the window has one, else the window.
QWidget* Lienzo(QWidget* ventana) {
    auto* area = ventana->findChild<QScrollArea*>(u"areaDesplazable"_s);
    return area && area->widget() ? area->widget() : ventana;
}

// True when `w` lies whole inside each of its ancestors up to `lienzo`, so
// that nothing of it is cut (scrolling brings the lienzo's parts into view).
bool Entero(const QWidget* w, const QWidget* lienzo) {
    QRect r = w->rect();
    for (const QWidget* c = w; c != lienzo; c = c->parentWidget()) {
        if (!c->parentWidget()) return false;
        r = r.translated(c->pos());
        if (!c->parentWidget()->rect().contains(r)) return false;
    }
    return true;
}

// The longest line of a label's text as drawn in its font (mnemonics out).
int AnchoTexto(const QLabel* l) {
    int ancho = 0;
    QString texto = l->text();
    texto.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    for (const QString& linea : texto.split(u'\n'))
        ancho = qMax(ancho, l->fontMetrics().horizontalAdvance(linea));
    return ancho;
}

// What a window looks like in one state, as faults (empty when it is right).
QStringList Faltas(QWidget* w, QSize tamano, QSize abierta, const QString& donde) {
    QStringList f;
    const QRect disponible = w->screen()->availableGeometry();
    if (tamano != abierta)
        f << u"%1: size %2, opened at %3"_s.arg(donde, Medida(tamano), Medida(abierta));
    if (w->frameGeometry().width() > disponible.width() ||
        w->frameGeometry().height() > disponible.height())
        f << u"%1: frame %2 larger than the screen's %3"_s.arg(
            donde, Medida(w->frameGeometry().size()), Medida(disponible.size()));
    QWidget* lienzo = Lienzo(w);
    // The content scrolls only where the screen is too small for it.
    if (auto* area = w->findChild<QScrollArea*>(u"areaDesplazable"_s)) {
        const QSize quiere = lienzo->sizeHint();
        const QSize vista = area->maximumViewportSize();
        const QSize marco = w->frameGeometry().size();
        if ((quiere.width() > vista.width() && marco.width() < disponible.width()) ||
            (quiere.height() > vista.height() && marco.height() < disponible.height()))
            f << u"%1: content wants %2 in %3 although the screen has room"_s.arg(
                donde, Medida(quiere), Medida(vista));
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w) && !Entero(b, lienzo))
            f << u"%1: button %2 cut or out of reach"_s.arg(donde, b->objectName());
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w) || l->wordWrap() || l->text().contains(u'<')) continue;
        if (AnchoTexto(l) > l->contentsRect().width())
            f << u"%1: label %2 \"%3\" needs %4 px, has %5"_s.arg(donde, l->objectName(), l->text())
                     .arg(AnchoTexto(l))
                     .arg(l->contentsRect().width());
    }
    for (RejillaNumeros* g : w->findChildren<RejillaNumeros*>()) {
        for (int i = 0; i < g->Cantidad(); ++i) {
            const QLabel* c = g->Etiqueta(i);
            if (!c->isVisibleTo(w)) continue;
            const QRect caja = c->contentsRect();
            if (AnchoTexto(c) > caja.width() || c->fontMetrics().height() > caja.height()) {
                f << u"%1: grid %2 cell %3 is %4"_s.arg(donde, g->objectName(), c->objectName(),
                                                        Medida(caja.size()));
                break;
            }
        }
    }
    return f;
}

}  // namespace

class TestTamanosEstables : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Settings of its own: the version window's address set here must not
    // reach the other tests.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"test_tamanos_estables"_s);
    }
    void cleanupTestCase() { QSettings().remove(QString::fromUtf16(kClaveDireccionWeb)); }

    // The content's size where it fits; the screen's where it does not, the
    // other side growing by the scroll bar while there is room.
    void TamanoAcotadoALaPantalla_data() {
        QTest::addColumn<QSize>("contenido");
        QTest::addColumn<QSize>("disponible");
        QTest::addColumn<QSize>("esperado");
        QTest::newRow("fits") << QSize(800, 500) << QSize(1366, 768) << QSize(800, 500);
        QTest::newRow("exactly") << QSize(1366, 768) << QSize(1366, 768) << QSize(1366, 768);
        QTest::newRow("too high") << QSize(900, 1100) << QSize(1366, 768) << QSize(915, 768);
        QTest::newRow("too wide") << QSize(2000, 500) << QSize(1920, 1080) << QSize(1920, 515);
        QTest::newRow("too high, bar no room")
            << QSize(1360, 1100) << QSize(1366, 768) << QSize(1366, 768);
        QTest::newRow("both") << QSize(3000, 2000) << QSize(683, 384) << QSize(683, 384);
    }
    void TamanoAcotadoALaPantalla() {
        QFETCH(QSize, contenido);
        QFETCH(QSize, disponible);
        QFETCH(QSize, esperado);
        QCOMPARE(TamanoAcotado(contenido, disponible, 15), esperado);
    }

    // A long file name is shown elided in the middle (its start and its ".txt"
    // stay), the box keeping the whole name and the path in the tooltip; a
    // short one is shown whole; the window keeps its size.
    void NombreLargoRecortadoEnMedio() {
        EntornoVentana x(Idioma::Ingles);
        frmEscrutar f(x.estado, x.plataforma, x.dialogos, 0, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QSize abierta = f.size();
        auto* caja = Control<CajaElidida>(&f, u"txtFicheroASCII"_s);
        const QString nombre = u"apuestas_"_s + QString(120, u'x') + u"_final.txt"_s;
        const QString largo = Escribir(x.carpeta, nombre, Leer(Datos("apuestas_historial.txt")));
        x.plataforma.rutasAbrir.enqueue(largo);
        Pulsar(&f, u"cmdDesdeFichero"_s);
        const QString visible = caja->TextoVisible();
        QVERIFY(visible.startsWith(u"apuestas_x"_s));
        QVERIFY(visible.endsWith(u"_final.txt"_s));
        QVERIFY(visible.contains(QChar(0x2026)));
        QVERIFY(caja->fontMetrics().horizontalAdvance(visible) < caja->width());
        QCOMPARE(caja->text(), nombre);
        QCOMPARE(caja->toolTip(), largo);
        QCOMPARE(f.size(), abierta);

        caja->MostrarFichero(u"/tmp/corto.txt"_s);
        QCOMPARE(caja->text(), u"corto.txt"_s);
        QCOMPARE(caja->TextoVisible(), u"corto.txt"_s);
        QCOMPARE(caja->toolTip(), u"/tmp/corto.txt"_s);
    }

    void CadaVentanaEnSuPantalla_data() {
        QTest::addColumn<int>("fila");
        for (size_t i = 0; i < CatalogoVentanas().size(); ++i)
            QTest::newRow(qPrintable(CatalogoVentanas()[i].nombre)) << static_cast<int>(i);
    }
    void CadaVentanaEnSuPantalla() {
        QFETCH(int, fila);
        const VentanaCatalogo& v = CatalogoVentanas()[static_cast<size_t>(fila)];
        QStringList faltas;
        for (const Idioma idioma : kIdiomas) {
            EntornoVentana x(idioma);
            std::unique_ptr<QWidget> w = v.abrir(x);
            x.ventana = w.get();
            w->show();
            // The reduction window runs as soon as it is shown and closes
            // itself at the end, maybe before it is exposed: it must have
            // been measured while it ran.
            QVERIFY(QTest::qWaitForWindowExposed(w.get()) ||
                    (!w->isVisible() && !x.enMarcha.empty()));
            const QSize abierta = x.enMarcha.empty() ? w->size() : x.enMarcha.front().first;
            const QString lengua = CodigoIdioma(idioma) + u", "_s;
            auto medir = [&](const QString& estado) {
                // The sizes met while the window worked.
                for (const auto& [tamano, preferido] : x.enMarcha)
                    if (tamano != abierta)
                        faltas << lengua +
                                      u"running before %1: size %2"_s.arg(estado, Medida(tamano));
                x.enMarcha.clear();
                // Layout requests cascade from child to parent: let them all run.
                for (int i = 0; i < 4; ++i) QApplication::processEvents();
                if (w->isVisible()) faltas << Faltas(w.get(), w->size(), abierta, lengua + estado);
            };
            medir(u"opened"_s);
            for (const auto& [nombre, cambio] : v.cambios) {
                cambio(w.get(), x);
                medir(nombre);
            }
            Captura(w.get(), u"estable-"_s + v.nombre + u'-' + CodigoIdioma(idioma));
            x.plataforma.respuestas.clear();
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }
};

QTEST_MAIN(TestTamanosEstables)
#include "test_tamanos_estables.moc"
