// Window tests of frmAlgebra: captions in both languages, loading and
// clearing systems, the refusals of a run and a save, the results box, the
// save with its wait panel, and closing.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/ConVentanaHerramienta.h"
#include "tools/ventanas/frmAlgebra.h"
#include "widgets/RejillaNumeros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Opens frmAlgebra in a chosen language and works it through its widgets. A system is loaded by
// writing a text file into carpeta, queueing its path on plataforma and clicking that system's
// load button. Results are then computed, read back from txtVentanaResultados, and saved to paths
// queued the same way. Refusals are not checked one at a time: their messages accumulate on
// plataforma, and RechazosYGuardadoVacio compares the whole list in order. cleanup closes the
// window after every test, so each test starts again from Abrir.
class TestFrmAlgebra : public QObject, private ConVentanaHerramienta<frmAlgebra> {
    Q_OBJECT

    QString Resultados() { return W<QPlainTextEdit>(u"txtVentanaResultados"_s)->toPlainText(); }
    // Loads the text as system i through its button and the open dialog.
    void Cargar(int i, const QByteArray& texto) {
        // The path is queued before the click so that the open dialog receives it. The file is
        // named s0.txt or s1.txt from i, and that is the name the window then shows. When nothing
        // is queued, the dialog counts as cancelled, as with cmdDesdeFichero(1) below.
        plataforma.rutasAbrir.enqueue(
            Escribir(carpeta, u"s"_s + QString::number(i) + u".txt"_s, texto));
        Clic(NombreIndexado(u"cmdDesdeFichero"_s, i));
    }

  private Q_SLOTS:
    void cleanup() { Cerrar(); }

    void TextosEnLosDosIdiomas_data() { FilasIdiomas(); }
    void TextosEnLosDosIdiomas() {
        QFETCH(Idioma, idioma);
        const auto i = idioma;
        QVERIFY(Abrir(i));
        const bool es = i == Idioma::Espanol;
        QCOMPARE(ventana->windowTitle(), es ? u"ALGEBRA DE COMBINACIONES"_s : u"ALGEBRA"_s);
        QCOMPARE(W<QLabel>(u"lblTitSistema2"_s)->text(), es ? u"Sistema 2"_s : u"System 2"_s);
        QCOMPARE(W<QLabel>(u"lblUtilidad(2)"_s)->text(),
                 es ? u"Sumar Sistemas (quitando repetidas)"_s
                    : u"Sum Systems(without duplicated tickets)"_s);
        QCOMPARE(W<QLabel>(u"lblTitNumerosS1"_s)->text(), es ? u"0 Números"_s : u"0 Numbers"_s);
        QCOMPARE(W<QLabel>(u"lblTitEstrellasS2"_s)->text(), es ? u"0 Estrellas"_s : u"0 Stars"_s);
        QCOMPARE(W<QComboBox>(u"cboTipoEstrellas"_s)->currentText(),
                 es ? u"Dos Fijas"_s : u"Two Exacts"_s);
        QCOMPARE(W<QComboBox>(u"cboTipoOrdenacion"_s)->itemText(1),
                 es ? u"Descendente"_s : u"Descending"_s);
        QCOMPARE(W<QPushButton>(u"cmdCalcular"_s)->text(), es ? u"&Calcular"_s : u"&Generate"_s);
        QVERIFY(W<QRadioButton>(u"optTipo(0)"_s)->isChecked());
        QVERIFY(W<QCheckBox>(u"chkCargarEstrellas(1)"_s)->isChecked());
        auto* estrellas = W<RejillaNumeros>(u"lblEstrellaRESULTANTES"_s);
        // Marcas64(0b11) sets bits 0 and 1, so the result grid starts with its first two stars
        // marked.
        QCOMPARE(estrellas->Marcas(), Marcas64(0b11));
        QCOMPARE(estrellas->ColorFondo(0), QColor(255, 255, 128));
        // Cell 49 shows 50, so grid cells are indexed from 0 but labelled from 1.
        QCOMPARE(W<QLabel>(u"lblNumeroS2(49)"_s)->text(), u"50"_s);
        QVERIFY(!W(u"picVentanaEspera"_s)->isVisible());
        // Loading a system here means the screenshot taken next shows system 1 filled.
        Cargar(0, "01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n");
        Captura(ventana.get(), u"frmAlgebra-"_s + (es ? u"es"_s : u"en"_s));
    }

