// The 12-star game in the windows: the main window's star grid, "all", the
// multipliers and the menu entry; the checker scoring a winning star 12. With
// screenshots in both languages.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tools/ventanas/frmEscrutar.h"
#include "ui/ventanas/Form1.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

class TestJuegoDoceVentanas : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    QLabel* Estrella(int s) {
        return qobject_cast<QLabel*>(
            ventana->findChild<QWidget*>(NombreIndexado(u"lblEstrella"_s, s - 1)));
    }
    void ElegirIdioma(zorvandia::Idioma idioma) {
        Clic(idioma == Idioma::Espanol ? u"imgEspana"_s : u"imgInglaterra"_s);
    }

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() {
        if (ventana) CerrarVentana();
        FijarNumEstrellas(kEstrellasJuegoClasico);
        QSettings().remove(QString::fromUtf16(kClaveEstrellas));
    }

    void VentanaPrincipalConDoceEstrellas_data() { FilasIdiomas(); }
    void VentanaPrincipalConDoceEstrellas() {
        QFETCH(Idioma, idioma);
        FijarNumEstrellas(12);
        QVERIFY(AbrirVentana());
        ElegirIdioma(idioma);
        QVERIFY(Estrella(12) && Estrella(12)->isVisible());
        QVERIFY(!Estrella(13));
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboEstrellas"_s)->count(), 12);
        QVERIFY(Control<QAction>(ventana.get(), u"menuJuegoDoceEstrellas"_s)->isChecked());
        Clic(u"imgALLEstrellas"_s);
        QCOMPARE(Vista().MarcasDeEstrellas().count(), 12u);
        QCOMPARE(TextoDe(u"lblEstrellasInicialesAUX"_s), u"66"_s);
        // Consecutive pairs of all 12: six pairs (the 11-star game gives 5 for all 11).
        Control<QComboBox>(ventana.get(), u"cboTipoReduccionEstrellas"_s)->setCurrentIndex(1);
        QCOMPARE(TextoDe(u"lblEstrellasInicialesAUX"_s), u"6"_s);
        Captura(ventana.get(), idioma == Idioma::Espanol ? u"form1-doce-estrellas-es"_s
                                                         : u"form1-doce-estrellas-en"_s);
    }

    void ElMenuGuardaElJuegoParaElProximoArranque() {
        QVERIFY(AbrirVentana());
        QVERIFY(!Estrella(12));
        QAction* menu = Control<QAction>(ventana.get(), u"menuJuegoDoceEstrellas"_s);
        QVERIFY(!menu->isChecked());
        Clic(u"imgInglaterra"_s);
        QCOMPARE(menu->text(), u"12-star game"_s);
        menu->trigger();
        QCOMPARE(EstrellasGuardadas(), 12);
        QCOMPARE(NumEstrellas(), kEstrellasJuegoClasico);  // this run keeps its game
        QCOMPARE(plataforma.mensajes.size(), 1);
        QCOMPARE(plataforma.mensajes[0].texto,
                 u"The 12-star game is played from the program's next start."_s);
        menu->trigger();
        QCOMPARE(EstrellasGuardadas(), kEstrellasJuegoClasico);
    }

    void EscrutadorConEstrellaDoce_data() { FilasIdiomas(); }
    void EscrutadorConEstrellaDoce() {
        QFETCH(Idioma, idioma);
        const JuegoDeEstrellas juego(12);
        Estado e;
        e.Idioma = idioma;
        e.ApuestasFinales = {1, 2, 3, 4, 5, 11, 12, 1, 2, 3, 4, 5, 1, 12, 1, 2, 3, 4, 5, 1, 2};
        e.CombinacionGanadora = {1, 2, 3, 4, 5, 11, 12};
        PlataformaGrabadora p;
        DialogosFichero dialogos;
        frmEscrutar f(e, p, dialogos, 3, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.findChild<QWidget*>(u"lblEstrella(11)"_s));
        const QString premios = Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText();
        QVERIFY2(premios.contains(u"De 5 + 2 :  1"_s), qPrintable(premios));
        QVERIFY2(premios.contains(u"De 5 + 1 :  1"_s), qPrintable(premios));
        QVERIFY2(premios.contains(u"De 5 + 0 :  1"_s), qPrintable(premios));
        Captura(&f, idioma == Idioma::Espanol ? u"frmEscrutar-doce-estrellas-es"_s
                                              : u"frmEscrutar-doce-estrellas-en"_s);
    }
};

QTEST_MAIN(TestJuegoDoceVentanas)
#include "test_juego_doce_ventanas.moc"
