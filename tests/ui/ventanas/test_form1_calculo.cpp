// Main window: a whole calculation driven by clicks, through the reduction
// window, compared with the same calculation run without windows; stopping a
// run with cycles; the per-filter counts and the calculation that leaves
// nothing; the screenshots of the window after a calculation.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include "core/Combinatoria.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "engine/Reduccion.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/SistemasCompletos.h"
#include "ui/LogicaForm1.h"
#include "ui/ventanas/Form1.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Twelve numbers, six of them even (14, 18, 22, 36, 40, 44) and six odd. As five-number bets they
// give C(12,5) = 792 combinations, the 792 the tests in this file expect as the initial count.
const QList<int> kDoceNumeros{3, 7, 11, 14, 18, 22, 25, 31, 36, 40, 44, 49};

// The same calculation without any window: the reduction runs to its end.
class VistaDirecta : public VistaCalculo {
  public:
    // Replaces the window's reduction step with one that shows no dialog. Reducir gets the parsed
    // options and a SinParada observer, so the reduction runs to its end, and its return value
    // goes straight back to Calcular.
    int32_t EjecutarReduccion(Estado& e, OpcionesReduccionTexto& o) override {
        SinParada observador;
        return Reducir(e, LeerAjustesReduccion(o), observador);
    }
};

}  // namespace

