// The optimizer's window: its captions in both languages, a run that ends by
// its move budget and replaces the final system (stars again) with a smaller
// one that still covers every candidate, saying so, and a run stopped with
// cmdDETENER while the user's close is refused.
#include <QCheckBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>

#include "core/PlataformaGrabadora.h"
#include "engine/Reduccion.h"
#include "engine/SeguimientoProceso.h"
#include "engine/ventanas/frmOptimizar.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/EstadosProceso.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tests/engine/CoberturaIndependiente.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

const EntradaOptimizar kEntrada{kGarantia4, MarcasEstrellas(0b11), kEstrellasTodosLosPares};

// The final system covers every candidate under "4 (n-1)" and every bet has stars 1 and 2.
void ComprobarFinales(const Estado& e) {
    std::vector<int32_t> sistema;
    QVERIFY(CandidatasDeFinales(e, sistema));
    QCOMPARE(CubiertasIndependiente(e, sistema, 4), e.NumApuestasCondicionadas());
    for (int32_t f = 0; f < e.NumApuestasFinales(); ++f) {
        QCOMPARE(int(e.ApuestasFinales[size_t(f) * 7 + 5]), 1);
        QCOMPARE(int(e.ApuestasFinales[size_t(f) * 7 + 6]), 2);
    }
}

// The window over a reduced state and a recording platform, on screen.
struct VentanaAbierta {
    explicit VentanaAbierta(Idioma idioma) : e(DoceReducidos(idioma)), v(e, p, kEntrada) {
        v.show();
    }
    Estado e;
    PlataformaGrabadora p;
    frmOptimizar v;
};

}  // namespace

class TestVentanaOptimizar : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void Textos_data() {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("es") << Idioma::Espanol
                            << QStringList{
                                   u"Optimizando..."_s, u"Apuestas :"_s, u"Probando con :"_s,
                                   u"Sin cubrir :"_s,   u"Segundos :"_s, u"Segundos de CPU"_s,
                                   u"Optimizar"_s,      u"Cancelar"_s,   u"Detener el proceso"_s};
        QTest::newRow("en") << Idioma::Ingles
                            << QStringList{u"Optimizing..."_s, u"Tickets :"_s, u"Trying :"_s,
                                           u"Uncovered :"_s,   u"Seconds :"_s, u"CPU seconds"_s,
                                           u"Optimize"_s,      u"Cancel"_s,    u"Stop"_s};
    }
    void Textos() {
        QFETCH(Idioma, idioma);
        QFETCH(QStringList, esperados);
        VentanaAbierta a(idioma);
        auto& [e, p, v] = a;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QStringList vistos{
            v.windowTitle(),
            LeerTexto(&v, u"lblTitApuestas"_s, Propiedad::Caption),
            LeerTexto(&v, u"lblTitProbando"_s, Propiedad::Caption),
            LeerTexto(&v, u"lblTitSinCubrir"_s, Propiedad::Caption),
            LeerTexto(&v, u"lblTitSegundos"_s, Propiedad::Caption),
            LeerTexto(&v, u"chkSegundosCPU"_s, Propiedad::Caption),
            LeerTexto(&v, u"cmdEmpezar"_s, Propiedad::Caption),
            LeerTexto(&v, u"cmdCancelar"_s, Propiedad::Caption),
            LeerTexto(&v, u"cmdDETENER"_s, Propiedad::Tooltip),
        };
        QCOMPARE(vistos, esperados);
        QCOMPARE(Control<QLineEdit>(&v, u"txtSegundos"_s)->text(), u"60"_s);
        QCOMPARE(LeerTexto(&v, u"lblTipo"_s, Propiedad::Caption), u"4 (n-1)"_s);
        QCOMPARE(LeerTexto(&v, u"lblApuestasVP"_s, Propiedad::Caption), u"42"_s);
        Captura(&v, idioma == Idioma::Espanol ? u"frmOptimizar-es"_s : u"frmOptimizar-en"_s);
        // Cancel before the run: nothing ran, nothing changed.
        Pulsar(&v, u"cmdCancelar"_s);
        QVERIFY(!v.isVisible());
        QVERIFY(!v.Resultado());
        QCOMPARE(e.NumApuestasFinales(), 42);
    }

    // A run ended by its move budget replaces the final system and says what
    // it achieved, in the window's language; the CPU-seconds box, ticked from
    // the keyboard, makes the run count CPU time.
    void RunSustituyeElSistemaYLoDice_data() { FilasIdiomas(); }
    void RunSustituyeElSistemaYLoDice() {
        QFETCH(Idioma, idioma);
        VentanaAbierta a(idioma);
        auto& [e, p, v] = a;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.FijarMovimientos(20000);
        auto* cpu = Control<QCheckBox>(&v, u"chkSegundosCPU"_s);
        QVERIFY(!cpu->isChecked());
        cpu->setFocus();
        QTest::keyClick(cpu, Qt::Key_Space);
        QVERIFY(cpu->isChecked());
        Pulsar(&v, u"cmdEmpezar"_s);
        QVERIFY(!v.isVisible());
        QVERIFY(v.Ajustes().segundosDeCPU);
        QCOMPARE(v.Ajustes().segundos, 60.0);
        QVERIFY(v.Resultado().has_value());
        const ResultadoOptimizacion& r = *v.Resultado();
        QVERIFY(r.Mejorado());
        QCOMPARE(e.NumApuestasFinales(), static_cast<int32_t>(r.apuestas.size()));
        ComprobarFinales(e);
        const QString aviso = AvisoOptimizacion(42, e.NumApuestasFinales(), r.segundos, idioma);
        QVERIFY(aviso.startsWith(idioma == Idioma::Espanol ? u"de 42 a "_s : u"from 42 to "_s));
        QCOMPARE(p.Textos(), QStringList{aviso});
    }

    void DetenerConCierreRechazado_data() { FilasIdiomas(); }
    void DetenerConCierreRechazado() {
        QFETCH(Idioma, idioma);
        VentanaAbierta a(idioma);
        auto& [e, p, v] = a;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* segundos = Control<QLineEdit>(&v, u"txtSegundos"_s);
        QTest::mouseClick(segundos, Qt::LeftButton);
        QTest::keyClick(segundos, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(segundos, u"600"_s);
        bool seguiaAbierta = false, botonesApagados = false, pulsado = false;
        // At the search's first yield the user tries to close, then stops it.
        p.alCeder = [&] {
            if (pulsado) return;
            pulsado = true;
            v.close();
            QTest::keyClick(&v, Qt::Key_Escape);
            seguiaAbierta = v.isVisible() && v.EnMarcha();
            botonesApagados = !Control(&v, u"cmdEmpezar"_s)->isEnabled() &&
                              !Control(&v, u"txtSegundos"_s)->isEnabled();
            Captura(&v, idioma == Idioma::Espanol ? u"frmOptimizar-marcha-es"_s
                                                  : u"frmOptimizar-marcha-en"_s);
            Pulsar(&v, u"cmdDETENER"_s);
        };
        Pulsar(&v, u"cmdEmpezar"_s);
        QVERIFY(pulsado);
        QCOMPARE(segundos->text(), u"600"_s);
        QVERIFY(seguiaAbierta);
        QVERIFY(botonesApagados);
        QVERIFY(!v.isVisible());
        QVERIFY(v.Resultado().has_value());
        ComprobarFinales(e);
        QCOMPARE(p.Textos().size(), 1);  // the notice, after a stop too
    }
};

QTEST_MAIN(TestVentanaOptimizar)
#include "core/Idioma.h"
#include "test_ventana_optimizar.moc"
