// The guarantees window: its texts and titles in both languages, a
// calculation shown in the grid and the summary, the rows of a level, the
// stop button during a calculation, the reference sets, Msj::GarantiasNoCalculadas, closing
// only through cmdVolver; and its launch from the main window.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/tools/AyudaGarantias.h"
#include "tools/ventanas/frmGarantiasTOTAL.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// n selected numbers, the final bets 1..5 and 6..10, a conditioned system of
// three bets.
Estado Preparado(int n, Idioma idioma) {
    // With n = 12, the total system is every 5-number bet of the selection, C(12,5) = 792: the
    // count in the title and in the calculation. The two final bets give "Apuestas actuales : 2".
    Estado e = EstadoConNumeros(n);
    e.Idioma = idioma;
    e.ApuestasFinales = Finales({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    // Fifteen numbers read five at a time give the three conditioned bets 1-2-3-4-5, 1-2-3-4-6 and
    // 2-3-4-5-6. That is "(3 Apuestas)" in the title, and 3 cases once that system is calculated.
    e.ApuestasCondicionadas = {1, 2, 3, 4, 5, 1, 2, 3, 4, 6, 2, 3, 4, 5, 6};
    return e;
}

// Text colour from the widget's palette. The tests use it to tell the highlighted title (0, 0,
// 255) from a dimmed one (0, 0, 128).
QColor Color(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

}  // namespace

class TestGarantiasVentana : public QObject {
    Q_OBJECT

    PlataformaGrabadora plataforma;
    // Shared file-dialog helper handed to each window. Unlike plataforma, it is not reset between
    // test functions.
    DialogosFichero dialogos;

  private Q_SLOTS:
    // In test mode, QStandardPaths points at separate test locations, so settings and files
    // written by the windows stay out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // plataforma is a member shared by every test function, so it is replaced before each one.
    // Otherwise the messages, queued paths and edited files recorded by one test would carry into
    // the next.
    void init() { plataforma = PlataformaGrabadora{}; }

    // One row per language. The expected texts are listed in the same order as the QStringList
    // built in TextosYCalculo.
    void TextosYCalculo_data() {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("es") << Idioma::Espanol
                            << QStringList{
                                   u"Cálculo de Garantías y de Porcentajes sólo sobre Números"_s,
                                   u"Garantías sobre el SISTEMA TOTAL (792 Apuestas)"_s,
                                   u"Garantías sobre el SISTEMA CONDICIONADO (3 Apuestas)"_s,
                                   u"si 5 Aciertos"_s,
                                   u"Apuestas actuales : 2"_s,
                                   u"Detener el proceso"_s,
                                   u"&Calcular"_s};
        QTest::newRow("en") << Idioma::Ingles
                            << QStringList{
                                   u"Calculation of Guarantees and Percentages only Numbers"_s,
                                   u"Guarantees over TOTAL SYSTEM (792 Tickets)"_s,
                                   u"Guarantees over FILTER SYSTEM (3 Tickets)"_s,
                                   u"if 5 Successes"_s,
                                   u"Current tickets : 2"_s,
                                   u"Stop"_s,
                                   u"&Calculate"_s};
    }
    void TextosYCalculo() {
        QFETCH(Idioma, idioma);
        QFETCH(QStringList, esperados);
        const Estado e = Preparado(12, idioma);
        frmGarantiasTOTAL v(e, plataforma, dialogos, 3, false);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* nivel = Control<QComboBox>(&v, u"cboTipoGarantias"_s);
        QCOMPARE(
            (QStringList{v.windowTitle(), LeerTexto(&v, u"lbltitulo(0)"_s, Propiedad::Caption),
                         LeerTexto(&v, u"lbltitulo(2)"_s, Propiedad::Caption), nivel->currentText(),
                         LeerTexto(&v, u"lblTituloApuestas"_s, Propiedad::Caption),
                         LeerTexto(&v, u"cmdStop"_s, Propiedad::Tooltip),
                         LeerTexto(&v, u"cmdCalcularGarantias"_s, Propiedad::Caption)}),
            esperados);
        // Six guarantee levels are offered. Before any calculation, option 1 is disabled, the
        // total title is highlighted and the others dimmed, the grid is blank and the progress
        // panel is hidden.
        QCOMPARE(nivel->count(), 6);
        QVERIFY(!Control(&v, u"optTipoGarantias(1)"_s)->isEnabled());
        QCOMPARE(Color(Control(&v, u"lbltitulo(0)"_s)), QColor(0, 0, 255));
        QCOMPARE(Color(Control(&v, u"lbltitulo(1)"_s)), QColor(0, 0, 128));
        QVERIFY(LeerTexto(&v, u"lblApu6"_s, Propiedad::Caption).isEmpty());
        QVERIFY(!Control(&v, u"picVentanaGarantias"_s)->isVisible());

        // The click runs the whole calculation before returning, so the session's result and view
        // can be read straight after it.
        QTest::mouseClick(Control(&v, u"cmdCalcularGarantias"_s), Qt::LeftButton);
        const VistaGarantias& vista = v.Sesion().Vista();
        QCOMPARE(v.Sesion().Resultado().casos, 792);
        // The labels are checked against the session's view rather than fixed numbers: the sixth
        // bet count, the first percentage and cell [4][4]. Only the tooltip of lblde6_6 is a
        // literal, "1-1".
        QCOMPARE(LeerTexto(&v, u"lblApu6"_s, Propiedad::Caption), vista.apuestas[5]);
        QCOMPARE(LeerTexto(&v, u"lblPor0"_s, Propiedad::Caption), vista.porcentajes[0]);
        QCOMPARE(LeerTexto(&v, u"lblde6_6"_s, Propiedad::Tooltip), u"1-1"_s);
        QCOMPARE(LeerTexto(&v, u"lblde5_5"_s, Propiedad::Caption), vista.celdas[4][4]);
        // The view's summary uses CRLF line ends, while QPlainTextEdit returns LF. The expected
        // text is converted before comparing.
        QCOMPARE(Control<QPlainTextEdit>(&v, u"txtResumen"_s)->toPlainText(),
                 QString(vista.resumen).replace(u"\r\n"_s, u"\n"_s));
        QVERIFY(!Control(&v, u"picVentanaGarantias"_s)->isVisible());
        Captura(&v, u"frmGarantiasTOTAL-"_s + QString::fromUtf8(QTest::currentDataTag()));

        // Level 2: the rows b = 5, 4 and 3 go, the others end in the digit 2.
        nivel->setCurrentIndex(2);
        // Changing the level recalculates without any click, and the result drops from 792 to 66
        // cases.
        QCOMPARE(v.Sesion().Resultado().casos, 66);
        for (const QString& fila : {u"lblApu6"_s, u"lblPor5"_s, u"lblde4_1"_s})
            QVERIFY(!Control(&v, fila)->isVisible());
        QVERIFY(Control(&v, u"lblde3_3"_s)->isVisible());
        // At this level, percentages are checked only by their last digit, not by a full value.
        QVERIFY(LeerTexto(&v, u"lblPor3"_s, Propiedad::Caption).endsWith(u'2'));
        Captura(&v, u"frmGarantiasTOTAL-nivel2-"_s + QString::fromUtf8(QTest::currentDataTag()));
    }

    // Twenty numbers give C(20,5) = 15504 cases. That is long enough for the calculation to yield
    // to the platform, which is where the hook below acts.
    void DetenerDuranteElCalculo() {
        const Estado e = Preparado(20, Idioma::Espanol);
        frmGarantiasTOTAL v(e, plataforma, dialogos, 3, false);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // volver starts true, so the later !volver check passes only if the hook really saw
        // cmdVolver disabled. panel doubles as a guard, so the hook acts on the first yield only.
        bool panel = false, volver = true;
        QString resumen;
        // alCeder runs each time the calculation yields, inside the click below. It records the
        // running window's state, presses stop, reads the summary and then tries to close the
        // window.
        plataforma.alCeder = [&] {
            if (panel) return;
            panel = Control(&v, u"picVentanaGarantias"_s)->isVisible();
            volver = Control(&v, u"cmdVolver"_s)->isEnabled();
            QTest::mouseClick(Control(&v, u"cmdStop"_s), Qt::LeftButton);
            resumen = Control<QPlainTextEdit>(&v, u"txtResumen"_s)->toPlainText();
            v.close();  // refused while it runs
        };
        QTest::mouseClick(Control(&v, u"cmdCalcularGarantias"_s), Qt::LeftButton);
        // Checked after the click returns, because the hook cannot fail the test itself. The panel
        // was shown and cmdVolver was disabled mid-run, the summary holds the stop text, the close
        // was refused, the result is flagged detenido, and the window is idle again.
        QVERIFY(panel);
        QVERIFY(!volver);
        QCOMPARE(resumen, u"Proceso de cálculo de porcentajes/garantías detenido"_s);
        QVERIFY(v.isVisible());
        QVERIFY(v.Sesion().Resultado().detenido);
        QVERIFY(Control(&v, u"cmdVolver"_s)->isEnabled());
        QVERIFY(!Control(&v, u"picVentanaGarantias"_s)->isVisible());
    }

    // The first calculation uses the total system. Choosing option 2 then hides the level combo
    // and clears the grid, so both report and save give Msj::GarantiasNoCalculadas until the next
    // calculation.
    void SistemasMensaje61YCierre() {
        const Estado e = Preparado(7, Idioma::Ingles);
        frmGarantiasTOTAL v(e, plataforma, dialogos, 3, false);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTest::mouseClick(Control(&v, u"cmdCalcularGarantias"_s), Qt::LeftButton);
        Control<QRadioButton>(&v, u"optTipoGarantias(2)"_s)->click();
        QVERIFY(!Control(&v, u"cboTipoGarantias"_s)->isVisible());
        // The conditioned title now has the highlight colour and the total title the dimmed one,
        // the reverse of the opening state.
        QCOMPARE(Color(Control(&v, u"lbltitulo(2)"_s)), QColor(0, 0, 255));
        QCOMPARE(Color(Control(&v, u"lbltitulo(0)"_s)), QColor(0, 0, 128));
        QVERIFY(LeerTexto(&v, u"lblApu6"_s, Propiedad::Caption).isEmpty());

        QTest::mouseClick(Control(&v, u"cmdVerInformeTabulado"_s), Qt::LeftButton);
        QTest::mouseClick(Control(&v, u"cmdGuardar"_s), Qt::LeftButton);
        QCOMPARE(plataforma.Textos(),
                 (QStringList{Mensaje(Msj::GarantiasNoCalculadas, Idioma::Ingles),
                              Mensaje(Msj::GarantiasNoCalculadas, Idioma::Ingles)}));

        QTest::mouseClick(Control(&v, u"cmdCalcularGarantias"_s), Qt::LeftButton);
        // Recalculated on the conditioned system, there are 3 cases, one per conditioned bet. The
        // report now opens exactly one file in the editor.
        QCOMPARE(v.Sesion().Resultado().casos, 3);
        QTest::mouseClick(Control(&v, u"cmdVerInformeTabulado"_s), Qt::LeftButton);
        QCOMPARE(plataforma.editados.size(), 1);

        // close() leaves the window shown; only cmdVolver hides it.
        v.close();
        QVERIFY(v.isVisible());
        QTest::mouseClick(Control(&v, u"cmdVolver"_s), Qt::LeftButton);
        QVERIFY(!v.isVisible());
    }
};

// The launch from the main window: Msj::SinApuestasGeneradas without a final system, the
// window on the final system after a calculation.
class TestLanzarGarantias : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test function gets a fresh main window from ConVentanaPrincipal. QTest runs cleanup
    // after every test function, failed or not.
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void SinSistemaFinalYTrasCalcular() {
        // With no final system, the guarantees icon only shows Msj::SinApuestasGeneradas, with the
        // error icon.
        Clic(u"imgGarantias"_s);
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::SinApuestasGeneradas, Idioma::Espanol)});
        QCOMPARE(plataforma.mensajes[0].icono, Icono::Error);

        // Six numbers and two stars; calculating makes C(6,5) = 6 final bets, which is the 6 cases
        // the window must report.
        Marcar({1, 2, 3, 4, 5, 6}, {1, 2});
        Clic(u"lblCalcular"_s);
        int casos = -1;
        // EnModal triggers the menu action and runs the inspector while the window is modal. The
        // case count is copied out and compared afterwards, because a QCOMPARE inside the lambda
        // would only leave the lambda.
        QVERIFY(EnModal(
            u"frmGarantiasTOTAL"_s,
            [&] { Control<QAction>(ventana.get(), u"menuGarantiasYPremios"_s)->trigger(); },
            [&](QWidget* w) {
                auto* g = static_cast<frmGarantiasTOTAL*>(w);
                Pulsar(w, u"cmdCalcularGarantias"_s);
                casos = g->Sesion().Resultado().casos;
                Pulsar(w, u"cmdVolver"_s);
            }));
        QCOMPARE(casos, 6);
        // Still only the first message: opening, calculating and going back added none.
        QCOMPARE(plataforma.mensajes.size(), 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGarantiasVentana ventana;
    TestLanzarGarantias lanzar;
    // | does not short-circuit, so both objects run even if the first fails. The exit code is
    // non-zero when either run reports failures.
    return QTest::qExec(&ventana, argc, argv) | QTest::qExec(&lanzar, argc, argv);
}
#include "test_garantias_ventana.moc"
