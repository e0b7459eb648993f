// Window tests of the hit picker, the simple filter editors and the positions
// editor: what opening loads, when the settings are written, when the filter
// is switched on, and which closings are refused.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "filters/ventanas/frmAciertos.h"
#include "filters/ventanas/frmFiltroALTOSBAJOS.h"
#include "filters/ventanas/frmFiltroDECENAS.h"
#include "filters/ventanas/frmFiltroPARESIMPARES.h"
#include "filters/ventanas/frmFiltroPOSICIONES.h"
#include "filters/ventanas/frmFiltroSEGUIDOS.h"
#include "filters/ventanas/frmFiltroSUMAS.h"
#include "filters/ventanas/frmFiltroTERMINACIONES.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "widgets/RejillaNumeros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {
// Clicks `boton` of `w`, then in the picker it opens: checks the range
// shown, clicks the given labels and closes it with cmdVolver.
[[nodiscard]] bool ElegirEnSelector(QWidget* w, const QString& boton, QList<int> pulsar,
                                    int minimoEsperado = 0) {
    // EnModal gets the picker's objectName, a lambda that opens the picker with a click, and a
    // lambda that works on the picker once it is up. The bool it returns is nodiscard, so each
    // caller wraps it in QVERIFY.
    return EnModal(
        u"frmAciertos"_s, [&] { Pulsar(w, boton); },
        [pulsar, minimoEsperado](QWidget* selector) {
            auto* s = static_cast<frmAciertos*>(selector);
            // A failing QCOMPARE returns from this lambda only, so the clicks below that close the
            // picker are skipped.
            QCOMPARE(s->MinimoAcierto, minimoEsperado);
            // Every editor in this file expects the picker's range to end at 5. Only the start of
            // the range varies from caller to caller.
            QCOMPARE(s->MaximoAcierto, 5);
            // Each click toggles one count, so a label that is already selected gets cleared. For
            // example, with the table {1,0,1,0,0,0}, picking {2, 5} turns 2 off and 5 on.
            for (int v : pulsar) Pulsar(selector, NombreIndexado(u"lblAciertos"_s, v));
            Pulsar(selector, u"cmdVolver"_s);
        });
}

QLineEdit* Caja(QWidget* w, const QString& nombre) {
    return Control<QLineEdit>(w, nombre);
}
}  // namespace