class TestForm1Calculo : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    // The oracle: the window's selection and options, calculated headless.
    Estado SinVentanas(bool ciclos) {
        // A new state, recorder platform and random source on each call, so the oracle shares
        // nothing with the window's estado and plataforma.
        Estado e;
        PlataformaGrabadora p;
        VistaDirecta vista;
        Aleatorio a;
        EntradaCalculo entrada;
        // Numbers are stored from bit 0, so number n sets bit n-1: 3 sets bit 2 and 49 sets bit
        // 48.
        for (int n : kDoceNumeros) entrada.numeros.set(n - 1);
        // The stars are read back from the window rather than written out again, so the oracle
        // uses whatever stars the test marked.
        entrada.estrellas = Vista().MarcasDeEstrellas();
        // kGarantia4 is the type the window shows as "4 (n-1)"; the cycles test selects the combo
        // box by this same index.
        entrada.reduccion.tipo = kGarantia4;
        entrada.reduccion.ciclos = ciclos;
        // The returned state is compared with the window's: its ApuestasFinales and its
        // NumApuestasFinales.
        Calcular(e, entrada, p, vista, a);
        return e;
    }

  private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the window's settings and files stay
    // out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test gets a new main window, closed again in cleanup, so marks and state never carry
    // from one test to the next.
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void CalculoCompletoSinCiclos() {
        // Twelve numbers and stars 2 and 9: 792 bets times one star pair.
        Marcar(kDoceNumeros, {2, 9});
        Control<QComboBox>(ventana.get(), u"cboTipoReduccion"_s)->setCurrentText(u"4 (n-1)"_s);
        // Cycles start ticked. This click clears them, so the run takes the single pass that is
        // compared with SinVentanas(false).
        Clic(u"chkActivarCiclos"_s);
        QVERIFY(!Control<QCheckBox>(ventana.get(), u"chkActivarCiclos"_s)->isChecked());

        QString titulo, tipo, inicialesVentana;
        bool esperaVista = false, colorCambiado = false, sinCierre = false, cierreRechazado = true,
             entradasApagadas = false;
        // The waiting panel and the reduction window exist only while the calculation runs, so
        // every check on them sits in this hook. It runs during the click below and may run many
        // times; esperaVista and a non-empty titulo make each block run only once.
        plataforma.alCeder = [&] {
            if (W(u"picVentanaEspera"_s)->isVisible() && !esperaVista) {
                esperaVista = true;
                // entradasApagadas is true only if the File menu is disabled, and it stays true
                // only if every control ControlesCalculo names is disabled as well.
                entradasApagadas = !Control<QMenu>(ventana.get(), u"menuArchivo"_s)->isEnabled();
                for (const QString& n : ControlesCalculo())
                    entradasApagadas =
                        entradasApagadas &&
                        !Control<QObject>(ventana.get(), n)->property("enabled").toBool();
                QCOMPARE(TextoDe(u"lbltituloProgress"_s), u"Analizando ..."_s);
                QVERIFY(Control<QTimer>(ventana.get(), u"Timer1"_s)->isActive());
                // Timer1 gives the title a new random colour on its ticks.
                auto* etiquetaTitulo = Control<QLabel>(ventana.get(), u"lbltituloProgress"_s);
                const QColor antes = etiquetaTitulo->palette().color(QPalette::WindowText);
                // The title starts in this blue. The wait below then passes only when a Timer1
                // tick changes the colour within 2000 ms.
                QCOMPARE(antes, QColor(0, 0, 192));
                colorCambiado = QTest::qWaitFor(
                    [&] { return etiquetaTitulo->palette().color(QPalette::WindowText) != antes; },
                    2000);
                Captura(ventana.get(), u"form1-espera"_s);
            }
            QWidget* modal = QApplication::activeModalWidget();
            // Leaves unless the active modal is the reduction window and it has not been read yet.
            if (!modal || modal->objectName() != u"frmVentanaProceso"_s || !titulo.isEmpty())
                return;
            titulo = modal->windowTitle();
            tipo = Control<QLabel>(modal, u"lblTipo"_s)->text();
            inicialesVentana = Control<QLabel>(modal, u"lblApuestasVP"_s)->text();
            sinCierre = !(modal->windowFlags() & Qt::WindowCloseButtonHint);
            // Both close requests must be refused while the reduction runs, and the modal must
            // still be shown after them; close() returns false when the close is refused.
            cierreRechazado = !modal->close() && !ventana->close() && modal->isVisible();
            Captura(modal, u"ventana-proceso"_s);
        };
        Clic(u"lblCalcular"_s);

        // These flags show that the hook saw the panel and the reduction window. If the hook never
        // ran, they keep their false starting values, and titulo stays empty.
        QVERIFY(esperaVista);
        QVERIFY(colorCambiado);
        QVERIFY(entradasApagadas);
        QCOMPARE(titulo, u"Reduciendo..."_s);
        QCOMPARE(tipo, u"4 (n-1)"_s);
        // The reduction window starts from all 792 bets.
        QCOMPARE(inicialesVentana, u"792"_s);
        QVERIFY(sinCierre);
        QVERIFY(cierreRechazado);
        QVERIFY(QApplication::activeModalWidget() == nullptr);  // it closed by itself
        QVERIFY(plataforma.mensajes.isEmpty());

        const Estado oraculo = SinVentanas(false);
        const int32_t R = oraculo.NumApuestasFinales();
        // The reduction must remove some bets without cutting the system to a single bet. The
        // result is then compared with the headless run.
        QVERIFY(R > 1 && R < 792);
        QCOMPARE(estado.ApuestasFinales, oraculo.ApuestasFinales);
        const QLocale c(QLocale::C);
        QCOMPARE(TextoDe(u"txtApuestasIniciales"_s), u"792"_s);
        // No filter is ticked, so all 792 bets pass the filters.
        QCOMPARE(TextoDe(u"txtApuestasCondicionadas"_s), u"792"_s);
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), QString::number(R));
        // The tooltip is the price formatted in the C locale, the same call the test makes with R.
        QCOMPARE(W(u"txtApuestasReducidas"_s)->toolTip(), FormatoPrecio(R, c));
        // Stars 2 and 9 make one star pair, so the total below is R × 1.
        QCOMPARE(TextoDe(u"lblEstrellasReducidasAUX"_s), u"1"_s);
        QCOMPARE(TextoDe(u"txtTOTALReducidasAUX"_s), QString::number(R));
        QCOMPARE(W(u"txtTOTALReducidasAUX"_s)->toolTip(), FormatoPrecio(R, c));
        // 792 bets at 2.00 each give 1584.00.
        QCOMPARE(W(u"txtTOTALInicialesAUX"_s)->toolTip(), u"1584.00 Euros"_s);
        // After the run: inputs back, wait panel gone, the reduction's lists erased.
        QVERIFY(W(u"lblNumero(0)"_s)->isEnabled());
        QVERIFY(Control<QMenu>(ventana.get(), u"menuArchivo"_s)->isEnabled());
        QVERIFY(!W(u"picVentanaEspera"_s)->isVisible());
        QVERIFY(!Control<QTimer>(ventana.get(), u"Timer1"_s)->isActive());
        QVERIFY(!estado.Calculando);
        QVERIFY(!estado.BaseGuardada);
        QVERIFY(estado.OrdenApuestas.empty());

        // The hook is cleared so the screenshot and the language change below do not run the
        // checks again.
        plataforma.alCeder = {};
        Captura(ventana.get(), u"form1-calculo"_s);
        // Switching to English must leave the reduced count unchanged.
        Control<QAbstractButton>(ventana.get(), u"imgInglaterra"_s)->click();
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), QString::number(R));
        Captura(ventana.get(), u"form1-calculo-ingles"_s);
    }

    void ConCiclosElBotonDetieneYConservaElMejor() {
        Marcar(kDoceNumeros, {2, 9});
        // The combo box index equals kGarantia4. Cycles keep their ticked starting state, so this
        // run goes through cycles.
        Control<QComboBox>(ventana.get(), u"cboTipoReduccion"_s)->setCurrentIndex(kGarantia4);
        QString mejorVisto;
        int pulsaciones = 0;
        // Presses cmdDETENER the first time the best count shown differs from 792, which is as
        // soon as a result has been reported. pulsaciones keeps it to a single press.
        plataforma.alCeder = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != u"frmVentanaProceso"_s) return;
            const QString mejor = Control<QLabel>(modal, u"lblApuestasVP"_s)->text();
            if (mejor != u"792"_s && pulsaciones == 0) {
                mejorVisto = mejor;
                QVERIFY(Control<QLabel>(modal, u"lblApuestasVP"_s)
                            ->toolTip()
                            .startsWith(u"Obtenida en el ciclo: "_s));
                QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), mejor);  // written at once
                Control<QAbstractButton>(modal, u"cmdDETENER"_s)->click();
                ++pulsaciones;
            }
        };
        Control<QAbstractButton>(ventana.get(), u"imgCalcular"_s)->click();
        // Exactly one press, after which the reduction window has closed.
        QCOMPARE(pulsaciones, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The first cycle visits the candidates in order: the system of a run without cycles.
        const Estado oraculo = SinVentanas(false);
        // The box keeps the best count seen when the run stopped; the next lines tie that count to
        // the single-pass oracle.
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), mejorVisto);
        QCOMPARE(mejorVisto, QString::number(oraculo.NumApuestasFinales()));
        QCOMPARE(estado.ApuestasFinales, oraculo.ApuestasFinales);
        QVERIFY(!estado.Calculando);
    }

    void RecuentosPorFiltro() {
        // Stars 1 and 2 give one star pair, so the counts equal the bet counts.
        Marcar(kDoceNumeros, {1, 2});
        // Indices are counts of even numbers; counts 2 and 3 are allowed.
        estado.Filtros.ParesActivos[2] = 1;  // two or three even numbers
        estado.Filtros.ParesActivos[3] = 1;
        // Box 4 turns that filter on. With "5 (n)" and 100 %, every bet that passes the filters is
        // kept, so condicionadas and reducidas are equal.
        Clic(u"chkFiltros(4)"_s);
        Clic(u"lblCalcular"_s);  // "5 (n)", 100 %: no reduction window

        // Independent count: the combinations of the twelve with 2 or 3 even numbers.
        int quedan = 0;
        // Brute force over the 792 index quintuples. With six even numbers, 2 evens give
        // C(6,2)·C(6,3) = 15·20 = 300 bets and 3 evens another 20·15 = 300, so quedan is 600 and
        // the filter removes 792 − 600 = 192.
        for (int a = 0; a < 12; ++a)
            for (int b = a + 1; b < 12; ++b)
                for (int c = b + 1; c < 12; ++c)
                    for (int d = c + 1; d < 12; ++d)
                        for (int e = d + 1; e < 12; ++e) {
                            int pares = 0;
                            for (int i : {a, b, c, d, e}) pares += kDoceNumeros[i] % 2 == 0;
                            quedan += pares == 2 || pares == 3;
                        }
        QCOMPARE(TextoDe(u"txtApuestasIniciales"_s), u"792"_s);
        QCOMPARE(TextoDe(u"txtApuestasCondicionadas"_s), QString::number(quedan));
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), QString::number(quedan));
        QCOMPARE(TextoDe(u"lblNumeroELiminadas(4)"_s), QString::number(792 - quedan));
        // Filters that are not on show "-" instead of a count.
        for (int i : {0, 3, 5, 9})
            QCOMPARE(TextoDe(NombreIndexado(u"lblNumeroELiminadas"_s, i)), u"-"_s);
    }

    void NadaSobreviveALosFiltros() {
        Marcar(kDoceNumeros, {1, 2});
        // A first calculation with no filters leaves final bets to compare with after the failing
        // one.
        Clic(u"lblCalcular"_s);
        const auto finalesAntes = estado.ApuestasFinales;
        estado.Filtros.NumerosSeguidos[0] = 1;  // no bet has a longest run of 0
        // Filter 5 then removes all 792 bets.
        Clic(u"chkFiltros(5)"_s);
        Clic(u"chkFiltros(0)"_s);  // on, but imposing nothing
        Clic(u"lblCalcular"_s);
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::CeroApuestasTrasFiltrar, Idioma::Espanol)});
        QCOMPARE(plataforma.mensajes[0].icono, Icono::Error);
        QCOMPARE(TextoDe(u"txtApuestasIniciales"_s), u"792"_s);
        QCOMPARE(TextoDe(u"txtApuestasCondicionadas"_s), u"0"_s);
        QCOMPARE(TextoDe(u"lblNumeroELiminadas(5)"_s), u"792"_s);
        // Filter 0 is on but sets nothing, so it removes none and shows 0 rather than "-".
        QCOMPARE(TextoDe(u"lblNumeroELiminadas(0)"_s), u"0"_s);
        QCOMPARE(TextoDe(u"lblNumeroELiminadas(1)"_s), u"-"_s);
        // A calculation that leaves no bets keeps the previous final bets.
        QCOMPARE(estado.ApuestasFinales, finalesAntes);
        QVERIFY(!estado.Calculando);
        // The inputs are enabled again and the waiting panel is hidden.
        QVERIFY(W(u"lblNumero(0)"_s)->isEnabled());
        QVERIFY(!W(u"picVentanaEspera"_s)->isVisible());
    }

    void SeleccionIncompleta() {
        // Four numbers, one short of the five a bet needs.
        Marcar({1, 2, 3, 4}, {1, 2});
        const QString antes = TextoDe(u"txtApuestasReducidas"_s);
        // F5's menu action must refuse this with MinimoCincoNumeros.
        Control<QAction>(ventana.get(), u"menuCalcularCombinacion"_s)->trigger();
        // After this second marking, the next calculation is expected to fail on the stars, which
        // gives the second message in this order.
        Marcar({5}, {2});
        Clic(u"imgCalcular"_s);
        QCOMPARE(plataforma.Textos(),
                 (QStringList{Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol),
                              Mensaje(Msj::MinimoDosEstrellas, Idioma::Espanol)}));
        // Neither refusal changes the reduced count.
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), antes);
        QVERIFY(!estado.Calculando);
    }
};

QTEST_MAIN(TestForm1Calculo)
#include "test_form1_calculo.moc"
