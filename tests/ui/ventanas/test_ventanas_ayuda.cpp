// The version window against a real HTTP server on 127.0.0.1, the about box
// (its star field moves, stops at close, its link opens through the platform)
// and the author window (opened by Alt + right button on cmdAlazar only), in
// both languages, with screenshots.
#include <QEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>

#include "core/Mensajes.h"
#include "core/Version.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/CasosVersion.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tests/apoyo/ServidorHttp.h"
#include "ui/Enlaces.h"
#include "ui/ventanas/frmAcercaDe.h"
#include "ui/ventanas/frmAutor.h"
#include "ui/ventanas/frmComprobarVersion.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Gives the suffix for row and screenshot names. Every language other than Spanish gets "en".
const char* Sufijo(Idioma idioma) {
    return idioma == Idioma::Espanol ? "es" : "en";
}

// Stores the web address under kClaveDireccionWeb. The version window and the link and web entries
// open this address.
void FijarSitio(const QString& sitio) {
    QSettings().setValue(QString::fromUtf16(kClaveDireccionWeb), sitio);
}

}  // namespace

// Drives the help windows against a local HTTP server and the recording platform, which keeps the
// addresses it is asked to open.
class TestVentanasAyuda : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

  private Q_SLOTS:
    // With these names set, the default QSettings uses a store of its own for this test program.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(u"ZorvandiaPruebas"_s);
        QCoreApplication::setApplicationName(u"test_ventanas_ayuda"_s);
    }
    // Erases the stored address once all tests have finished.
    void cleanupTestCase() { QSettings().remove(QString::fromUtf16(kClaveDireccionWeb)); }

    // One row per version case and language, named "case-es" or "case-en". The row holds the
    // case's index, and the test looks the case up again.
    void comprobarVersion_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<Idioma>("idioma");
        const auto casos = CasosVersion();
        for (int i = 0; i < int(casos.size()); ++i)
            for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles})
                QTest::newRow(qPrintable(QString::fromLatin1(casos[size_t(i)].nombre) + u'-' +
                                         QString::fromLatin1(Sufijo(idioma))))
                    << i << idioma;
    }
    void comprobarVersion() {
        QFETCH(int, caso);
        QFETCH(Idioma, idioma);
        const CasoVersion c = CasosVersion()[size_t(caso)];
        ServidorHttp servidor(c.respuesta);
        // Port 0 means the server could not listen. The test is skipped instead of failed.
        if (servidor.Puerto() == 0) QSKIP("the test server could not listen on 127.0.0.1");
        const QString sitio = SitioDelCaso(c, servidor);
        FijarSitio(sitio);

        frmComprobarVersion w{idioma};
        w.FijarLimites(kLimitesPrueba);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* txtEstado = Control<QPlainTextEdit>(&w, u"txtEstado"_s);
        auto* novedades = Control<QPlainTextEdit>(&w, u"txtNovedades"_s);
        // Before any check, the status is empty and the version box shows the program's own
        // version.
        QCOMPARE(txtEstado->toPlainText(), QString());
        QCOMPARE(Control<QLineEdit>(&w, u"txtVersion"_s)->text(),
                 QString::fromUtf16(kVersionPrograma));

        // While the silent server is awaited, "Comprobando ..." shows, the
        // button cannot start a second check and the window stays open.
        bool esperando = false;
        // The click below returns only once the answer is in, so this timer fires during that wait
        // and sees the window in the middle of a check. For the other cases the flag stays false,
        // and the comparison after the click requires that.
        if (c.respuesta.callar)
            QTimer::singleShot(100, &w, [&] {
                w.close();  // refused until the answer is in
                esperando = w.isVisible() && Control(&w, u"lblComprobando"_s)->isVisible() &&
                            !Control(&w, u"cmdComprobar"_s)->isEnabled();
            });
        Clic(&w, u"cmdComprobar"_s);
        QCOMPARE(esperando, c.respuesta.callar);
        QCOMPARE(txtEstado->toPlainText(), EstadoEsperado(c, sitio, idioma == Idioma::Espanol));
        // The 0xFFFFFF mask drops alpha, so only the red, green and blue of the status text are
        // compared.
        QCOMPARE(txtEstado->palette().color(QPalette::Text).rgb() & 0xFFFFFFu, ColorEsperado(c));
        // The case's news text is compared with its CRLF pairs turned into LF.
        QCOMPARE(novedades->toPlainText(), QString(c.novedades).replace(u"\r\n"_s, u"\n"_s));
        // Once the answer is in, the "checking" label is hidden and the button works again.
        QVERIFY(!Control(&w, u"lblComprobando"_s)->isVisible());
        QVERIFY(Control(&w, u"cmdComprobar"_s)->isEnabled());
        Captura(&w, u"frmComprobarVersion-%1-%2"_s.arg(QString::fromLatin1(c.nombre),
                                                       QString::fromLatin1(Sufijo(idioma))));
    }

    // From the main window's Help menu, in the main window's language.
    void comprobarVersionDesdeElMenu() {
        // The server sends a version file listing the program's own version, so the status must
        // say it is the latest.
        ServidorHttp servidor(
            {200, FicheroVersionXml(EntradaPrograma(QString::fromUtf16(kVersionPrograma)))});
        if (servidor.Puerto() == 0) QSKIP("the test server could not listen on 127.0.0.1");
        FijarSitio(servidor.Direccion());
        QVERIFY(AbrirVentana());
        Clic(u"imgInglaterra"_s);
        auto* menu = Control<QAction>(ventana.get(), u"menuComprobarVersion"_s);
        QVERIFY(menu->isEnabled());
        QString caption, textoEstado;
        // EnModal triggers the menu item and then acts on the modal frmComprobarVersion: it runs
        // the check, reads the status and goes back, all while the dialog is open.
        QVERIFY(EnModal(
            u"frmComprobarVersion"_s, [&] { menu->trigger(); },
            [&](QWidget* w) {
                caption = w->windowTitle();
                Clic(w, u"cmdComprobar"_s);
                textoEstado = Control<QPlainTextEdit>(w, u"txtEstado"_s)->toPlainText();
                Clic(w, u"cmdVolver"_s);
            }));
        QCOMPARE(caption, u"Check version"_s);
        QVERIFY(textoEstado.startsWith(u"You already have the latest version."_s));
        CerrarVentana();
    }

    // The manual built with the program opens from the Help menu and image
    // without Msj::ErrorFicheroAyuda; the web entry opens the site's address.
    void manualYWeb() {
        // This address only ends up in the platform's list of opened paths, which is compared at
        // the end.
        FijarSitio(u"http://127.0.0.1:9/"_s);
        // A fresh copy of the built manual is placed at RutaAyuda. It is removed again at the end
        // of the test.
        QFile::remove(RutaAyuda());
        QVERIFY(QDir().mkpath(QFileInfo(RutaAyuda()).path()));
        QVERIFY(QFile::copy(QString::fromUtf8(ZORVANDIA_MANUAL_PDF), RutaAyuda()));
        QVERIFY(AbrirVentana());
        Control<QAction>(ventana.get(), u"menuManual"_s)->trigger();
        Clic(u"imgAyuda"_s);
        Control<QAction>(ventana.get(), u"menuWeb"_s)->trigger();
        // No message was shown, so neither route to the manual failed. The opened paths follow the
        // order: menu, image, web.
        QCOMPARE(plataforma.Textos(), QStringList{});
        QCOMPARE(plataforma.abiertos,
                 (QStringList{RutaAyuda(), RutaAyuda(), u"http://127.0.0.1:9/"_s}));
        CerrarVentana();
        QFile::remove(RutaAyuda());
    }

    void acercaDe_data() { FilasIdiomas(); }
    void acercaDe() {
        QFETCH(Idioma, idioma);
        FijarSitio(u"http://127.0.0.1:9/"_s);
        PlataformaGrabadora p;
        frmAcercaDe w(idioma, p);
        const TextosAcercaDe t = TextosDeAcercaDe(idioma, u"http://127.0.0.1:9/"_s);
        QCOMPARE(w.windowTitle(), idioma == Idioma::Espanol ? u"Acerca de ..."_s : u"About ..."_s);
        QCOMPARE(LeerTexto(&w, u"lblPrograma"_s, Propiedad::Caption), NombreYVersion());
        // The release date, written once as YYYY-MM-DD, shown as DD/MM/YYYY.
        const QStringList fecha = QString::fromUtf16(kFechaPrograma).split(u'-');
        // QStringList::value returns an empty string for a missing part, so a malformed constant
        // fails the comparison instead of crashing.
        QCOMPARE(LeerTexto(&w, u"lblFecha"_s, Propiedad::Caption),
                 fecha.value(2) + u'/' + fecha.value(1) + u'/' + fecha.value(0));
        QCOMPARE(LeerTexto(&w, u"lblLinkKestrova"_s, Propiedad::Tooltip), t.tooltipEnlace);
        QVERIFY(t.tooltipEnlace.startsWith(idioma == Idioma::Espanol ? u"Ir a "_s : u"Go to "_s));
        // Nothing animates before the window is shown.
        QVERIFY(!w.Animando());

        // The star field fills the window once it has its size, on showing.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Campo().Estrellas().size(), size_t(151));
        // Waits until the field has taken at least 5 steps and the window has painted at least
        // twice.
        QTRY_VERIFY(w.Campo().Pasos() >= 5 && w.Dibujos() >= 2);
        const double x0 = w.Campo().Estrellas()[0].x;
        // Star 0 must move. A star with speed 0 may never move, so that case is also accepted.
        QTRY_VERIFY(w.Campo().Estrellas()[0].x != x0 || w.Campo().Estrellas()[0].s == 0);
        Captura(&w, u"frmAcercaDe-%1"_s.arg(QString::fromLatin1(Sufijo(idioma))));

        Clic(&w, u"lblLinkKestrova"_s);
        QCOMPARE(p.abiertos, QStringList{u"http://127.0.0.1:9/"_s});

        // Escape closes it as its title-bar button does (one way per language row).
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        // Spanish rows close with Escape and English rows with close(), so each way is tested
        // once.
        if (idioma == Idioma::Espanol)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Animando());
        // With the timer stopped, what is still pending moves nothing.
        const int64_t pasos = w.Campo().Pasos(), dibujos = w.Dibujos();
        QCoreApplication::processEvents();
        QCOMPARE(w.Campo().Pasos(), pasos);
        QCOMPARE(w.Dibujos(), dibujos);
    }

    void campoDeEstrellas() {
        // Seed 7 gives the same field every run, sized 100 × 50.
        Aleatorio a(7);
        CampoEstrellas campo(100, 50, a);
        for (const Estrella& e : campo.Estrellas()) {
            // Every star starts left of the visible area, with x in (-100, 0].
            QVERIFY(e.x <= 0 && e.x > -100);
            QVERIFY(e.y >= 0 && e.y < 50);
            QVERIFY(e.s >= 0 && e.s < 3);
        }
        // Stars move right by s/4 a step (a star far left first jumps 10), and
        // come back from the left once past the right edge.
        const std::vector<Estrella> antes = campo.Estrellas();
        campo.Avanzar();
        for (size_t i = 0; i < antes.size(); ++i) {
            const Estrella& e = antes[i];
            // A star left of -5 first jumps 10, then moves s/4. A star at -8 ends at 2 plus s/4,
            // while a star at -3 only moves s/4.
            const double x = (e.x < -5 ? e.x + 10 : e.x) + e.s / 4;
            QCOMPARE(campo.Estrellas()[i].x, x);
        }
        // After 2000 steps no star is past the right edge, because each one that crosses it comes
        // back from the left.
        for (int i = 0; i < 2000; ++i) campo.Avanzar();
        for (const Estrella& e : campo.Estrellas()) QVERIFY(e.x <= 100);
    }

    // Only the Alt + right button row opens the window. The plain, Ctrl and left-button rows must
    // not open it.
    void autorConAltYBotonDerecho_data() {
        QTest::addColumn<int>("boton");
        QTest::addColumn<int>("teclas");
        QTest::addColumn<bool>("abre");
        QTest::newRow("alt-derecho") << int(Qt::RightButton) << int(Qt::AltModifier) << true;
        QTest::newRow("derecho") << int(Qt::RightButton) << int(Qt::NoModifier) << false;
        QTest::newRow("ctrl-derecho") << int(Qt::RightButton) << int(Qt::ControlModifier) << false;
        QTest::newRow("alt-izquierdo") << int(Qt::LeftButton) << int(Qt::AltModifier) << false;
    }
    void autorConAltYBotonDerecho() {
        QFETCH(int, boton);
        QFETCH(int, teclas);
        QFETCH(bool, abre);
        QVERIFY(AbrirVentana());
        QWidget* azar = W(u"cmdAlazar"_s);
        // EnModal reports whether frmAutor came up. When it does, its back button closes it.
        const bool abrio = EnModal(
            u"frmAutor"_s,
            [&] { QTest::mouseClick(azar, Qt::MouseButton(boton), Qt::KeyboardModifiers(teclas)); },
            [this](QWidget* w) { Clic(Control(w, u"cmdVolver(0)"_s)); });
        QCOMPARE(abrio, abre);
        // No modal window is left open in any row.
        QVERIFY(!QApplication::activeModalWidget());
        CerrarVentana();
    }

    void autor_data() { acercaDe_data(); }
    // The title and the back button's tooltip are the same Spanish texts in both language rows.
    void autor() {
        QFETCH(Idioma, idioma);
        frmAutor w{idioma};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), u"AUTOR"_s);
        // The window has no close button in its title bar.
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QWidget* volver = Control(&w, u"cmdVolver(0)"_s);
        QCOMPARE(volver->toolTip(), u"Vuelve al Menú anterior"_s);
        QVERIFY(!Control(&w, u"picAutor"_s)->toolTip().isEmpty());
        QVERIFY(!Control(&w, u"cmdVolver(1)"_s)->isVisible());

        // Hover: over the back image it lights up, over the area around it not.
        QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(volver, &entrada);
        QVERIFY(w.VolverResaltado());
        Captura(&w, u"frmAutor-%1"_s.arg(QString::fromLatin1(Sufijo(idioma))));
        // At (3, 3) of the window, outside the back image, the highlight must go off.
        QTest::mouseMove(&w, QPoint(3, 3));
        QMouseEvent mover(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &mover);
        QVERIFY(!w.VolverResaltado());

        // close() is refused and Escape does nothing. Only the back image hides the window.
        w.close();  // the title bar cannot close it
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        Clic(volver);
        QVERIFY(!w.isVisible());
    }
};

// Runs the test functions with a QApplication.
QTEST_MAIN(TestVentanasAyuda)
#include "test_ventanas_ayuda.moc"
