// The 12-star game in the windows: the main window's star grid, "all", the
// multipliers and the menu entry; the checker scoring a winning star 12; the
// analysis counting it, the generator drawing it and the algebra and own
// systems windows offering it. With screenshots in both languages.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/ventanas/Form1.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Checks the 12-star game in each window. The tests with a _data twin run once per language row
// from FilasIdiomas, and each such row saves its own screenshot. ventana, plataforma,
// AbrirVentana, CerrarVentana, Clic and Vista come from ConVentanaPrincipal.
class TestJuegoDoceVentanas : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    QLabel* Estrella(int s) {
        // Null for a star the game does not have: the tests check both.
        return qobject_cast<QLabel*>(
            ventana->findChild<QWidget*>(NombreIndexado(u"lblEstrella"_s, s - 1)));
    }
    // The language is chosen by clicking a flag. Any language other than Spanish clicks the
    // English flag, so this helper only reaches the two flag languages.
    void ElegirIdioma(zorvandia::Idioma idioma) {
        Clic(idioma == Idioma::Espanol ? u"imgEspana"_s : u"imgInglaterra"_s);
    }

  private Q_SLOTS:
    // Sends QStandardPaths' writable locations to test directories for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test runs this after every test function. It closes a window left open, puts back the
    // classic star count and erases the saved star setting, so a test that sets 12 stars or
    // triggers the menu does not carry over into the next one.
    void cleanup() {
        if (ventana) CerrarVentana();
        FijarNumEstrellas(kEstrellasJuegoClasico);
        QSettings().remove(QString::fromUtf16(kClaveEstrellas));
    }

    void VentanaPrincipalConDoceEstrellas_data() { FilasIdiomas(); }
    void VentanaPrincipalConDoceEstrellas() {
        QFETCH(Idioma, idioma);
        // The star count is set before the window opens, and the checks below expect the window to
        // come up with 12 star labels.
        FijarNumEstrellas(12);
        QVERIFY(AbrirVentana());
        ElegirIdioma(idioma);
        // Star labels are named with index s - 1, so star 12 is index 11. The next line checks
        // that index 12, a thirteenth star, does not exist.
        QVERIFY(Estrella(12) && Estrella(12)->isVisible());
        QVERIFY(!ventana->findChild<QLabel*>(NombreIndexado(u"lblEstrella"_s, 12)));
        // The star combo box has one entry per star of the game.
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboEstrellas"_s)->count(), 12);
        QVERIFY(Control<QAction>(ventana.get(), u"menuJuegoDoceEstrellas"_s)->isChecked());
        Clic(u"imgALLEstrellas"_s);
        QCOMPARE(Vista().MarcasDeEstrellas().count(), 12u);
        // 66 is 12 × 11 / 2, the number of different pairs among the 12 marked stars.
        QCOMPARE(TextoDe(u"lblEstrellasInicialesAUX"_s), u"66"_s);
        // Consecutive pairs of all 12: six pairs (the 11-star game gives 5 for all 11).
        Control<QComboBox>(ventana.get(), u"cboTipoReduccionEstrellas"_s)->setCurrentIndex(1);
        QCOMPARE(TextoDe(u"lblEstrellasInicialesAUX"_s), u"6"_s);
        // The screenshot name carries the row's language, so the two rows do not overwrite each
        // other's picture.
        Captura(ventana.get(), idioma == Idioma::Espanol ? u"form1-doce-estrellas-es"_s
                                                         : u"form1-doce-estrellas-en"_s);
    }

    // Runs once, in the classic game, and checks that the menu only saves the choice for the next
    // start.
    void ElMenuGuardaElJuegoParaElProximoArranque() {
        QVERIFY(AbrirVentana());
        // In the classic game the label with index 11, star 12, is missing.
        QVERIFY(!ventana->findChild<QLabel*>(NombreIndexado(u"lblEstrella"_s, 11)));
        QAction* menu = Control<QAction>(ventana.get(), u"menuJuegoDoceEstrellas"_s);
        QVERIFY(!menu->isChecked());
        // The English flag is clicked first so the menu text can be compared in English.
        Clic(u"imgInglaterra"_s);
        QCOMPARE(menu->text(), u"12-star game"_s);
        // The first trigger saves 12 and shows exactly one message, while NumEstrellas stays
        // classic for this run.
        menu->trigger();
        QCOMPARE(EstrellasGuardadas(), 12);
        QCOMPARE(NumEstrellas(), kEstrellasJuegoClasico);  // this run keeps its game
        QCOMPARE(plataforma.mensajes.size(), 1);
        QCOMPARE(plataforma.mensajes[0].texto,
                 u"The 12-star game is played from the program's next start."_s);
        // A second trigger saves the classic count again.
        menu->trigger();
        QCOMPARE(EstrellasGuardadas(), kEstrellasJuegoClasico);
    }

    void EscrutadorConEstrellaDoce_data() { FilasIdiomas(); }
    void EscrutadorConEstrellaDoce() {
        QFETCH(Idioma, idioma);
        // Kept alive until the test ends. The windows built while it lives are the ones checked
        // for star 12.
        const JuegoDeEstrellas juego(12);
        Estado e;
        e.Idioma = idioma;
        // Three bets of 5 numbers and 2 stars each, 21 values, matching the 3 passed below.
        // Against 1-5 + 11 12, bet one (+11 12) scores 5 + 2, bet two (+1 12) scores 5 + 1, and
        // bet three (+1 2) scores 5 + 0, giving the three prize lines checked.
        e.ApuestasFinales = {1, 2, 3, 4, 5, 11, 12, 1, 2, 3, 4, 5, 1, 12, 1, 2, 3, 4, 5, 1, 2};
        e.CombinacionGanadora = {1, 2, 3, 4, 5, 11, 12};
        PlataformaGrabadora p;
        DialogosFichero dialogos;
        frmEscrutar f(e, p, dialogos, 3, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // This window names its labels as "name(index)", so lblEstrella(11) is star 12.
        QVERIFY(f.findChild<QWidget*>(u"lblEstrella(11)"_s));
        const QString premios = Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText();
        QVERIFY2(premios.contains(u"De 5 + 2 :  1"_s), qPrintable(premios));
        QVERIFY2(premios.contains(u"De 5 + 1 :  1"_s), qPrintable(premios));
        QVERIFY2(premios.contains(u"De 5 + 0 :  1"_s), qPrintable(premios));
        Captura(&f, idioma == Idioma::Espanol ? u"frmEscrutar-doce-estrellas-es"_s
                                              : u"frmEscrutar-doce-estrellas-en"_s);
    }
    void AnalisisConEstrellaDoce_data() { FilasIdiomas(); }
    void AnalisisConEstrellaDoce() {
        QFETCH(Idioma, idioma);
        const JuegoDeEstrellas juego(12);
        Estado e;
        e.Idioma = idioma;
        // Two bets, matching the 2 below: 1-5 + 11 12 and 6-10 + 1 12. Star 12 appears twice, so
        // lblE(11) shows 2. Stars 11 and 1 appear once each, so lblE(10) and lblE(0) show 1.
        e.ApuestasFinales = {1, 2, 3, 4, 5, 11, 12, 6, 7, 8, 9, 10, 1, 12};
        PlataformaGrabadora p;
        frmAnalisis f(e, p, 2);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(LeerTexto(&f, u"lblE(11)"_s, Propiedad::Caption), u"2"_s);
        QCOMPARE(LeerTexto(&f, u"lblE(10)"_s, Propiedad::Caption), u"1"_s);
        QCOMPARE(LeerTexto(&f, u"lblE(0)"_s, Propiedad::Caption), u"1"_s);
        QVERIFY(!f.findChild<QWidget*>(u"lblE(12)"_s));
        // The row of 12 boxes fits beside the charts, star 12's box whole.
        auto enVentana = [&f](const QString& nombre) {
            QWidget* w = Control<QWidget>(&f, nombre);
            return QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
        };
        QVERIFY(enVentana(u"lblE(11)"_s).right() < enVentana(u"grfEstrellas"_s).left());
        // If the visible region equals the whole rectangle, no part of star 12's box is clipped.
        QCOMPARE(Control<QWidget>(&f, u"lblE(11)"_s)->visibleRegion().boundingRect(),
                 Control<QWidget>(&f, u"lblE(11)"_s)->rect());
        Captura(&f, idioma == Idioma::Espanol ? u"frmAnalisis-doce-estrellas-es"_s
                                              : u"frmAnalisis-doce-estrellas-en"_s);
    }

    void GeneradorConEstrellaDoce_data() { FilasIdiomas(); }
    void GeneradorConEstrellaDoce() {
        QFETCH(Idioma, idioma);
        const JuegoDeEstrellas juego(12);
        Estado e;
        e.Idioma = idioma;
        PlataformaGrabadora p;
        // The callback returns true for every bet it is handed.
        frmGeneradorApuestas f(e, p, [](const std::vector<uint8_t>&) { return true; });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i : {0, 1, 2, 3, 4, 5}) Clic(&f, NombreIndexado(u"lblNumero"_s, i));
        // Indices 10 and 11 are stars 11 and 12, the only stars marked.
        for (int s : {10, 11}) Clic(&f, NombreIndexado(u"lblEstrella"_s, s));
        QVERIFY(!f.findChild<QWidget*>(NombreIndexado(u"lblEstrella"_s, 12)));
        auto* cuantas = Control<QLineEdit>(&f, u"txtApuestas"_s);
        // Without selecting first, keyClicks would add "6" to the existing text instead of
        // replacing it.
        cuantas->selectAll();  // typed over what the box shows
        QTest::keyClicks(cuantas, u"6"_s);
        QCOMPARE(cuantas->text(), u"6"_s);
        Clic(&f, u"cmdGenerar"_s);
        const QStringList lineas = Control<QPlainTextEdit>(&f, u"txtApuestasGeneradas"_s)
                                       ->toPlainText()
                                       .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 6);
        // With only stars 11 and 12 marked, every one of the six generated lines must end with
        // them.
        for (const QString& l : lineas) QVERIFY2(l.endsWith(u" 11 12"_s), qPrintable(l));
        Captura(&f, idioma == Idioma::Espanol ? u"frmGeneradorApuestas-doce-estrellas-es"_s
                                              : u"frmGeneradorApuestas-doce-estrellas-en"_s);
    }

    // The algebra's two bet grids and its result, and the own systems'
    // source and target grids, offer star 12 and no star 13.
    void AlgebraYSistemasPropiosConEstrellaDoce_data() { FilasIdiomas(); }
    void AlgebraYSistemasPropiosConEstrellaDoce() {
        QFETCH(Idioma, idioma);
        const JuegoDeEstrellas juego(12);
        PlataformaGrabadora p;
        DialogosFichero dialogos;
        const bool es = idioma == Idioma::Espanol;
        frmAlgebra algebra(idioma, p, dialogos);
        frmSistemasPropios propios(idioma, p, dialogos);
        // Pairs each window with the name prefixes of its star grids. For every prefix, index 11
        // (star 12) must exist and index 12 must not.
        const std::array<std::pair<QWidget*, QStringList>, 2> ventanas = {
            std::pair<QWidget*, QStringList>{
                &algebra, {u"lblEstrella"_s, u"lblEstrellaS2"_s, u"lblEstrellaRESULTANTES"_s}},
            std::pair<QWidget*, QStringList>{&propios, {u"lblEstrella"_s, u"lblEstrellaFINAL"_s}}};
        for (const auto& [dialogo, rejillas] : ventanas) {
            dialogo->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialogo));
            for (const QString& rejilla : rejillas) {
                QVERIFY2(dialogo->findChild<QWidget*>(NombreIndexado(rejilla, 11)),
                         qPrintable(rejilla));
                QVERIFY2(!dialogo->findChild<QWidget*>(NombreIndexado(rejilla, 12)),
                         qPrintable(rejilla));
            }
        }
        Captura(&algebra,
                es ? u"frmAlgebra-doce-estrellas-es"_s : u"frmAlgebra-doce-estrellas-en"_s);
        Captura(&propios, es ? u"frmSistemasPropios-doce-estrellas-es"_s
                             : u"frmSistemasPropios-doce-estrellas-en"_s);
    }
};

QTEST_MAIN(TestJuegoDoceVentanas)
#include "test_juego_doce_ventanas.moc"