    void CargarSinEstrellasYCancelar() {
        QVERIFY(Abrir(Idioma::Espanol));
        // Clicking chkCargarEstrellas(0) makes system 1 load without stars, hence 0 Estrellas
        // below.
        Clic(u"chkCargarEstrellas(0)"_s);
        Cargar(0, "01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n");
        QCOMPARE(plataforma.dialogos.last().titulo, u"Abrir Sistema"_s);
        QCOMPARE(W<QLineEdit>(u"txtApuCargadas(0)"_s)->text(), u"2"_s);
        QCOMPARE(W<QLineEdit>(u"txtFicheroASCII(0)"_s)->text(), u"s0.txt"_s);
        QCOMPARE(W<QLabel>(u"lblTitNumerosS1"_s)->text(), u"10 Números"_s);
        QCOMPARE(W<QLabel>(u"lblTitEstrellasS1"_s)->text(), u"0 Estrellas"_s);
        auto* numeros = W<RejillaNumeros>(u"lblNumero"_s);
        // Each line holds five numbers and two stars, so 06 and 07 in the first line are stars.
        // Number 6 therefore stays unmarked, and the numbers 1-5 and 10-50 make up the 10 counted.
        QVERIFY(numeros->EstaMarcado(0) && numeros->EstaMarcado(49) && !numeros->EstaMarcado(5));
        QCOMPARE(W<RejillaNumeros>(u"lblEstrella"_s)->NumMarcados(), 0);

        Clic(u"cmdCalcular"_s);
        const QString antes = Resultados();
        QVERIFY(antes.startsWith(u"Apuestas del sistema resultante: 2\n"_s));
        Clic(u"cmdDesdeFichero(1)"_s);  // cancelled: nothing changes
        QCOMPARE(Resultados(), antes);
        QCOMPARE(W<QLineEdit>(u"txtApuCargadas(1)"_s)->text(), u"0"_s);

        // imgINICombinacion(0) clears system 1 completely: its count, file name and grid, and the
        // results box with them.
        Clic(u"imgINICombinacion(0)"_s);
        QCOMPARE(W<QLineEdit>(u"txtApuCargadas(0)"_s)->text(), u"0"_s);
        QCOMPARE(W<QLineEdit>(u"txtFicheroASCII(0)"_s)->text(), QString());
        QCOMPARE(numeros->NumMarcados(), 0);
        QCOMPARE(Resultados(), QString());
    }

    // Each refusal is triggered in turn with the window in English. The five messages are then
    // compared as one ordered list, so a refusal that fires twice or not at all shows up as a
    // mismatch.
    void RechazosYGuardadoVacio() {
        QVERIFY(Abrir(Idioma::Ingles));
        Clic(u"cmdCalcular"_s);  // 69
        Cargar(0, "01 02 03 04 05 06 07\r\n");
        W<QRadioButton>(u"optTipo(4)"_s)->click();
        Clic(u"cmdCalcular"_s);  // 70
        Cargar(1, "01 02 03 04 05 06 07\r\n");
        W<QComboBox>(u"cboTipoEstrellas"_s)->setCurrentIndex(2);
        Clic(u"cmdCalcular"_s);  // 68: stars 1 and 2 still marked
        // Unmarking both result stars after the refusal lets the same rule compute, and the result
        // comes out empty.
        Clic(u"lblEstrellaRESULTANTES(0)"_s);
        Clic(u"lblEstrellaRESULTANTES(1)"_s);
        Clic(u"cmdCalcular"_s);
        // A result with zero tickets is still shown as a result; it is the attempt to save it that
        // is refused next.
        QCOMPARE(Resultados(), u"Tickets of the final system: 0\n"_s);
        Clic(u"cmdGuardar"_s);  // 65
        // Switching the operation clears the shown result, so the second save has no result at all
        // to save.
        W<QRadioButton>(u"optTipo(1)"_s)->click();
        QCOMPARE(Resultados(), QString());
        Clic(u"cmdGuardar"_s);  // 64
        QCOMPARE(plataforma.Textos(),
                 (QStringList{Mensaje(Msj::SistemaUnoVacio, Idioma::Ingles),
                              Mensaje(Msj::SistemaDosVacio, Idioma::Ingles),
                              Mensaje(Msj::SeleccionarCeroEstrellas, Idioma::Ingles),
                              Mensaje(Msj::SistemaResultanteVacio, Idioma::Ingles),
                              Mensaje(Msj::SinSistemaParaGuardar, Idioma::Ingles)}));
    }

