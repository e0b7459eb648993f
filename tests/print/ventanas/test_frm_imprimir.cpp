// The print window and its help picture in both languages: texts, defaults,
// the option panels, printing through a PDF device, refusals with the focus
// on the right box, the key filters, closing with the settings saved.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Mensajes.h"
#include "print/InformesDetallados.h"
#include "print/PlantillaBoleto.h"
#include "print/TextosImprimir.h"
#include "print/ventanas/DialogoInforme.h"
#include "print/ventanas/frmImprimir.h"
#include "tests/apoyo/AyudaPdf.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/DestinosFallidos.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tests/apoyo/TextoEsperado.h"

namespace zorvandia {

using namespace Qt::StringLiterals;
using prueba::Captura;
using prueba::Control;

// Each slot calls Abrir to build a fresh print window over the same 23 bets. The window writes
// margins back into config, so config, plataforma and apuestas must outlive it. ventana is
// declared last, which means it is destroyed first.
class PruebaFrmImprimir : public QObject {
    Q_OBJECT

    std::vector<uint8_t> apuestas;
    // Filled by Abrir in the order top margin, left margin, orientation. The margin boxes and the
    // saved file show the fields in that order.
    ConfiguracionImpresion config;
    PlataformaGrabadora plataforma;
    QTemporaryDir carpeta;
    // Holds one path for each device the provider hands out, so its size counts the print jobs
    // started.
    QStringList pdfs;
    // Counts the beeps raised by the key filters when they drop a character.
    int pitidos = 0;
    std::unique_ptr<frmImprimir> ventana;

    // Every bet is 7 bytes: the numbers 1 2 3 4 and 5+i, then stars 1 and 2. For example, bet 1 is
    // 1 2 3 4 6 + 1 2 and bet 23 is 1 2 3 4 28 + 1 2.
    void Abrir(Idioma idioma, int origen = kOrigenPrincipal) {
        apuestas.clear();
        for (uint8_t i = 1; i <= 23; ++i)
            apuestas.insert(apuestas.end(), {1, 2, 3, 4, uint8_t(5 + i), 1, 2});
        config = {300, -200, 0};
        // A new recorder keeps the messages and queued answers of an earlier slot from reaching
        // this one.
        plataforma = PlataformaGrabadora{};
        pdfs.clear();
        pitidos = 0;
        ventana = std::make_unique<frmImprimir>(
            config, EntradaImprimir{origen, 23, &apuestas, u" MiBase "_s, u"10 Números"_s}, idioma,
            plataforma);
        // Each print job gets a new QPdfWriter on a numbered file, v0.pdf, v1.pdf and so on, in
        // place of a printer.
        ventana->FijarProveedor([this](QString&) {
            pdfs << carpeta.filePath(u"v%1.pdf"_s.arg(pdfs.size()));
            return std::unique_ptr<QPagedPaintDevice>(new QPdfWriter(pdfs.back()));
        });
        // Closing with cmdVolver saves the settings here, inside the temporary folder.
        ventana->FijarRutaConfiguracion(carpeta.filePath(u"config_imp.txt"_s));
        ventana->FijarPitido([this] { ++pitidos; });
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
        plataforma.mensajes.clear();  // a machine without printers says so on opening
    }
    template <typename T = QWidget>
    T* C(const QString& nombre) {
        return Control<T>(ventana.get(), nombre);
    }

  private Q_SLOTS:
    // Destroying the window here means the next Abrir starts from scratch.
    void cleanup() { ventana.reset(); }