// Each slot builds its own Estado and windows, so no setting carries over from one test to the
// next.
class TestEditoresSimples : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void SelectorMuestraElBufferDentroDelRango() {
        Estado e;
        // Index i of the buffer stands for count i. Here counts 0, 2 and 5 are set, but 0 lies
        // outside the range set below.
        e.AciertosSeleccionados = {1, 0, 1, 0, 0, 1};
        frmAciertos f(e);
        // The range is written after construction and before show(). The enabled and selected
        // checks below need the picker to apply the range by the time it is shown.
        f.MinimoAcierto = 1;
        f.MaximoAcierto = 5;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        prueba::Captura(&f, u"frmAciertos"_s);
        QCOMPARE(f.windowTitle(), u"ACIERTOS"_s);
        QVERIFY(!f.Etiqueta(0)->isEnabled());
        QVERIFY(!f.Seleccionada(0));  // out of range: never shown selected
        for (int v = 1; v <= 5; ++v) QVERIFY(f.Etiqueta(v)->isEnabled());
        // A selected label has a blue background with white text. An unselected one has a white
        // background with black text.
        QVERIFY(f.Seleccionada(2) && f.Seleccionada(5) && !f.Seleccionada(1));
        const QPalette p = f.Etiqueta(2)->palette();
        QCOMPARE(p.color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(p.color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(f.Etiqueta(1)->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(f.Etiqueta(1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(Control<QToolButton>(&f, u"imgTodos"_s)->toolTip(),
                 u"Selecciona todos los aciertos"_s);
    }

    void SelectorPulsarTodosYNingunoSoloTocanElRango() {
        Estado e;
        e.Idioma = Idioma::Ingles;
        // Index 0 is set but lies outside the range 1..5. The clicks below show that no button of
        // the picker changes it.
        e.AciertosSeleccionados = {1, 0, 0, 0, 0, 0};
        frmAciertos f(e);
        f.MinimoAcierto = 1;
        f.MaximoAcierto = 5;
        f.show();
        QCOMPARE(f.windowTitle(), u"SUCCESSES"_s);
        QCOMPARE(Control<QToolButton>(&f, u"imgNinguno"_s)->toolTip(), u"Ini all"_s);
        Pulsar(&f, u"lblAciertos(3)"_s);
        // The click on count 3 sets index 3 of the shared buffer straight away, without waiting
        // for the picker to close.
        QCOMPARE(e.AciertosSeleccionados, (Flags6{1, 0, 0, 1, 0, 0}));
        QVERIFY(f.Seleccionada(3));
        Pulsar(&f, u"lblAciertos(3)"_s);
        QCOMPARE(e.AciertosSeleccionados[3], 0);
        Pulsar(&f, u"lblAciertos(0)"_s);  // disabled: nothing happens
        QCOMPARE(e.AciertosSeleccionados[0], 1);
        // "None" clears only counts 1..5, so index 0 keeps its 1.
        Pulsar(&f, u"imgNinguno"_s);
        QCOMPARE(e.AciertosSeleccionados, (Flags6{1, 0, 0, 0, 0, 0}));
        Pulsar(&f, u"imgTodos"_s);
        QCOMPARE(e.AciertosSeleccionados, (Flags6{1, 1, 1, 1, 1, 1}));
        for (int v = 1; v <= 5; ++v) QVERIFY(f.Seleccionada(v));
        // Clearing index 0 by hand and then pressing "all" shows that "all" leaves out-of-range
        // entries as they were instead of forcing them to 1.
        e.AciertosSeleccionados[0] = 0;
        Pulsar(&f, u"imgTodos"_s);
        QCOMPARE(e.AciertosSeleccionados[0], 0);
    }

    void SelectorSoloSeCierraConVolver() {
        Estado e;
        // The range is left at its default here. Only the ways of closing the picker are checked.
        frmAciertos f(e);
        f.show();
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        // close() returns false because the picker refuses closings that do not come from
        // cmdVolver.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);  // presses cmdVolver
        QVERIFY(!f.isVisible());
        // The ampersand makes V the mnemonic key of the button.
        QCOMPARE(Control<QPushButton>(&f, u"cmdVolver"_s)->text(), u"&Volver"_s);
    }

    // By keyboard: the counts in range are in the Tab chain (a disabled one is
    // passed over), Space and Enter flip the one focused, Escape goes back.
    void SelectorPorTeclado() {
        Estado e;
        frmAciertos f(e);
        f.MinimoAcierto = 1;
        // With the range 1..4, label 0 is disabled, which keeps it out of the Tab chain.
        f.MaximoAcierto = 4;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Because label 0 is skipped, focus on activation lands on label 1.
        QCOMPARE(QApplication::focusWidget(), f.Etiqueta(1));  // the first in the chain
        QTest::keyClick(f.Etiqueta(1), Qt::Key_Space);
        QTest::keyClick(f.Etiqueta(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Etiqueta(2));
        QTest::keyClick(f.Etiqueta(2), Qt::Key_Return);
        // A fresh Estado starts with all zeros, so Space on count 1 and Enter on count 2 leave
        // exactly those two set.
        QCOMPARE(e.AciertosSeleccionados, (Flags6{0, 1, 1, 0, 0, 0}));
        QVERIFY(f.Seleccionada(2));
        QTest::keyClick(f.Etiqueta(2), Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void ElegirAciertosCopiaIdaYVueltaYActivaSinCambios() {
        Estado e;
        // If the stale all-ones buffer were kept instead of being reloaded from tabla, closing
        // with no click would copy all ones back.
        e.AciertosSeleccionados = {1, 1, 1, 1, 1, 1};  // stale buffer from an earlier pick
        Flags6 tabla{0, 0, 1, 0, 0, 0};
        QVERIFY(EnModal(
            u"frmAciertos"_s,
            [&] { ElegirAciertos(e, tabla, 0, 5, Filtro::ParesImpares, nullptr); },
            [](QWidget* w) { Pulsar(w, u"cmdVolver"_s); }));
        // Closing with no clicks leaves tabla as it was, so opening overwrote the stale buffer
        // with tabla.
        QCOMPARE(tabla, (Flags6{0, 0, 1, 0, 0, 0}));
        // Filtro::ParesImpares matches Activados[4]. The filter is switched on although nothing
        // changed.
        QCOMPARE(e.Activados[4], 1);
        QVERIFY(EnModal(
            u"frmAciertos"_s,
            [&] { ElegirAciertos(e, tabla, 0, 5, Filtro::ParesImpares, nullptr); },
            [](QWidget* w) {
                Pulsar(w, u"lblAciertos(2)"_s);
                Pulsar(w, u"lblAciertos(4)"_s);
                Pulsar(w, u"cmdVolver"_s);
            }));
        // The trace is {0,0,1,0,0,0}, then click 2 turns it off, then click 4 turns it on, giving
        // {0,0,0,0,1,0}.
        QCOMPARE(tabla, (Flags6{0, 0, 0, 0, 1, 0}));
    }

    // Every "M" row: the text shows the set on opening; picking writes it back,
    // rewrites the text and switches the filter on, even without a change.
    void FilasMEscribenYActivan_data() {
        // The editor codes are 0 for high/low, 1 for tens and 7 for endings. They pick the window
        // class in the test body.
        QTest::addColumn<int>("editor");
        // The fila suffix completes both the txtAciertos and cmdModificar names of the row.
        QTest::addColumn<QString>("fila");
        // This is the index into Activados that the row's editor must switch on.
        QTest::addColumn<int>("filtro");
        QTest::newRow("bajos") << 0 << u"0124"_s << 0;
        // Both the "bajos" and "altos" rows use editor 0 and filter 0. The fila text decides which
        // table the body binds.
        QTest::newRow("altos") << 0 << u"2550"_s << 0;
        QTest::newRow("decena 40-50") << 1 << u"4050"_s << 1;
        QTest::newRow("terminados en 7") << 7 << u"(7)"_s << 7;
    }
    void FilasMEscribenYActivan() {
        QFETCH(int, editor);
        QFETCH(QString, fila);
        QFETCH(int, filtro);
        Estado e;
        PlataformaGrabadora plataforma;
        // This is a reference, so the asserts below read the very table the editor writes.
        Flags6& tabla = editor == 0   ? (fila == u"0124"_s ? e.Filtros.Bajos : e.Filtros.Altos)
                        : editor == 1 ? e.Filtros.Decena4050
                                      : e.Filtros.TerminadosEn[7];
        // With counts 0 and 2 set, the box must show "0,2": the selected counts, ascending and
        // comma-separated.
        tabla = {1, 0, 1, 0, 0, 0};
        std::unique_ptr<DialogoFiltro> w;
        if (editor == 0) w = std::make_unique<frmFiltroALTOSBAJOS>(e);
        if (editor == 1) w = std::make_unique<frmFiltroDECENAS>(e);
        if (editor == 7) w = std::make_unique<frmFiltroTERMINACIONES>(e, plataforma);
        w->show();
        // Opening with a table that is already loaded does not switch the filter on. Only a pick
        // does.
        QCOMPARE(e.Activados[static_cast<size_t>(filtro)], 0);
        QLineEdit* texto = Caja(w.get(), u"txtAciertos"_s + fila);
        // Because the box is read-only, its text changes only through the picker.
        QVERIFY(texto->isReadOnly());
        QCOMPARE(texto->text(), u"0,2"_s);

        // An empty pick still switches the filter on and writes the unchanged table back.
        QVERIFY(ElegirEnSelector(w.get(), u"cmdModificar"_s + fila, {}));
        QCOMPARE(e.Activados[static_cast<size_t>(filtro)], 1);
        QCOMPARE(tabla, (Flags6{1, 0, 1, 0, 0, 0}));

        // Counts 2 and 5 are toggled: {1,0,1,0,0,0} becomes {1,0,0,0,0,1}, and the text is
        // rewritten as "0,5".
        QVERIFY(ElegirEnSelector(w.get(), u"cmdModificar"_s + fila, {2, 5}));
        QCOMPARE(tabla, (Flags6{1, 0, 0, 0, 0, 1}));
        QCOMPARE(texto->text(), u"0,5"_s);

        QVERIFY(ElegirEnSelector(w.get(), u"cmdModificar"_s + fila,
                                 {0, 5}));  // clearing every count: empty text, table not in use
        // Toggling 0 and 5 clears the last two counts, so the table becomes all zeros.
        QCOMPARE(tabla, Flags6{});
        QCOMPARE(texto->text(), QString());
    }

    void AltosBajosTextosEnLosDosIdiomas() {
        Estado e;
        frmFiltroALTOSBAJOS es(e);
        es.show();
        prueba::Captura(&es, u"frmFiltroALTOSBAJOS"_s);
        QCOMPARE(es.windowTitle(), u"BAJOS Y ALTOS"_s);
        QCOMPARE(Control<QLabel>(&es, u"lbl0124"_s)->text(), u"01 al 24 : "_s);
        QCOMPARE(Control<QPushButton>(&es, u"cmdModificar2550"_s)->text(), u"M"_s);
        e.Idioma = Idioma::Ingles;
        // This window is built but never shown. Its captions are already set by the constructor.
        frmFiltroALTOSBAJOS en(e);
        QCOMPARE(en.windowTitle(), u"LOW AND HIGH NUMBERS"_s);
        QCOMPARE(Control<QLabel>(&en, u"lbl2550"_s)->text(), u"25 to 50 : "_s);
        QCOMPARE(Control<QPushButton>(&en, u"cmdVolver"_s)->text(), u"&Back"_s);
        QVERIFY(en.close());  // nothing to validate: the title bar closes it
    }

    // Loading a figure flag at 1 counts as a click: the filter goes on. The
    // figures reach the settings only when the window closes, by either way.
    void FigurasCarganActivanYSeGuardanAlCerrar() {
        Estado e;
        // Flag 3 is loaded as checkbox chkFigura(2). Checkbox i stands for figure flag i+1, which
        // is also why chkFigura(6) reads "7.".
        e.Filtros.FigurasDecenas[3] = 1;
        frmFiltroDECENAS w(e);
        w.show();
        prueba::Captura(&w, u"frmFiltroDECENAS"_s);
        // Activados[1] is the tens filter. It is switched on by the load alone.
        QCOMPARE(e.Activados[1], 1);
        QVERIFY(Control<QCheckBox>(&w, u"chkFigura(2)"_s)->isChecked());
        QCOMPARE(Control<QCheckBox>(&w, u"chkFigura(6)"_s)->text(), u"7."_s);
        QCOMPARE(Control<QLabel>(&w, u"lblFigura(6)"_s)->text(), u"1-1-1-1-1"_s);
        QCOMPARE(Control<QLabel>(&w, u"lblTitDecenas"_s)->text(), u"DECENAS"_s);
        Pulsar(&w, u"chkFigura(0)"_s);
        Pulsar(&w, u"chkFigura(2)"_s);
        // Clicks on the checkboxes are not written yet. The settings still hold the loaded flags
        // until the window closes.
        QCOMPARE(e.Filtros.FigurasDecenas, (Figuras{0, 0, 0, 1, 0, 0, 0, 0}));
        QVERIFY(w.close());
        // chkFigura(0) ticked sets flag 1, and chkFigura(2) unticked clears flag 3. The result is
        // {0,1,0,0,0,0,0,0}.
        QCOMPARE(e.Filtros.FigurasDecenas, (Figuras{0, 1, 0, 0, 0, 0, 0, 0}));

        Estado limpio;
        frmFiltroSEGUIDOS s(limpio);  // all figures 0: opening changes nothing
        s.show();
        // Activados[5] is the runs filter.
        QCOMPARE(limpio.Activados[5], 0);
        Pulsar(&s, u"chkFigura(6)"_s);
        QCOMPARE(limpio.Activados[5], 1);
        Pulsar(&s, u"cmdVolver"_s);
        // Here the store happens through cmdVolver, where the tens window above used close().
        // chkFigura(6) lands in flag 7.
        QCOMPARE(limpio.Filtros.FigurasSeguidos[7], 1);
    }

    void ParesImparesCargaYEscribeAlMomento() {
        Estado e;  // after a reset every flag is 0: all six boxes differ from ticked
        frmFiltroPARESIMPARES w(e);
        w.show();
        prueba::Captura(&w, u"frmFiltroPARESIMPARES"_s);
        // Box i stands for ParesActivos[i]. Loading zeros into boxes that differ from ticked
        // counts as a click and switches filter 4 on.
        QCOMPARE(e.Activados[4], 1);
        QCOMPARE(e.Filtros.ParesActivos, Flags6{});
        QCOMPARE(Control<QCheckBox>(&w, u"chkParesImpares(0)"_s)->text(), u"  0            5"_s);
        QCOMPARE(Control<QLabel>(&w, u"lblImpares"_s)->text(), u"Impares"_s);
        Pulsar(&w, u"chkParesImpares(2)"_s);
        // The pairs window stores each click at once, without waiting for the window to close.
        QCOMPARE(e.Filtros.ParesActivos, (Flags6{0, 0, 1, 0, 0, 0}));

        Estado todos;
        todos.Filtros.ParesActivos = {1, 1, 1, 1, 1, 1};
        frmFiltroPARESIMPARES t(todos);
        // Every flag is already 1, so the boxes stay ticked. Just constructing the window leaves
        // the filter off, and the window is never shown.
        QCOMPARE(todos.Activados[4], 0);
        for (int i = 0; i <= 5; ++i)
            QVERIFY(Control<QCheckBox>(&t, NombreIndexado(u"chkParesImpares"_s, i))->isChecked());
    }

    // The runs window picks over 1..5: "0" disabled, "select all" sets 1..5
    // and leaves index 0 as it was.
    void SeguidosSelectorDeUnoACinco() {
        Estado e;
        // Index 0 is set, and the picker opened below keeps it as it was.
        e.Filtros.NumerosSeguidos = {1, 0, 0, 0, 0, 0};
        frmFiltroSEGUIDOS w(e);
        w.show();
        prueba::Captura(&w, u"frmFiltroSEGUIDOS"_s);
        QCOMPARE(Caja(&w, u"txtNumero"_s)->text(), u"0"_s);
        QVERIFY(EnModal(
            u"frmAciertos"_s, [&] { Pulsar(&w, u"cmdModificar"_s); },
            [](QWidget* s) {
                QVERIFY(!Control<QLabel>(s, u"lblAciertos(0)"_s)->isEnabled());
                Pulsar(s, u"imgNinguno"_s);
                Pulsar(s, u"imgTodos"_s);
                Pulsar(s, u"cmdVolver"_s);
            }));
        // "None" and then "all" sets counts 1..5. Index 0 keeps its 1, giving all six ones.
        QCOMPARE(e.Filtros.NumerosSeguidos, (Flags6{1, 1, 1, 1, 1, 1}));
        QCOMPARE(e.Activados[5], 1);
        QVERIFY(EnModal(
            u"frmAciertos"_s, [&] { Pulsar(&w, u"cmdModificar"_s); },
            [](QWidget* s) {
                Pulsar(s, u"imgNinguno"_s);
                Pulsar(s, u"cmdVolver"_s);
            }));
        // "None" clears 1..5 only, which returns the table to the value it was loaded with.
        QCOMPARE(e.Filtros.NumerosSeguidos, (Flags6{1, 0, 0, 0, 0, 0}));
        QCOMPARE(Caja(&w, u"txtNumero"_s)->text(), u"0"_s);
    }

    // Each key typed goes through the digits-only filter, and switches the
    // sums filter on even when it is refused.
    void SumasTeclasFiltradasYActivan() {
        Estado e;
        PlataformaGrabadora plataforma;
        frmFiltroSUMAS w(e, plataforma);
        int pitidos = 0;
        // The hook counts the keys the box refuses, so the test can see refusals without a real
        // beep.
        w.FijarPitido([&] { ++pitidos; });
        w.show();
        // Box (0) of the minimum column stands for SumaMinima[1]. Box i maps to index i+1.
        QLineEdit* caja = Caja(&w, u"txtSumaMinima(0)"_s);
        QCOMPARE(caja->text(), u"0"_s);  // after a reset, not the design texts
        QCOMPARE(Caja(&w, u"txtSumaMaxima(5)"_s)->text(), u"0"_s);
        QCOMPARE(e.Activados[6], 0);
        caja->setFocus();
        // A refused letter leaves the text unchanged, yet it still beeps once and switches filter
        // 6 on.
        QTest::keyClick(caja, Qt::Key_A);
        QCOMPARE(caja->text(), u"0"_s);
        QCOMPARE(pitidos, 1);
        QCOMPARE(e.Activados[6], 1);
        QTest::keyClick(caja, Qt::Key_Minus);
        QTest::keyClick(caja, Qt::Key_Return);  // Enter is refused too
        // The minus sign and Return add one beep each, giving three in all. Return also does not
        // close the window.
        QCOMPARE(pitidos, 3);
        QVERIFY(w.isVisible());
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, u"12345"_s);
        // The digits 4 and 5 go beyond the three-character limit. They are dropped without a beep,
        // so the count stays at 3.
        QCOMPARE(caja->text(), u"123"_s);  // at most 3 characters
        QCOMPARE(pitidos, 3);
        QCOMPARE(e.Filtros.SumaMinima[1], 0);  // nothing stored while open
    }

    void SumasValidanAlCerrarYGuardanTodo() {
        Estado e;
        PlataformaGrabadora plataforma;
        e.Filtros.SumaMinima[6] = 50;
        e.Filtros.SumaMaxima[6] = 60;
        frmFiltroSUMAS w(e, plataforma);
        w.show();
        prueba::Captura(&w, u"frmFiltroSUMAS"_s);
        // SumaMinima[6] appears in box (5), which confirms the shift by one between box and index.
        QCOMPARE(Caja(&w, u"txtSumaMinima(5)"_s)->text(), u"50"_s);
        Caja(&w, u"txtSumaMinima(1)"_s)->setText(u"0"_s);
        Caja(&w, u"txtSumaMaxima(1)"_s)->setText(u"100"_s);
        Caja(&w, u"txtSumaMinima(0)"_s)->setText(u"15"_s);
        Caja(&w, u"txtSumaMaxima(0)"_s)->setText(u"240"_s);
        // Row (1) has a minimum of 0 under a maximum of 100. The validation refuses this with
        // SumaMinimaBaja and keeps the window open.
        Pulsar(&w, u"cmdVolver"_s);
        QVERIFY(w.isVisible());
        // Textos lists the messages shown so far, in order. Only one has been shown at this point.
        QCOMPARE(plataforma.Textos(), QStringList{Mensaje(Msj::SumaMinimaBaja, Idioma::Espanol)});
        QCOMPARE(plataforma.mensajes.at(0).icono, Icono::Error);
        // The refused closing stores none of the boxes, including the valid row (0).
        QCOMPARE(e.Filtros.SumaMinima[1], 0);  // a failure stores nothing

        Caja(&w, u"txtSumaMaxima(1)"_s)->setText(u"0"_s);
        // Clearing the minimum of row (3), whose maximum is 0, brings up ValoresNulos instead of
        // treating the row as off.
        Caja(&w, u"txtSumaMinima(3)"_s)->clear();  // empty in an interval that would be off
        QVERIFY(!w.close());                       // the title bar runs the same validation
        QCOMPARE(plataforma.Textos().last(), Mensaje(Msj::ValoresNulos, Idioma::Espanol));

        Caja(&w, u"txtSumaMinima(3)"_s)->setText(u"0"_s);
        QVERIFY(w.close());
        // Index 0 has no box, so it stays 0. Row (0) went to index 1 and the loaded 50..60 pair
        // stayed at index 6.
        QCOMPARE(e.Filtros.SumaMinima, (std::array<int16_t, 7>{0, 15, 0, 0, 0, 0, 50}));
        QCOMPARE(e.Filtros.SumaMaxima, (std::array<int16_t, 7>{0, 240, 0, 0, 0, 0, 60}));
        // The successful closing adds no message to the two already shown.
        QCOMPARE(plataforma.mensajes.size(), 2);
    }

    // Values loaded from a file longer than what the boxes let the user type
    // are shown and kept whole: opening and closing never changes a setting.
    void ValoresCargadosLargosSeMuestranYGuardanEnteros() {
        Estado e;
        e.Filtros.SumaTerminacionesMinimo = 5;
        e.Filtros.SumaTerminacionesMaximo = 100;
        PlataformaGrabadora plataforma;
        frmFiltroTERMINACIONES t(e, plataforma);
        t.show();
        // The box takes at most two typed characters, as shown further down, yet the loaded 100 is
        // shown whole.
        QCOMPARE(Caja(&t, u"txtSumaTerminacionesMaximo"_s)->text(), u"100"_s);
        Pulsar(&t, u"cmdVolver"_s);
        QVERIFY(!t.isVisible());
        // The window closed, so 100 passed validation and was written back unchanged.
        QCOMPARE(e.Filtros.SumaTerminacionesMaximo, 100);

        e.Filtros.SumaMinima[1] = 15;
        e.Filtros.SumaMaxima[1] = 1000;  // out of range: refused, never cut to 100
        frmFiltroSUMAS s(e, plataforma);
        s.show();
        QCOMPARE(Caja(&s, u"txtSumaMaxima(0)"_s)->text(), u"1000"_s);
        Pulsar(&s, u"cmdVolver"_s);
        QVERIFY(s.isVisible());
        // This is the same refusal a typed value would get. The loaded 1000 is kept as it was.
        QCOMPARE(plataforma.Textos().last(), Mensaje(Msj::SumaMaximaAlta, e.Idioma));
        QCOMPARE(e.Filtros.SumaMaxima[1], 1000);
    }

    void TerminacionesValidanYGuardanFigurasYLimites() {
        Estado e;
        e.Idioma = Idioma::Ingles;
        PlataformaGrabadora plataforma;
        frmFiltroTERMINACIONES w(e, plataforma);
        int pitidos = 0;
        w.FijarPitido([&] { ++pitidos; });
        w.show();
        prueba::Captura(&w, u"frmFiltroTERMINACIONES-en"_s);
        QCOMPARE(w.windowTitle(), u"COMPLETIONS"_s);
        QCOMPARE(Control<QLabel>(&w, u"lblTitTerminados(3)"_s)->text(), u"Completions to 3 :"_s);
        QLineEdit* minimo = Caja(&w, u"txtSumaTerminacionesMinimo"_s);
        QLineEdit* maximo = Caja(&w, u"txtSumaTerminacionesMaximo"_s);
        // After a reset, the bounds of the ending sums are 0 and 45.
        QCOMPARE(minimo->text(), u"0"_s);
        QCOMPARE(maximo->text(), u"45"_s);
        QCOMPARE(maximo->toolTip(), u"Maximum value 45(09,19,29,39,49)"_s);

        maximo->setFocus();
        maximo->selectAll();
        // The text is selected, so typing replaces it. "1" is kept, "x" is refused with a beep,
        // "0" is kept, and "5" is dropped by the two-character limit without a beep.
        QTest::keyClicks(maximo, u"1x05"_s);
        QCOMPARE(maximo->text(), u"10"_s);  // 2 characters, letter refused
        QCOMPARE(pitidos, 1);
        QCOMPARE(e.Activados[7], 1);
        // A minimum of 20 over the maximum of 10 makes cmdVolver refuse to close, with
        // TerminacionesMaximaMenorQueMinima.
        minimo->setText(u"20"_s);
        // The ticked figure is still pending. The failed validation shows it is stored only
        // together with the bounds.
        Pulsar(&w, u"chkFigura(4)"_s);
        Pulsar(&w, u"cmdVolver"_s);
        QVERIFY(w.isVisible());
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::TerminacionesMaximaMenorQueMinima, Idioma::Ingles)});
        QCOMPARE(e.Filtros.FigurasTerminaciones, Figuras{});  // neither figures ...
        QCOMPARE(e.Filtros.SumaTerminacionesMaximo, 45);      // ... nor bounds stored

        minimo->clear();
        // An empty minimum is refused by the title bar too, with TerminacionesMinimaVacia.
        QVERIFY(!w.close());
        QCOMPARE(plataforma.Textos().last(),
                 Mensaje(Msj::TerminacionesMinimaVacia, Idioma::Ingles));

        minimo->setText(u"0"_s);
        // 99 is accepted, although it is above the 45 named in the tooltip.
        maximo->setText(u"99"_s);
        Pulsar(&w, u"cmdVolver"_s);
        QVERIFY(!w.isVisible());
        QCOMPARE(e.Filtros.SumaTerminacionesMinimo, 0);
        QCOMPARE(e.Filtros.SumaTerminacionesMaximo, 99);
        // chkFigura(4) stands for flag 5, the same shift by one as in the other figure windows.
        QCOMPARE(e.Filtros.FigurasTerminaciones[5], 1);
    }

    // Only the numbers marked on the main window are enabled; opening drops
    // the others from the settings; a click stores its grid at once and
    // switches the filter on; the clear image does not switch it on.
    void PosicionesRejillasYClics() {
        Estado e;
        std::bitset<kMaxNumeros> marcados;
        // Bit v-1 marks number v, so this marks 3, 8, 21, 34 and 50.
        for (int v : {3, 8, 21, 34, 50}) marcados.set(static_cast<size_t>(v - 1));
        // Posiciones[ball][number] takes ball 1..5 and the number itself as index, as [5][50]
        // shows.
        e.Filtros.Posiciones[1][3] = 1;
        e.Filtros.Posiciones[1][4] = 1;  // not marked: dropped on opening
        e.Filtros.Posiciones[5][50] = 1;
        frmFiltroPOSICIONES w(e, marcados);
        w.show();
        prueba::Captura(&w, u"frmFiltroPOSICIONES"_s);
        QCOMPARE(w.windowTitle(), u"POSICIONES"_s);
        QCOMPARE(Control<QLabel>(&w, u"lblTitBola(4)"_s)->text(), u"BOLA 5"_s);
        QCOMPARE(e.Filtros.Posiciones[1][4], 0);
        QCOMPARE(e.Filtros.Posiciones[1][3], 1);
        // Activados[9] is the positions filter. Dropping unmarked numbers on opening does not
        // switch it on.
        QCOMPARE(e.Activados[9], 0);
        for (int p = 1; p <= 5; ++p) {
            // Ball 1 uses the labels lblNumero(i), and balls 2..5 use lblNumero_G<ball>(i). In
            // both cases i is the number minus 1.
            const QString prefijo = p == 1 ? u"lblNumero"_s : u"lblNumero_G"_s + QString::number(p);
            for (int v = 1; v <= kMaxNumeros; ++v) {
                auto* etiqueta = Control<QLabel>(&w, NombreIndexado(prefijo, v - 1));
                QCOMPARE(etiqueta->text(), QString::number(v));
                QCOMPARE(etiqueta->isEnabled(), marcados.test(static_cast<size_t>(v - 1)));
            }
        }
        // Grid index 2 is number 3 of ball 1. It is marked and painted with the marked background
        // color.
        QVERIFY(w.Rejilla(1)->EstaMarcado(2));
        QCOMPARE(w.Rejilla(1)->ColorFondo(2), QColor(255, 255, 128));

        Pulsar(&w, u"lblNumero_G2(7)"_s);  // number 8 for ball 2
        QCOMPARE(e.Filtros.Posiciones[2][8], 1);
        QCOMPARE(e.Activados[9], 1);
        // Number 9 is not marked on the main window, so its label is disabled and the click stores
        // nothing.
        Pulsar(&w, u"lblNumero_G2(8)"_s);  // 9 is not marked: disabled
        QCOMPARE(e.Filtros.Posiciones[2][9], 0);
        // A second click on a set number clears it. Number 3 of ball 1 goes from 1 to 0.
        Pulsar(&w, u"lblNumero(2)"_s);
        QCOMPARE(e.Filtros.Posiciones[1][3], 0);

        // The flag is reset by hand so the next check can tell whether clearing switches it back
        // on.
        e.Activados[9] = 0;
        // Index 4 of the clear image clears ball 5, including the number 50 that was loaded.
        Pulsar(&w, u"imgININumeros(4)"_s);
        QCOMPARE(e.Filtros.Posiciones[5], FlagsNumeros{});
        QVERIFY(!w.Rejilla(5)->EstaMarcado(49));
        QCOMPARE(e.Activados[9], 0);
        QVERIFY(w.close());
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestEditoresSimples)
#include "test_editores_simples.moc"
