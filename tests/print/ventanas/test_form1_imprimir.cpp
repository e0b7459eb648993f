// The main window's print actions: the print image and menu entry open the
// print window on the final bets (Msj::SinApuestasGeneradas without reduced bets), and the
// detailed report of the final bets goes through the print dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "print/ventanas/frmImprimir.h"
#include "tests/apoyo/AyudaPdf.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "ui/ventanas/Form1.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Each slot runs against a freshly opened main window: init opens it and cleanup closes it, so the
// bets, messages and printer chooser of one slot never reach the next. The fixture base supplies
// ventana, estado, plataforma and the helpers Marcar, Clic and EnModal.
class TestForm1Imprimir : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    // Six numbers and two stars, "5 (n)" at 100 %: six final bets, no
    // reduction window.
    void CalcularSeis() {
        Marcar({4, 8, 15, 16, 23, 42}, {1, 2});
        Clic(u"lblCalcular"_s);
        QCOMPARE(estado.NumApuestasFinales(), 6);
    }

  private Q_SLOTS:
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    // Both controls are enabled even before any bet exists, so the refusal comes from the click
    // and not from a disabled control. The messages are cleared before each click so that the
    // comparison sees only that click's one error.
    void SinApuestasReducidasDaElMensaje2() {
        for (const QString& control : {u"imgImprimir"_s, u"cmdImprimirInformeApuestas"_s}) {
            plataforma.mensajes.clear();
            QVERIFY(W(control)->isEnabled());
            Clic(control);
            QCOMPARE(plataforma.Textos(),
                     QStringList{Mensaje(Msj::SinApuestasGeneradas, Idioma::Espanol)});
            QCOMPARE(plataforma.mensajes[0].icono, Icono::Error);
        }
        // The menu entry is triggered without clearing first, so the count of 2 is the last
        // control's error plus the menu's own.
        Control<QAction>(ventana.get(), u"menuImprimirCombinacion"_s)->trigger();
        QCOMPARE(plataforma.mensajes.size(), 2);
    }

    void ElMenuAbreLaVentanaConLasApuestasFinales() {
        CalcularSeis();
        // The base file name is typed with spaces around it; the print window must show it
        // trimmed.
        Control<QLineEdit>(ventana.get(), u"txtFicheroBASE"_s)->setText(u"  mi_base.xml "_s);
        QString boletos, nombre, tipo;
        // EnModal runs the trigger, inspects the modal frmImprimir while it is open, and presses
        // cmdVolver so that the trigger can return.
        QVERIFY(EnModal(
            u"frmImprimir"_s,
            [&] { Control<QAction>(ventana.get(), u"menuImprimirCombinacion"_s)->trigger(); },
            [&](QWidget* w) {
                boletos = Control<QLabel>(w, u"lblBoletos"_s)->text();
                nombre = Control<QLineEdit>(w, u"txtNombreQuinielaBase"_s)->text();
                Captura(w, u"frmImprimir-desde-Form1"_s);
                Pulsar(w, u"cmdVolver"_s);
            }));
        // Six final bets at the window's default of 5 bets a slip fill 2 slips: 5 on the first and
        // 1 on the second.
        QCOMPARE(boletos, u"2 (6 Apuestas)"_s);
        QCOMPARE(nombre, u"mi_base.xml"_s);
    }

    void ElInformeDetalladoImprimeLasApuestasFinales() {
        if (const QString f = FaltanHerramientasPdf(); !f.isEmpty()) QSKIP(qPrintable(f));
        CalcularSeis();
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(u"informe.pdf"_s);
        // The chooser is replaced so that no dialog opens. Returning true accepts a printer
        // already set to write the PDF file.
        ventana->FijarElegirImpresora([&](QPrinter& impresora, QWidget*) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(pdf);
            return true;
        });
        Clic(u"cmdImprimirInformeApuestas"_s);
        // An empty message list means the report printed with no error or warning.
        QCOMPARE(plataforma.Textos(), QStringList{});
        const QString texto = TextoPdf(pdf);
        QVERIFY2(texto.contains(u"INFORME DE APUESTAS"_s), qPrintable(texto));
        QVERIFY2(texto.contains(u"04 08 15 16 23 42"_s), qPrintable(texto));
        QVERIFY2(texto.contains(u"04 08 15 16 23 + 01 02"_s), qPrintable(texto));
        // The price of 12 is six bets at 2 each, the same rate that makes 23 bets cost 46.00 in
        // the print window.
        QVERIFY2(texto.contains(u"Precio ....... : 12"_s), qPrintable(texto));
    }
};

QTEST_MAIN(TestForm1Imprimir)
#include "test_form1_imprimir.moc"