    void TextosYValoresIniciales_data() { prueba::FilasIdiomas(); }
    // Every text in the table is checked in the row's language. The window's own entry is read
    // from its title bar, and the others are read from the named property.
    void TextosYValoresIniciales() {
        QFETCH(Idioma, idioma);
        Abrir(idioma);
        for (const TextoControl& t : TextosImprimir()) {
            const QString esperado = t.EnIdioma(idioma);
            const QString leido = t.control == u"frmImprimir"_s
                                      ? ventana->windowTitle()
                                      : prueba::LeerTexto(ventana.get(), t.control, t.propiedad);
            QCOMPARE(leido, esperado);
        }
        QCOMPARE(C<QComboBox>(u"cboTipoPapel"_s)->currentText(), u"Reverso Boletos"_s);
        QCOMPARE(C<QComboBox>(u"cboApuestasPorBoleto"_s)->currentText(), u"5"_s);
        QCOMPARE(C<QComboBox>(u"cboTipoBoleto"_s)->currentText(), u"España: Un sorteo 820"_s);
        QCOMPARE(C<QLabel>(u"lblColorBoleto"_s)->text(), u"EUROMILLONES    UN SORTEO     820"_s);
        QCOMPARE(C<QLabel>(u"lblBoletos"_s)->text(),
                 prueba::Esperado(idioma, u"5 (23 Apuestas)"_s, u"5 (23 Tickets)"_s));
        // 23 bets at 2.00 each.
        QCOMPARE(C<QLabel>(u"lblPrecio"_s)->text(), u"46.00 Euros"_s);
        QCOMPARE(C<QLineEdit>(u"txtNombreQuinielaBase"_s)->text(), u"MiBase"_s);
        QCOMPARE(C<QLineEdit>(u"txtAnchuraREVERSOBOLETOS"_s)->text(), u"-200"_s);
        QCOMPARE(C<QLineEdit>(u"txtAlturaREVERSOBOLETOS"_s)->text(), u"300"_s);
        QVERIFY(C<QCheckBox>(u"chkImprimirEstrellas"_s)->isChecked());
        QVERIFY(!C(u"picIntervalo"_s)->isVisible());
        QVERIFY(!C(u"cmdImprimirBoletoSiguiente"_s)->isVisible());
        // Index 1 is the Tuesday+Friday 830 slip, and the colour label follows the selected slip
        // type.
        C<QComboBox>(u"cboTipoBoleto"_s)->setCurrentIndex(1);
        QCOMPARE(C<QLabel>(u"lblColorBoleto"_s)->text(), u"EUROMILLONES  MARTES+VIERNES  830"_s);
        Captura(ventana.get(), u"frmImprimir-"_s + QString::fromUtf8(QTest::currentDataTag()));
    }

    void OpcionesMuestranSuPanelYBoletosPorApuestas() {
        Abrir(Idioma::Espanol);
        // Option 1 is the slip interval and option 2 is a single slip, each with its own panel.
        // Only the single-slip mode shows the next-slip button.
        C<QRadioButton>(u"optImBoletos(1)"_s)->click();
        QVERIFY(C(u"picIntervalo"_s)->isVisible());
        QVERIFY(!C(u"picNBoleto"_s)->isVisible());
        C<QRadioButton>(u"optImBoletos(2)"_s)->click();
        QVERIFY(!C(u"picIntervalo"_s)->isVisible());
        QVERIFY(C(u"picNBoleto"_s)->isVisible());
        QVERIFY(C(u"cmdImprimirBoletoSiguiente"_s)->isVisible());
        C<QComboBox>(u"cboApuestasPorBoleto"_s)->setCurrentIndex(1);
        // Index 1 of the per-slip box must be 2 bets a slip, because 23 bets need 12 slips only at
        // two a slip (three would give 8).
        QCOMPARE(C<QLabel>(u"lblBoletos"_s)->text(), u"12 (23 Apuestas)"_s);
        Captura(ventana.get(), u"frmImprimir-un-boleto"_s);
    }

