// Window tests of the hit picker, the simple filter editors and the positions
// editor: what opening loads, when the settings are written, when the filter
// is switched on, and which closings are refused.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "AyudaModal.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "filters/frmAciertos.h"

using namespace zorvandia;
using namespace zorvandia::pruebas;
using namespace Qt::StringLiterals;

// Each private slot is run as one test case by QTEST_MAIN, in order of declaration, each on its
// own local Estado so no state carries over between them.
class TestEditoresSimples : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Only labels inside MinimoAcierto..MaximoAcierto are enabled, so index 0 stays disabled and
    // is not drawn selected even though its buffer flag is 1; a selected label is white on blue,
    // an unselected one black on white.
    void SelectorMuestraElBufferDentroDelRango() {
        Estado e;
        e.AciertosSeleccionados = {1, 0, 1, 0, 0, 1};
        frmAciertos f(e);
        f.MinimoAcierto = 1;
        f.MaximoAcierto = 5;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), u"ACIERTOS"_s);
        QVERIFY(!f.Etiqueta(0)->isEnabled());
        QVERIFY(!f.Seleccionada(0));  // out of range: never shown selected
        for (int v = 1; v <= 5; ++v) QVERIFY(f.Etiqueta(v)->isEnabled());
        QVERIFY(f.Seleccionada(2) && f.Seleccionada(5) && !f.Seleccionada(1));
        const QPalette p = f.Etiqueta(2)->palette();
        QCOMPARE(p.color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(p.color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(f.Etiqueta(1)->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(f.Etiqueta(1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(Hijo<QToolButton>(&f, u"imgTodos"_s)->toolTip(),
                 u"Selecciona todos los aciertos"_s);
    }

    // With Idioma set to kIngles the title and tool tips switch language; each click on a label
    // toggles its entry of e.AciertosSeleccionados directly, while imgNinguno and imgTodos write
    // only indices 1..5, so index 0 keeps whatever it held.
    void SelectorPulsarTodosYNingunoSoloTocanElRango() {
        Estado e;
        e.Idioma = kIngles;
        e.AciertosSeleccionados = {1, 0, 0, 0, 0, 0};
        frmAciertos f(e);
        f.MinimoAcierto = 1;
        f.MaximoAcierto = 5;
        f.show();
        QCOMPARE(f.windowTitle(), u"SUCCESSES"_s);
        QCOMPARE(Hijo<QToolButton>(&f, u"imgNinguno"_s)->toolTip(), u"Ini all"_s);
        // The first click sets index 3, giving {1, 0, 0, 1, 0, 0}; the second click clears it
        // again.
        Pulsar(&f, u"lblAciertos(3)"_s);
        QCOMPARE(e.AciertosSeleccionados, (Flags6{1, 0, 0, 1, 0, 0}));
        QVERIFY(f.Seleccionada(3));
        Pulsar(&f, u"lblAciertos(3)"_s);
        QCOMPARE(e.AciertosSeleccionados[3], 0);
        Pulsar(&f, u"lblAciertos(0)"_s);  // disabled: nothing happens
        QCOMPARE(e.AciertosSeleccionados[0], 1);
        Pulsar(&f, u"imgNinguno"_s);
        QCOMPARE(e.AciertosSeleccionados, (Flags6{1, 0, 0, 0, 0, 0}));
        Pulsar(&f, u"imgTodos"_s);
        QCOMPARE(e.AciertosSeleccionados, (Flags6{1, 1, 1, 1, 1, 1}));
        for (int v = 1; v <= 5; ++v) QVERIFY(f.Seleccionada(v));
        // Clearing index 0 by hand shows that imgTodos leaves it at 0: only the enabled range is
        // set.
        e.AciertosSeleccionados[0] = 0;
        Pulsar(&f, u"imgTodos"_s);
        QCOMPARE(e.AciertosSeleccionados[0], 0);
    }

    // The window has no close button, close() returns false and Escape is ignored, so cmdVolver is
    // the only way out; its text carries an ampersand accelerator.
    void SelectorSoloSeCierraConVolver() {
        Estado e;
        frmAciertos f(e);
        f.show();
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!f.close());
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        Pulsar(&f, u"cmdVolver"_s);
        QVERIFY(!f.isVisible());
        QCOMPARE(Hijo<QPushButton>(&f, u"cmdVolver"_s)->text(), u"&Volver"_s);
    }

    // The callback is set up before ElegirAciertos because that call opens the modal picker and
    // only goes on once it closes; the table is copied into the stale buffer, so closing without a
    // click returns {0, 0, 1, 0, 0, 0} unchanged and still sets Activados[4]. In the second round,
    // toggling 2 off and 4 on gives {0, 0, 0, 0, 1, 0}.
    void ElegirAciertosCopiaIdaYVueltaYActivaSinCambios() {
        Estado e;
        e.AciertosSeleccionados = {1, 1, 1, 1, 1, 1};  // stale buffer from an earlier pick
        Flags6 tabla{0, 0, 1, 0, 0, 0};
        EnModal(u"frmAciertos"_s, [](QWidget* w) { Pulsar(w, u"cmdVolver"_s); });
        ElegirAciertos(e, tabla, 0, 5, 4, nullptr);
        QCOMPARE(tabla, (Flags6{0, 0, 1, 0, 0, 0}));
        QCOMPARE(e.Activados[4], 1);
        EnModal(u"frmAciertos"_s, [](QWidget* w) {
            Pulsar(w, u"lblAciertos(2)"_s);
            Pulsar(w, u"lblAciertos(4)"_s);
            Pulsar(w, u"cmdVolver"_s);
        });
        ElegirAciertos(e, tabla, 0, 5, 4, nullptr);
        QCOMPARE(tabla, (Flags6{0, 0, 0, 0, 1, 0}));
    }
};

QTEST_MAIN(TestEditoresSimples)
#include "test_editores_simples.moc"
