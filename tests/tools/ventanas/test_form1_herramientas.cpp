// The main window opens the checker, the analysis and the generator, and
// takes the generator's bets as its imported system; the checker prints its
// bets on slips and as a detailed report.
#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/Mensajes.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaVentanas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Drives the main window through the tool entries it opens. With no final system, the analysis
// only shows a message and the checker comes up in file mode. After the test calculates 1..7 with
// stars 1 2, the checker, analysis and print windows all read those 21 bets, and the generator
// hands four bets back as an imported system. Each test opens a fresh main window in init and
// closes it in cleanup. Modal windows are inspected inside EnModal callbacks, each of which ends
// by pressing cmdVolver. Every message goes to plataforma and is checked there as a list of texts.
class TestForm1Herramientas : public QObject, public ConVentanaPrincipal {
    Q_OBJECT
  private Q_SLOTS:
    // Keeps any files or settings written by the windows in test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    // Before anything is calculated, all three entries are enabled. The analysis refuses with a
    // single message, and the checker opens with optModo(1) checked and optModo(0) disabled,
    // leaving only the file mode.
    void SinSistemaFinalAnalisisDaMensaje2YEscrutadorAbreEnModoFichero() {
        for (const QString& control :
             {u"imgEscrutador"_s, u"imgAnalisis"_s, u"cmdGeneradorApuestas"_s})
            QVERIFY2(W(control)->isEnabled(), qPrintable(control));
        Clic(u"imgAnalisis"_s);
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::SinApuestasGeneradas, Idioma::Espanol)});

        // Filled inside the callback and checked only after EnModal returns, once the modal window
        // has closed.
        bool modoFichero = false;
        QVERIFY(EnModal(
            u"frmEscrutar"_s, [&] { Clic(u"imgEscrutador"_s); },
            [&modoFichero](QWidget* w) {
                modoFichero = Control<QRadioButton>(w, u"optModo(1)"_s)->isChecked() &&
                              !Control<QWidget>(w, u"optModo(0)"_s)->isEnabled();
                Pulsar(w, u"cmdVolver"_s);
            }));
        QVERIFY(modoFichero);
    }

    void ConSistemaFinalLasHerramientasLoUsan() {
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2});
        Clic(u"lblCalcular"_s);  // 21 bets, no reduction window
        QString premios;
        QVERIFY(EnModal(
            u"frmEscrutar"_s, [&] { Clic(u"imgEscrutador"_s); },
            [&premios](QWidget* w) {
                premios = Control<QPlainTextEdit>(w, u"txtPremios"_s)->toPlainText();
                Pulsar(w, u"cmdVolver"_s);
            }));
        // Winning 1 2 3 4 5 + 6 7 against the 21 bets of 1..7 with stars 1 2.
        QVERIFY(premios.startsWith(u"Boletos : 5\nApuestas : 21\n"_s));
        // Of the 21 five-number bets drawn from 1..7, only 1 2 3 4 5 holds all five winning
        // numbers. Its stars 1 2 miss both 6 and 7, which gives exactly one prize of 5 + 0.
        QVERIFY(premios.contains(u"De 5 + 0 :  1\n"_s));

        QString uno;
        QVERIFY(EnModal(
            u"frmAnalisis"_s, [&] { Clic(u"imgAnalisis"_s); },
            [&uno](QWidget* w) {
                uno = Control<QLabel>(w, u"lblN(0)"_s)->text();
                Pulsar(w, u"cmdVolver"_s);
            }));
        QCOMPARE(uno, u"15"_s);  // number 1 is in C(6, 4) = 15 of the 21 bets
    }

    // The checker's print button opens frmImprimir, which is read and closed. cmdImprimirPDF then
    // writes the report through the printer that the hook on the main window picks, here a PDF
    // file in a temporary folder.
    void EscrutadorImprimeBoletosEInforme() {
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2});
        Clic(u"lblCalcular"_s);  // 21 bets
        // QTemporaryDir removes the folder and the PDF in it when carpeta goes out of scope, which
        // happens after the size check.
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(u"escrutinio.pdf"_s);
        // Stands in for choosing a printer: it points the printer at the PDF path and returns
        // true, so no dialog waits for a user.
        ventana->FijarElegirImpresora([&](QPrinter& impresora, QWidget*) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(pdf);
            return true;
        });
        QString boletos;
        bool habilitados = false;
        QVERIFY(EnModal(
            u"frmEscrutar"_s, [&] { Clic(u"imgEscrutador"_s); },
            [&](QWidget* w) {
                habilitados = Control<QAbstractButton>(w, u"cmdImprimir"_s)->isEnabled() &&
                              Control<QAbstractButton>(w, u"cmdImprimirPDF"_s)->isEnabled();
                // A second modal opened from inside the first. The print window is read and closed
                // before the checker's remaining buttons are pressed.
                QVERIFY(EnModal(
                    u"frmImprimir"_s, [&] { Pulsar(w, u"cmdImprimir"_s); },
                    [&boletos](QWidget* v) {
                        boletos = Control<QLabel>(v, u"lblBoletos"_s)->text();
                        Pulsar(v, u"cmdVolver"_s);
                    }));
                Pulsar(w, u"cmdImprimirPDF"_s);
                Pulsar(w, u"cmdVolver"_s);
            }));
        QVERIFY(habilitados);
        QCOMPARE(boletos, u"5 (21 Apuestas)"_s);  // origin 1: the checked bets
        // The only message allowed: a machine without printers says so when
        // the print window opens; the report still goes to the PDF file.
        QStringList mensajes = plataforma.Textos();
        // removeAll drops every copy of that message, so the list is empty whether the message
        // appeared zero, one or more times.
        mensajes.removeAll(u"ERROR: no hay ninguna impresora instalada"_s);
        QCOMPARE(mensajes, QStringList{});
        // A non-empty file shows the report was written, even on a machine where the print window
        // reported that no printer is installed.
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // The generator gets six numbers, two stars and a request for 4 bets, then sends them on. The
    // main window then selects optBase(1), shows ZORVAN_GENERADAS.txt as its file and counts 4
    // imported bets.
    void GeneradorEnviaSusApuestasComoSistemaImportado() {
        QVERIFY(EnModal(
            u"frmGeneradorApuestas"_s, [&] { Clic(u"cmdGeneradorApuestas"_s); },
            [](QWidget* w) {
                for (int i : {0, 1, 2, 3, 4, 5}) Pulsar(w, NombreIndexado(u"lblNumero"_s, i));
                for (int i : {0, 1}) Pulsar(w, NombreIndexado(u"lblEstrella"_s, i));
                // setText fills the box directly instead of typing into it. The 4 set here is the
                // count that NumApuestasImportadas must show afterwards.
                Control<QLineEdit>(w, u"txtApuestas"_s)->setText(u"4"_s);
                Pulsar(w, u"cmdGenerar"_s);
                Pulsar(w, u"cmdEnviarPrincipal"_s);
                Pulsar(w, u"cmdVolver"_s);
            }));
        QVERIFY(Control<QRadioButton>(ventana.get(), u"optBase(1)"_s)->isChecked());
        QCOMPARE(Control<QLineEdit>(ventana.get(), u"txtFicheroASCII"_s)->text(),
                 u"ZORVAN_GENERADAS.txt"_s);
        QCOMPARE(estado.NumApuestasImportadas, 4);
        prueba::Captura(ventana.get(), u"form1-generadas"_s);
    }
};

// Supplies main, which runs the private slots with init and cleanup around each test.
QTEST_MAIN(TestForm1Herramientas)
#include "test_form1_herramientas.moc"