    void ImprimeElIntervaloYRechazaElQueNoCabe() {
        Abrir(Idioma::Ingles);
        C<QRadioButton>(u"optImBoletos(1)"_s)->click();
        C<QLineEdit>(u"txtPriBoleto"_s)->setText(u"3"_s);
        C<QLineEdit>(u"txtUltBoleto"_s)->setText(u"2"_s);
        // The left margin is left empty so that a successful print can be seen to fill in the
        // default of 1000.
        C<QLineEdit>(u"txtAnchuraREVERSOBOLETOS"_s)->clear();
        QTest::mouseClick(C(u"cmdImprimir"_s), Qt::LeftButton);
        // Slips 3 to 2 are reversed and refused. The focus returns to the first box with its text
        // selected, and no device is opened.
        QCOMPARE(plataforma.Textos(),
                 QStringList{u"ERROR: ticket interval must be between 1 and 5"_s});
        QCOMPARE(QApplication::focusWidget(), C(u"txtPriBoleto"_s));
        QCOMPARE(C<QLineEdit>(u"txtPriBoleto"_s)->selectedText(), u"3"_s);
        QVERIFY(pdfs.isEmpty());
        // With slips 3 to 4 valid, one job runs. The empty left margin becomes 1000 both in the
        // box and in config.
        C<QLineEdit>(u"txtUltBoleto"_s)->setText(u"4"_s);
        QTest::mouseClick(C(u"cmdImprimir"_s), Qt::LeftButton);
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(C<QLineEdit>(u"txtAnchuraREVERSOBOLETOS"_s)->text(), u"1000"_s);
        QCOMPARE(config.MargenIzquierdo, 1000);
    }

    void ElSiguienteBoletoAvanzaHastaElUltimo() {
        Abrir(Idioma::Espanol);
        C<QRadioButton>(u"optImBoletos(2)"_s)->click();
        // Starting from slip 4, one click prints one slip and the box then shows 5. The next
        // click, from 5, the last of the five slips, prints nothing and refuses with the focus on
        // the box.
        C<QLineEdit>(u"txtNBoleto"_s)->setText(u"4"_s);
        QTest::mouseClick(C(u"cmdImprimirBoletoSiguiente"_s), Qt::LeftButton);
        QCOMPARE(C<QLineEdit>(u"txtNBoleto"_s)->text(), u"5"_s);
        QCOMPARE(pdfs.size(), 1);
        QTest::mouseClick(C(u"cmdImprimirBoletoSiguiente"_s), Qt::LeftButton);
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(plataforma.Textos(), QStringList{u"ERROR: NO HAY SIGUIENTE BOLETO"_s});
        QCOMPARE(QApplication::focusWidget(), C(u"txtNBoleto"_s));
    }

    void TodosPreguntanYElResumenImprimeUnaPagina() {
        Abrir(Idioma::Espanol);
        // Printing every slip asks first. With no answer queued, the question is answered as a
        // refusal and nothing prints. Once Si is queued, the job runs.
        QTest::mouseClick(C(u"cmdImprimir"_s), Qt::LeftButton);
        QCOMPARE(plataforma.Textos(), QStringList{u"¿ IMPRIMIR TODOS LOS BOLETOS ?"_s});
        QVERIFY(pdfs.isEmpty());
        plataforma.respuestas.enqueue(Respuesta::Si);
        QTest::mouseClick(C(u"cmdImprimir"_s), Qt::LeftButton);
        QCOMPARE(pdfs.size(), 1);
        // The summary is a job of its own: one more device.
        QTest::mouseClick(C(u"cmdImprimirResumen"_s), Qt::LeftButton);
        QCOMPARE(pdfs.size(), 2);
    }

    void FiltrosDeTeclas() {
        Abrir(Idioma::Espanol);
        auto* margen = C<QLineEdit>(u"txtAlturaREVERSOBOLETOS"_s);
        margen->clear();
        margen->setFocus();
        // The margin box keeps the minus sign and drops the letter, so "-3a0" becomes "-30" with
        // one beep.
        QTest::keyClicks(margen, u"-3a0"_s);
        QCOMPARE(margen->text(), u"-30"_s);
        auto* boleto = C<QLineEdit>(u"txtNBoleto"_s);
        boleto->clear();
        // The slip number box takes no minus sign, so "-2" becomes "2" with the second beep.
        QTest::keyClicks(boleto, u"-2"_s);
        QCOMPARE(boleto->text(), u"2"_s);
        QCOMPARE(pitidos, 2);
    }

