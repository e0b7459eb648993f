// The Qt platform: message boxes (title, icon, buttons, default answer), the
// filter lists of the file dialogs and what a document name opens.
#include <QMessageBox>
#include <QPushButton>

#include "tests/apoyo/AyudaModal.h"
#include "widgets/PlataformaQt.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Drives PlataformaQt's message boxes through the modal helper, and checks FiltrosQt and
// UrlDeDocumento by their return values alone.
class TestPlataformaQt : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the Icono passed in, the QMessageBox icon the box must show, whether the test
    // clicks Yes instead of pressing Return, and the answer expected. The question row with Return
    // expects No, so No is that box's default button.
    void CajasDeMensaje_data() {
        QTest::addColumn<int>("icono");
        QTest::addColumn<int>("iconoQt");
        QTest::addColumn<bool>("pulsarSi");
        QTest::addColumn<int>("respuesta");
        QTest::newRow("aviso") << int(Icono::Aviso) << int(QMessageBox::Warning) << false
                               << int(Respuesta::Aceptar);
        QTest::newRow("error") << int(Icono::Error) << int(QMessageBox::Critical) << false
                               << int(Respuesta::Aceptar);
        QTest::newRow("pregunta, intro")
            << int(Icono::Pregunta) << int(QMessageBox::Question) << false << int(Respuesta::No);
        QTest::newRow("pregunta, si")
            << int(Icono::Pregunta) << int(QMessageBox::Question) << true << int(Respuesta::Si);
    }
    void CajasDeMensaje() {
        QFETCH(int, icono);
        QFETCH(int, iconoQt);
        QFETCH(bool, pulsarSi);
        QFETCH(int, respuesta);
        PlataformaQt plataforma;
        QString titulo, texto;
        // It starts at -1, which matches no QMessageBox icon value, so a handler that never ran
        // fails the comparison.
        int visto = -1;
        QStringList botones;
        Respuesta r{};
        // MostrarMensaje blocks inside the box; the handler reads it while it is open and must
        // close it for EnModal to report success.
        QVERIFY(EnModal(
            QString(),
            [&] { r = plataforma.MostrarMensaje(u"AVISO: prueba"_s, static_cast<Icono>(icono)); },
            [&](QWidget* w) {
                auto* caja = qobject_cast<QMessageBox*>(w);
                // Inside the lambda a failed QVERIFY returns only from the lambda, and the empty
                // captured values then fail the comparisons below.
                QVERIFY(caja);
                titulo = caja->windowTitle();
                texto = caja->text();
                visto = caja->icon();
                for (QAbstractButton* b : caja->buttons()) botones << b->text();
                if (pulsarSi)
                    caja->button(QMessageBox::Yes)->click();
                else
                    QTest::keyClick(caja, Qt::Key_Return);  // the default button
            }));
        QCOMPARE(titulo, u"ZORVAN"_s);
        QCOMPARE(texto, u"AVISO: prueba"_s);
        QCOMPARE(visto, iconoQt);
        // A question box carries Yes and No, so it has two buttons; a warning or error box has
        // one.
        QCOMPARE(botones.size(), icono == int(Icono::Pregunta) ? 2 : 1);
        QCOMPARE(int(r), respuesta);
    }

    // The modal helper itself: false when the click opens nothing, and when
    // the action leaves the dialog open (which it then hides, ending exec()).
    void ElAyudanteDeModalesFallaSinElDialogo() {
        QWidget ventana;
        // The action opens nothing, so no dialog named "nada" appears and the helper reports
        // false.
        QVERIFY(!EnModal(
            u"nada"_s, [] {}, [](QWidget*) {}));
        QMessageBox caja(QMessageBox::Information, u"ZORVAN"_s, u"texto"_s, QMessageBox::Ok,
                         &ventana);
        caja.setObjectName(u"caja"_s);
        int vista = 0;
        QVERIFY(!EnModal(
            u"caja"_s, [&] { caja.exec(); }, [&](QWidget*) { ++vista; }));
        QCOMPARE(vista, 1);
        QVERIFY(!caja.isVisible());
        QVERIFY(EnModal(
            u"caja"_s, [&] { caja.exec(); }, [](QWidget* w) { w->close(); }));
    }

    void FiltrosDeLosDialogos() {
        // Pairs of description and pattern are separated by '|', with a trailing '|'. An
        // upper-case pattern gains its lower-case twin, and "*.*" becomes "*".
        QCOMPARE(FiltrosQt(u"Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"_s),
                 (QStringList{u"Fichero BASE (*.XML *.xml)"_s, u"Todos los archivos (*)"_s}));
        QCOMPARE(FiltrosQt(u"Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|"_s),
                 (QStringList{u"Files (*.TXT *.txt)"_s, u"Files (*.ASC *.asc)"_s}));
        QCOMPARE(FiltrosQt(QString()), QStringList{});
    }

    void DocumentosYDirecciones() {
        QCOMPARE(UrlDeDocumento(u"https://www.kestrova.com/"_s),
                 QUrl(u"https://www.kestrova.com/"_s));
        // Local paths become file URLs, so a space or a '#' stays part of the path instead of
        // being read as URL syntax.
        QCOMPARE(UrlDeDocumento(u"/home/ana/ayuda ZORVANDIA.pdf"_s),
                 QUrl::fromLocalFile(u"/home/ana/ayuda ZORVANDIA.pdf"_s));
        QCOMPARE(UrlDeDocumento(u"/tmp/a#b.txt"_s), QUrl::fromLocalFile(u"/tmp/a#b.txt"_s));
    }
};

// Creates the application and runs each private slot as a test, feeding each its _data rows.
QTEST_MAIN(TestPlataformaQt)
#include "test_plataforma_qt.moc"
