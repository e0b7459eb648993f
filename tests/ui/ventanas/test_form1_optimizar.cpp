// Main window: the "Optimizar" / "Optimize" button beside the reduced count,
// enabled only with a reduced system under a guarantee other than "5 (n)",
// and a run through its window that shrinks the reduced count; screenshots in
// both languages.
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>

#include "engine/SeguimientoProceso.h"
#include "engine/ventanas/frmOptimizar.h"
#include "tests/apoyo/AyudaVentanas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

class TestForm1Optimizar : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    // Twelve numbers, stars 1 and 2, "4 (n-1)" in one pass: 42 reduced bets.
    void CalcularDoce() {
        Marcar({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2});
        Control<QComboBox>(ventana.get(), u"cboTipoReduccion"_s)->setCurrentIndex(kGarantia4);
        Clic(u"chkActivarCiclos"_s);
        Clic(u"lblCalcular"_s);
    }

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void HabilitadoSoloConUnSistemaReducido() {
        QVERIFY(!W(u"cmdOptimizar"_s)->isEnabled());
        CalcularDoce();
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), u"42"_s);
        QVERIFY(W(u"cmdOptimizar"_s)->isEnabled());
        // Another guarantee clears the reduced count; "5 (n)" is never optimized.
        Control<QComboBox>(ventana.get(), u"cboTipoReduccion"_s)->setCurrentIndex(kGarantia5);
        QVERIFY(!W(u"cmdOptimizar"_s)->isEnabled());
    }

    void OptimizarEncogeLaCuenta_data() {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("boton");
        QTest::newRow("es") << Idioma::Espanol << u"Optimizar"_s;
        QTest::newRow("en") << Idioma::Ingles << u"Optimize"_s;
    }
    void OptimizarEncogeLaCuenta() {
        QFETCH(Idioma, idioma);
        QFETCH(QString, boton);
        if (idioma == Idioma::Ingles)
            Control<QAbstractButton>(ventana.get(), u"imgInglaterra"_s)->click();
        CalcularDoce();
        QCOMPARE(LeerTexto(ventana.get(), u"cmdOptimizar"_s, Propiedad::Caption), boton);
        bool abierta = false;
        double segundos = -1;
        QVERIFY(EnModal(
            u"frmOptimizar"_s, [&] { Clic(u"cmdOptimizar"_s); },
            [&](QWidget* w) {
                auto* optimizador = qobject_cast<frmOptimizar*>(w);
                abierta = optimizador != nullptr;
                if (!abierta) return;
                // Ended by a move budget, not by the clock.
                optimizador->FijarMovimientos(20000);
                Pulsar(w, u"cmdEmpezar"_s);
                if (optimizador->Resultado()) segundos = optimizador->Resultado()->segundos;
            }));
        QVERIFY(abierta);
        const int reducidas = TextoDe(u"txtApuestasReducidas"_s).toInt();
        QVERIFY(reducidas > 0 && reducidas < 42);
        // The window said what it achieved, and nothing else was shown.
        QCOMPARE(plataforma.Textos(),
                 QStringList{AvisoOptimizacion(42, reducidas, segundos, estado.Idioma)});
        QCOMPARE(estado.NumApuestasFinales(), reducidas);
        QCOMPARE(TextoDe(u"txtTOTALReducidasAUX"_s).toInt(), reducidas);
        Captura(ventana.get(),
                idioma == Idioma::Espanol ? u"form1-optimizado-es"_s : u"form1-optimizado-en"_s);
    }
};

QTEST_MAIN(TestForm1Optimizar)
#include "test_form1_optimizar.moc"