    // Each margin says its unit and its length in millimetres as it is typed
    // (567 twips are 1 cm); the opening values are shown converted too.
    void MargenesConSuUnidadYMilimetros() {
        Abrir(Idioma::Ingles);
        // Opening margins converted at 567 twips a centimetre: -200 twips is -3.53 mm, shown as
        // -3.5, and 300 twips is 5.29 mm, shown as 5.3.
        QCOMPARE(C<QLabel>(u"lblUnidadMargenIzquierdo"_s)->text(), u"twips = -3.5 mm"_s);
        QCOMPARE(C<QLabel>(u"lblUnidadMargenSuperior"_s)->text(), u"twips = 5.3 mm"_s);
        auto* margen = C<QLineEdit>(u"txtAnchuraREVERSOBOLETOS"_s);
        margen->clear();
        // An empty margin box shows the unit alone, with no conversion.
        QCOMPARE(C<QLabel>(u"lblUnidadMargenIzquierdo"_s)->text(), u"twips"_s);
        margen->setFocus();
        QTest::keyClicks(margen, u"567"_s);
        QCOMPARE(C<QLabel>(u"lblUnidadMargenIzquierdo"_s)->text(), u"twips = 10.0 mm"_s);
        // Typing 0 after 567 makes 5670 twips, which is exactly 100.0 mm.
        QTest::keyClicks(margen, u"0"_s);
        QCOMPARE(C<QLabel>(u"lblUnidadMargenIzquierdo"_s)->text(), u"twips = 100.0 mm"_s);
    }

    void VolverGuardaLosAjustesYElTituloNoCierra() {
        Abrir(Idioma::Espanol);
        // Closing from the title bar is refused and the window stays open. Only cmdVolver hides
        // it.
        QVERIFY(!ventana->close());
        QVERIFY(ventana->isVisible());
        C<QLineEdit>(u"txtAlturaREVERSOBOLETOS"_s)->setText(u"-75"_s);
        C<QComboBox>(u"cboOrientacion"_s)->setCurrentIndex(1);
        QTest::mouseClick(C(u"cmdVolver"_s), Qt::LeftButton);
        QVERIFY(!ventana->isVisible());
        // The top margin becomes -75, the left margin stays -200 and the orientation becomes 1.
        // The file holds the same three values in that order, each ended by CRLF.
        QCOMPARE(config, (ConfiguracionImpresion{-75, -200, 1}));
        QCOMPARE(prueba::Leer(carpeta.filePath(u"config_imp.txt"_s)),
                 QByteArray("-75\r\n-200\r\n1\r\n"));
    }

