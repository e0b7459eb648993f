// The reduction window: its captions in both languages, the correction of the
// option texts before the run, the best systems written back, stopping while
// the weights are computed, closing refused while running, the lists it
// erases, and the progress bar's proportion.
#include <QStandardPaths>
#include <QVBoxLayout>

#include "core/PlataformaGrabadora.h"
#include "engine/ventanas/frmVentanaProceso.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/EstadosProceso.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "widgets/BarraProgreso.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

struct Textos {
    QString titulo, tipo, apuestas, precio, ciclo, detener, precioInicial;
};

}  // namespace

// Each test builds a frmVentanaProceso over an Estado and a PlataformaGrabadora. The platform's
// alCeder callback runs while the window's run is in progress (EnMarcha is true inside it), so
// that is where a test reads labels or presses controls. After exec returns, the test checks the
// labels, Resultado and the Estado.
class TestVentanaProceso : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QStandardPaths is switched to its test locations before any window is built, so whatever the
    // windows write stays out of the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Seven expected strings per language, in the order the slot collects them: title, four
    // captions, the stop tooltip and the price label. The price text is the same in both
    // languages.
    void TextosCorreccionYMejores_data() {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("es") << Idioma::Espanol
                            << QStringList{u"Reduciendo..."_s,  u"Tipo :"_s,
                                           u"Apuestas :"_s,     u"Precio :"_s,
                                           u"Ciclo actual :"_s, u"Detener el proceso"_s,
                                           u"1584 Euros"_s};
        QTest::newRow("en") << Idioma::Ingles
                            << QStringList{u"Covering..."_s, u"Type :"_s,          u"Tickets :"_s,
                                           u"Price :"_s,     u"Current cycle :"_s, u"Stop"_s,
                                           u"1584 Euros"_s};
    }
    void TextosCorreccionYMejores() {
        QFETCH(Idioma, idioma);
        QFETCH(QStringList, esperados);
        Estado estado = AntesDeReducir(12, idioma);
        PlataformaGrabadora plataforma;
        // A percentage of 150 and an empty column count are out of range. The window must correct
        // them to "100" and "1" before the run starts.
        OpcionesReduccionTexto opciones;
        opciones.tipo = kGarantia4;
        opciones.porcentaje = u"150"_s;
        opciones.nColumnas = QString();
        opciones.ciclos = false;
        QStringList corregidas;
        QList<int32_t> mejores;
        EnlaceVentanaProceso enlace;
        // The ordering is checked here: the corrections are reported before any smaller system is.
        enlace.opcionesCorregidas = [&](const OpcionesReduccionTexto& o) {
            corregidas << o.porcentaje << o.nColumnas;
            QVERIFY(mejores.isEmpty());  // before the run
        };
        // Every size reported is recorded; the last one must equal the final Resultado.
        enlace.mejorEncontrado = [&](int32_t n) { mejores << n; };
        frmVentanaProceso ventana(estado, plataforma, opciones, enlace);
        QStringList vistos;
        plataforma.alCeder = [&] {
            // Only the first yield is read; later yields return at once because vistos is no
            // longer empty.
            if (!vistos.isEmpty()) return;
            vistos << ventana.windowTitle();
            for (const QString& n :
                 {u"lblTitTipo"_s, u"lblTitApuestas"_s, u"lblTitPrecio"_s, u"lblTitCicloActual"_s})
                vistos << Control<QLabel>(&ventana, n)->text();
            vistos << Control(&ventana, u"cmdDETENER"_s)->toolTip();
            vistos << Control<QLabel>(&ventana, u"lblPrecioVP"_s)->text();
            QCOMPARE(Control<QLabel>(&ventana, u"lblTipo"_s)->text(), u"4 (n-1)"_s);
            QVERIFY(ventana.EnMarcha());
        };
        // A run left to finish returns Accepted from exec.
        QCOMPARE(ventana.exec(), int(QDialog::Accepted));
        QCOMPARE(vistos, esperados);
        QCOMPARE(corregidas, (QStringList{u"100"_s, u"1"_s}));
        // The correction is also written back into the caller's own options object, not only
        // reported through the link.
        QCOMPARE(opciones.porcentaje, u"100"_s);
        QVERIFY(ventana.Resultado() > 0);
        QVERIFY(!mejores.isEmpty());
        QCOMPARE(mejores.last(), ventana.Resultado());
        // The best system is written back into the Estado. Its size drives the labels, and the
        // price is 2 per bet: for example, 40 bets show "80 Euros".
        QCOMPARE(estado.NumApuestasFinales(), ventana.Resultado());
        QCOMPARE(Control<QLabel>(&ventana, u"lblApuestasVP"_s)->text(),
                 QString::number(ventana.Resultado()));
        QCOMPARE(Control<QLabel>(&ventana, u"lblPrecioVP"_s)->text(),
                 QString::number(2 * ventana.Resultado()) + u" Euros"_s);
        // The progress bar is back at 0 once the run is over.
        QCOMPARE(Control<BarraProgreso>(&ventana, u"picFondoProgressBar"_s)->Porcentaje(), 0);
        // After the run, OrdenApuestas is erased and ApuestasCondicionadas is kept.
        QVERIFY(estado.OrdenApuestas.empty());
        QVERIFY(!estado.ApuestasCondicionadas.empty());
    }

    // A click on the stop image, Escape, and Space or Enter on the stop image
    // (where the keyboard is during a run) stop the run alike; the title-bar
    // close is refused.
    void DetenerMientrasSeCalculanLosPesos_data() {
        // Keys travel as ints and are cast back to Qt::Key before they are sent.
        QTest::addColumn<int>("tecla");  // 0: the click
        QTest::newRow("cmdDETENER") << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void DetenerMientrasSeCalculanLosPesos() {
        QFETCH(int, tecla);
        Estado estado = AntesDeReducir(14, Idioma::Espanol);
        estado.SistemaCompleto = false;  // the weights are counted one candidate at a time
        // Seven bytes of an earlier final system; a stop during the weights must leave them as
        // they are.
        const std::vector<uint8_t> anteriores{1, 2, 3, 4, 5, 6, 7};
        estado.ApuestasFinales = anteriores;
        PlataformaGrabadora plataforma;
        OpcionesReduccionTexto opciones;
        opciones.tipo = kGarantia4;
        int mejores = 0;
        EnlaceVentanaProceso enlace;
        enlace.mejorEncontrado = [&](int32_t) { ++mejores; };
        frmVentanaProceso ventana(estado, plataforma, opciones, enlace);
        bool rechazado = false, pulsado = false;
        plataforma.alCeder = [&] {
            // Acts once, and only while lblCiclos reads "Analizando ...", so the stop lands during
            // the weights phase and not during a cycle.
            if (pulsado || Control<QLabel>(&ventana, u"lblCiclos"_s)->text() != u"Analizando ..."_s)
                return;
            // close() returns false when the close is refused. The window must also stay visible
            // and still running.
            rechazado = !ventana.close() && ventana.isVisible() && ventana.EnMarcha();
            if (tecla == 0)
                Control<QAbstractButton>(&ventana, u"cmdDETENER"_s)->click();
            else
                QTest::keyClick(ventana.focusWidget(), static_cast<Qt::Key>(tecla));
            // Set after the stop, so later yields in the same run do nothing.
            pulsado = true;
        };
        ventana.exec();
        QVERIFY(pulsado);
        QVERIFY(rechazado);
        // Stopped before any cycle: no result, no best reported, the cycle label reset to "0" and
        // the earlier final system untouched.
        QCOMPARE(ventana.Resultado(), 0);
        QCOMPARE(mejores, 0);
        QCOMPARE(Control<QLabel>(&ventana, u"lblCiclos"_s)->text(), u"0"_s);
        QCOMPARE(estado.ApuestasFinales, anteriores);
        QVERIFY(!ventana.EnMarcha());
        QVERIFY(ventana.close());  // once stopped, closing is allowed
    }

    // With cycles the window shows the time since the run began (its clock is
    // the test's) and the cycles completed since the last smaller system.
    void TiempoYCiclosSinMejora_data() { FilasIdiomas(); }
    void TiempoYCiclosSinMejora() {
        QFETCH(Idioma, idioma);
        Estado estado = AntesDeReducir(10, idioma);
        PlataformaGrabadora plataforma;
        OpcionesReduccionTexto opciones;
        opciones.tipo = kGarantia4;
        opciones.ciclos = true;
        frmVentanaProceso ventana(estado, plataforma, opciones, {});
        double ahora = 1000;
        // The window's clock is the test's, starting at 1000. Every yield adds 0.25 s, so four
        // yields make one shown second.
        ventana.FijarReloj([&ahora] { return ahora; });
        plataforma.alCeder = [&] {
            ahora += 0.25;
            // The stop is requested once the cycle label reads 6. The run may finish more cycles
            // before it ends, hence the check for at least 6 below.
            if (Control<QLabel>(&ventana, u"lblCiclos"_s)->text() == u"6"_s)
                Control<QAbstractButton>(&ventana, u"cmdDETENER"_s)->click();
        };
        ventana.exec();
        QCOMPARE(Control<QLabel>(&ventana, u"lblTitTiempo"_s)->text(),
                 idioma == Idioma::Espanol ? u"Tiempo :"_s : u"Time :"_s);
        QCOMPARE(Control<QLabel>(&ventana, u"lblTitSinMejora"_s)->text(),
                 idioma == Idioma::Espanol ? u"Ciclos sin mejora :"_s : u"Cycles without gain :"_s);
        const QString tiempo = Control<QLabel>(&ventana, u"lblTiempo"_s)->text();
        // The label must read "N s" with N above 0, so at least four yields must have happened.
        QVERIFY2(tiempo.endsWith(u" s"_s) && tiempo.chopped(2).toInt() > 0, qPrintable(tiempo));
        // Shown seconds cannot exceed the injected elapsed time: 30 yields bring the clock to
        // 1007.5, which allows at most 7.
        QVERIFY(tiempo.chopped(2).toInt() <= static_cast<int>(ahora - 1000));
        // The cycle of the best system is in the tooltip of its size.
        const QString mejor = Control<QLabel>(&ventana, u"lblApuestasVP"_s)->toolTip();
        // The tooltip's last space-separated word is the cycle in which the best system was found.
        const int cicloMejor = mejor.section(u' ', -1).toInt();
        QVERIFY2(cicloMejor >= 1, qPrintable(mejor));
        const int ciclos = Control<QLabel>(&ventana, u"lblCiclos"_s)->text().toInt();
        QVERIFY(ciclos >= 6);
        // Cycles without gain are the completed cycles minus the best's cycle, clamped at 0: 7
        // cycles with the best found in 4 give "3".
        QCOMPARE(Control<QLabel>(&ventana, u"lblSinMejora"_s)->text(),
                 QString::number(std::max(0, ciclos - cicloMejor)));
        Captura(&ventana,
                idioma == Idioma::Espanol ? u"frmVentanaProceso-es"_s : u"frmVentanaProceso-en"_s);
    }

    void LaBarraOcupaSuPorcentaje() {
        QWidget marco;
        auto* capa = new QVBoxLayout(&marco);
        auto* barra = new BarraProgreso(&marco);
        capa->addWidget(barra);
        // The bar's width is read from its contents rectangle only after the frame is exposed,
        // because the layout margins reduce it below 402.
        marco.resize(402, 40);
        marco.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marco));
        const int ancho = barra->contentsRect().width();
        // 150 is over the top: the fill must stop at full width, and Porcentaje must read back
        // 100.
        for (int p : {0, 25, 50, 100, 150}) {
            barra->FijarPorcentaje(p);
            // The layout is activated so the fill's geometry reflects the new percentage before
            // its width is read.
            barra->layout()->activate();
            // Expected fill width, for example 25% of 380 pixels gives 95.
            const int esperado = ancho * std::min(p, 100) / 100;
            // A hidden fill counts as width 0, which is what 0% expects.
            const int real = barra->Relleno()->isVisible() ? barra->Relleno()->width() : 0;
            // Up to two pixels of rounding difference are allowed between the fill and the
            // proportion.
            QVERIFY2(std::abs(real - esperado) <= 2,
                     qPrintable(u"%1 %: %2 of %3"_s.arg(p).arg(real).arg(ancho)));
        }
        QCOMPARE(barra->Porcentaje(), 100);
    }
};

// QTEST_MAIN creates the application and runs every private slot, feeding each *_data function's
// rows to the slot of the same name.
QTEST_MAIN(TestVentanaProceso)
#include "core/Idioma.h"
#include "test_ventana_proceso.moc"