    // Sums the two systems with the stars replaced by the result stars. Once the stars are
    // replaced, 10 20 30 40 50 appears in both systems but is kept only once, so the 4 loaded bets
    // give 3.
    void SumarYGuardar() {
        QVERIFY(Abrir(Idioma::Espanol));
        Cargar(0, "01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n");
        Cargar(1, "10 20 30 40 50 03 04\r\n07 08 09 10 11 01 02\r\n");
        W<QRadioButton>(u"optTipo(2)"_s)->click();
        // Index 1 unmarks star 2 of the default pair and index 10 marks star 11.
        Clic(u"lblEstrellaRESULTANTES(1)"_s);
        Clic(u"lblEstrellaRESULTANTES(10)"_s);  // stars 1 and 11
        Clic(u"cmdCalcular"_s);
        QCOMPARE(Resultados(),
                 u"Apuestas del sistema resultante: 3\n\n01 02 03 04 05 01 11\n"
                 u"10 20 30 40 50 01 11\n07 08 09 10 11 01 11\n"_s);
        const QString salida = carpeta.filePath(u"resultado.txt"_s);
        plataforma.rutasGuardar.enqueue(salida);
        Clic(u"cmdGuardar"_s);
        QCOMPARE(plataforma.Textos(), QStringList{});
        // The file is written with CRLF line ends and no header, while the results box puts a
        // count line and a blank line above the bets.
        QCOMPARE(Leer(salida), QByteArray("01 02 03 04 05 01 11\r\n10 20 30 40 50 01 11\r\n"
                                          "07 08 09 10 11 01 11\r\n"));
        // Once the save finishes, the wait panel is hidden again and cmdVolver can be used.
        QVERIFY(!W(u"picVentanaEspera"_s)->isVisible());
        QVERIFY(W(u"cmdVolver"_s)->isEnabled());
        // The whole result to the clipboard: the saved file's lines.
        Clic(u"cmdCopiar"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromLatin1(Leer(salida)).replace(u"\r\n"_s, u"\n"_s));
        Captura(ventana.get(), u"frmAlgebra-resultado-es"_s);
    }

    // The result is shown and saved with the star rule it was computed with,
    // whatever rule is chosen afterwards.
    void ResultadoGuardadoConSuRegla_data() {
        // The rule values are combo box indices, cast from ReglaEstrellas, and are passed straight
        // to setCurrentIndex.
        QTest::addColumn<int>("reglaCalculo");
        QTest::addColumn<int>("reglaDespues");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("sin estrellas, luego dos fijas")
            << int(ReglaEstrellas::SinEstrellas) << int(ReglaEstrellas::DosFijas)
            << QByteArray("01 02 03 04 05\r\n");
        QTest::newRow("dos fijas, luego sin estrellas")
            << int(ReglaEstrellas::DosFijas) << int(ReglaEstrellas::SinEstrellas)
            << QByteArray("01 02 03 04 05 01 02\r\n");
    }
    void ResultadoGuardadoConSuRegla() {
        QFETCH(int, reglaCalculo);
        QFETCH(int, reglaDespues);
        QFETCH(QByteArray, esperado);
        QVERIFY(Abrir(Idioma::Espanol));
        Cargar(0, "01 02 03 04 05 06 07\r\n");
        auto* tipo = W<QComboBox>(u"cboTipoEstrellas"_s);
        tipo->setCurrentIndex(reglaCalculo);
        // With no stars, the default pair is cleared first, so the bet comes out as the five
        // numbers 01 02 03 04 05 alone.
        if (reglaCalculo == int(ReglaEstrellas::SinEstrellas)) {
            Clic(u"lblEstrellaRESULTANTES(0)"_s);
            Clic(u"lblEstrellaRESULTANTES(1)"_s);
        }
        Clic(u"cmdCalcular"_s);
        const QString mostrado = Resultados();
        // The box puts a header above the bets, so only its end is compared, after CRLF in the
        // expected file text becomes LF.
        QVERIFY(mostrado.endsWith(QString::fromLatin1(esperado).replace(u"\r\n"_s, u"\n"_s)));
        // Choosing another rule after computing must change neither the text shown nor the file
        // saved next.
        tipo->setCurrentIndex(reglaDespues);
        QCOMPARE(Resultados(), mostrado);
        const QString salida = carpeta.filePath(u"regla.txt"_s);
        plataforma.rutasGuardar.enqueue(salida);
        Clic(u"cmdGuardar"_s);
        QCOMPARE(plataforma.Textos(), QStringList{});
        QCOMPARE(Leer(salida), esperado);
    }

    // close() leaves the window open, and only cmdVolver hides it. Leaving this way also empties
    // system 1, whose cantidad drops from the single loaded bet to 0.
    void SoloVolverCierra() {
        QVERIFY(Abrir(Idioma::Espanol));
        Cargar(0, "01 02 03 04 05 06 07\r\n");
        ventana->close();
        QVERIFY(ventana->isVisible());
        Clic(u"cmdVolver"_s);
        QVERIFY(!ventana->isVisible());
        QCOMPARE(ventana->Sesion().sistemas[0].cantidad, 0);
    }
};

// Supplies main, which runs every private slot with cleanup after each one.
QTEST_MAIN(TestFrmAlgebra)
#include "test_frm_algebra.moc"