    void ElInformeDetalladoPasaPorElDialogoDeImpresion() {
        if (const QString f = prueba::FaltanHerramientasPdf(); !f.isEmpty()) QSKIP(qPrintable(f));
        std::vector<uint8_t> checadas;
        for (int i = 1; i <= 300; ++i)
            checadas.insert(checadas.end(), {1, 2, 3, 4, uint8_t(5 + i % 45), 6, 7});
        // 300 checked bets whose fifth number is 5 + i % 45 give varied rows, enough for the
        // report to span two pages.
        const InformeImpreso informe = InformeEscrutinio(
            {u"13/12/2026"_s, {1, 2, 3, 4, 5, 6, 7}, &checadas, u"5+2: 1"_s}, Idioma::Espanol);
        const QString pdf = carpeta.filePath(u"informe.pdf"_s);
        const ElegirImpresora aPdf = [&](QPrinter& impresora, QWidget*) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(pdf);
            return true;
        };
        PlataformaGrabadora grabadora;
        // A chooser that returns false acts like a cancelled dialog: the call fails and no file is
        // written.
        QVERIFY(!ImprimirInformeConDialogo(informe, Idioma::Espanol, grabadora, nullptr,
                                           [](QPrinter&, QWidget*) { return false; }));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(ImprimirInformeConDialogo(informe, Idioma::Espanol, grabadora, nullptr, aPdf));
        QVERIFY(grabadora.mensajes.isEmpty());
        QVERIFY(prueba::PaginasPdf(pdf) >= 2);
        const QString texto = prueba::TextoPdf(pdf);
        // Row 1 is a prize row, marked; pdftotext spaces the columns its own way.
        QString fila1;
        for (const QString& linea : texto.split(u'\n'))
            if (linea.simplified().startsWith(u"* 1)"_s)) fila1 = linea.simplified();
        // Row 1 has i = 1, so its fifth number is 6: 01 02 03 04 06 + 06 07. Against the draw 1 2
        // 3 4 5 + 6 7 this matches 4 numbers and 2 stars, category 4, so the row is prize-marked
        // with a star.
        QVERIFY2(fila1.startsWith(u"* 1) 01 02 03 04 06 + 06 07 4+2 cat. 4"_s), qPrintable(texto));
        QVERIFY(texto.contains(u"(página 1 de 2)"_s));
        QVERIFY(texto.contains(u"INFORME DEL ESCRUTINIO"_s));
    }

    // A report printed to a PDF file in the dialog goes through the safe
    // write path: on each failing target Msj::ErrorImprimir tells the reason, the old
    // file stays whole and nothing is left beside it.
    void ElInformeEnPdfNoDejaUnFicheroCortado() {
        std::vector<uint8_t> checadas;
        for (int i = 1; i <= 300; ++i)
            checadas.insert(checadas.end(), {1, 2, 3, 4, uint8_t(5 + i % 45), 6, 7});
        const InformeImpreso informe = InformeEscrutinio(
            {u"13/12/2026"_s, {1, 2, 3, 4, 5, 6, 7}, &checadas, u"5+2: 1"_s}, Idioma::Ingles);
        // For each failing target, the callback prints the report to path r and gathers any
        // ErrorImprimir text into m. A result beginning with SKIPPED is only logged, and any other
        // non-empty result fails the test, naming the target.
        for (const prueba::DestinoFallido& d : prueba::DestinosFallidos()) {
            const QString fallo =
                prueba::ProbarDestinoFallido(d, [&](const QString& r, QString& m) {
                    PlataformaGrabadora grabadora;
                    const bool hecho = ImprimirInformeConDialogo(
                        informe, Idioma::Ingles, grabadora, nullptr,
                        [&](QPrinter& impresora, QWidget*) {
                            impresora.setOutputFormat(QPrinter::PdfFormat);
                            impresora.setOutputFileName(r);
                            return true;
                        });
                    for (const auto& mensaje : grabadora.mensajes)
                        if (mensaje.texto.startsWith(Mensaje(Msj::ErrorImprimir, Idioma::Ingles)))
                            m += mensaje.texto;
                    return hecho;
                });
            if (fallo.startsWith(u"SKIPPED"_s))
                qInfo("%s: %s", d.nombre, qPrintable(fallo));
            else
                QVERIFY2(fallo.isEmpty(),
                         qPrintable(QString::fromUtf8(d.nombre) + u": "_s + fallo));
        }
    }

    // The user's models follow the built-in ones (a bad file named in one
    // message); a bet with star 12 is refused on 820 with nothing printed and
    // printed on the twelve-star model; the calibration page is one page.
    void ModelosDelUsuarioCalibracionYApuestaSinCasilla_data() { prueba::FilasIdiomas(); }
    void ModelosDelUsuarioCalibracionYApuestaSinCasilla() {
        QFETCH(Idioma, idioma);
        const Idioma lengua = idioma;
        Abrir(lengua);
        // The seventh byte of bet 3 is its second star, so changing it from 2 to 12 gives a star
        // that the 820 slip has no box for.
        apuestas[2 * kAnchoApuestaFinal + 6] = 12;  // bet 3: stars 1 and 12
        QTemporaryDir modelos;
        QVERIFY(QFile::copy(prueba::Datos("modelo_doce_estrellas.json"),
                            modelos.filePath(u"doce.json"_s)));
        // The broken file must cost exactly one message naming its path, while the valid file
        // still loads as the third slip type.
        prueba::Escribir(modelos, u"roto.json"_s, "{}");
        ventana->FijarCarpetaModelos(modelos.path());
        auto* tipo = Control<QComboBox>(ventana.get(), u"cboTipoBoleto"_s);
        QCOMPARE(tipo->count(), 3);
        QCOMPARE(tipo->itemText(2), u"Prueba: doce estrellas"_s);
        QCOMPARE(plataforma.mensajes.size(), 1);
        QVERIFY(plataforma.mensajes[0].texto.contains(modelos.filePath(u"roto.json"_s)));
        plataforma.mensajes.clear();

        // In single-slip mode, slip 1 holds bets 1 to 5 at the default 5 a slip, so bet 3 is
        // printed on it.
        Control<QRadioButton>(ventana.get(), u"optImBoletos(2)"_s)->click();  // slip 1: bets 1-5
        auto* imprimir = Control<QPushButton>(ventana.get(), u"cmdImprimir"_s);
        imprimir->click();
        // The refusal names bet 3, a star, the number 12 and model 820, in the window's language.
        // Nothing is printed.
        QCOMPARE(plataforma.Textos(), QStringList{TextoFaltaCaja({3, true, 12}, u"820"_s, lengua)});
        QCOMPARE(plataforma.mensajes[0].icono, Icono::Error);
        QVERIFY(pdfs.isEmpty());

        // Index 2 is the user's twelve-star model, which has a box for star 12, so the same slip
        // now prints.
        tipo->setCurrentIndex(2);
        QCOMPARE(Control<QLabel>(ventana.get(), u"lblColorBoleto"_s)->text(),
                 u"Prueba: doce estrellas"_s);
        imprimir->click();
        QCOMPARE(pdfs.size(), 1);
        // The calibration page is one more device and adds no message to the earlier refusal.
        Control<QPushButton>(ventana.get(), u"cmdCalibracion"_s)->click();
        QCOMPARE(pdfs.size(), 2);
        QCOMPARE(plataforma.mensajes.size(), 1);  // only the refusal
        // The page count needs the PDF tools, so it is checked only when they are present.
        if (prueba::FaltanHerramientasPdf().isEmpty()) QCOMPARE(prueba::PaginasPdf(pdfs[1]), 1);
    }

    void LaAyudaDelReversoEnLosDosIdiomas_data() { TextosYValoresIniciales_data(); }
    // The help picture opens as a modal window. Its title is compared in the row's language, and
    // cmdCerrar closes it so that the click can return.
    void LaAyudaDelReversoEnLosDosIdiomas() {
        QFETCH(Idioma, idioma);
        Abrir(idioma);
        QString titulo;
        QVERIFY(prueba::EnModal(
            u"frmGraficoAyudaReverso"_s,
            [&] { QTest::mouseClick(C(u"cmdGraficoAyudaImpresionReverso"_s), Qt::LeftButton); },
            [&](QWidget* ayuda) {
                titulo = ayuda->windowTitle();
                Captura(ayuda, u"frmGraficoAyudaReverso-"_s + CodigoIdioma(idioma));
                prueba::Pulsar(ayuda, u"cmdCerrar"_s);
            }));
        QCOMPARE(titulo, prueba::Esperado(idioma, u"Gráfico de Ayuda Reverso de los boletos"_s,
                                          u"Graphics Help reverse of the tickets"_s));
    }
};

}  // namespace zorvandia

QTEST_MAIN(zorvandia::PruebaFrmImprimir)
#include "test_frm_imprimir.moc"
