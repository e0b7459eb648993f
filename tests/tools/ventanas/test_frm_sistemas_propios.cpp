// Window tests of frmSistemasPropios: captions in both languages, loading a
// source, choosing targets by hand, at random and from a BASE file, the
// chosen order with its refusals, the output checks and the outputs; the
// library list and loading from it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/ConVentanaHerramienta.h"
#include "tools/SistemasPropiosBiblioteca.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "widgets/RejillaNumeros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Opens frmSistemasPropios in a chosen language and drives it as a user would. A source system is
// loaded from a file or from the library, target numbers and stars are marked on the FINAL grids,
// and cmdVer, cmdGuardar and cmdImprimir translate the source's bets onto those targets. By
// default, source numbers and stars map to the targets in ascending order; with chkElegirOrden,
// each target picks its source in a cboOrden box. Dialog paths and answers to questions are queued
// on plataforma before the click that needs them. Every message shown is recorded there, so tests
// compare ordered lists. cleanup closes the window between tests.
class TestFrmSistemasPropios : public QObject, private ConVentanaHerramienta<frmSistemasPropios> {
    Q_OBJECT

    // Source: 10 bets, number 7 in 3 of them; numbers 7, 8, 10, 20, 30, 40 and
    // stars 1, 2, 3.
    void CargarOrigen() {
        QByteArray texto;
        for (int i = 0; i < 10; ++i)
            texto += i < 3 ? "07 10 20 30 40 01 02\r\n" : "08 10 20 30 40 01 03\r\n";
        plataforma.rutasAbrir.enqueue(Escribir(carpeta, u"origen.txt"_s, texto));
        Clic(u"cmdDesdeFichero"_s);
    }
    void MarcarDestino(QList<int> numeros, QList<int> estrellas) {
        // Targets are given counting from 1 while grid cells are indexed from 0, hence n - 1.
        // Clicking a target that is already marked unmarks it.
        for (int n : numeros) Clic(NombreIndexado(u"lblNumeroFINAL"_s, n - 1));
        for (int e : estrellas) Clic(NombreIndexado(u"lblEstrellaFINAL"_s, e - 1));
    }
    // Target d, counted from 1, has its box at index d - 1.
    QComboBox* Orden(int d) { return W<QComboBox>(NombreIndexado(u"cboOrden"_s, d - 1)); }

  private Q_SLOTS:
    void cleanup() { Cerrar(); }

    void TextosEnLosDosIdiomas_data() { FilasIdiomas(); }
    void TextosEnLosDosIdiomas() {
        QFETCH(Idioma, idioma);
        const auto i = idioma;
        const bool es = i == Idioma::Espanol;
        QVERIFY(Abrir(i));
        QCOMPARE(ventana->windowTitle(), es ? u"SISTEMAS PROPIOS"_s : u"SYSTEMS"_s);
        QCOMPARE(W<QLabel>(u"lblTitSistemaOrigen"_s)->text(),
                 es ? u"Sistema Origen"_s : u"Source"_s);
        QCOMPARE(W<QLabel>(u"lblTitApuestasCargadas"_s)->text(),
                 es ? u"Apuestas cargadas :"_s : u"Tickets loaded :"_s);
        QCOMPARE(W<QLabel>(u"lblTitNumerosDESTINO"_s)->text(),
                 es ? u"0 Números"_s : u"0 Numbers"_s);
        QCOMPARE(W<QCheckBox>(u"chkElegirOrden"_s)->text(),
                 es ? u"Elegir orden :"_s : u"Select order :"_s);
        QCOMPARE(W<QComboBox>(u"cboNumeros"_s)->currentText(), u"5"_s);
        QCOMPARE(W<QComboBox>(u"cboNumeros"_s)->count(), 50);
        // The order boxes stay disabled until chkElegirOrden is checked, as
        // OrdenElegidoYComprobaciones shows.
        QVERIFY(!W(u"cboOrden(49)"_s)->isEnabled());
        QCOMPARE(W<QComboBox>(u"cboOrdenEstrella(10)"_s)->currentText(), u"------"_s);
        auto* imprimir = W<QToolButton>(u"cmdImprimir"_s);
        QVERIFY(!imprimir->isEnabled());  // until the main window says how to print
        QCOMPARE(imprimir->toolTip(),
                 es ? u"Imprime las apuestas finales"_s : u"Print target tickets"_s);
        CargarOrigen();
        // Marks six target numbers for the six source numbers and three target stars for the three
        // source stars.
        MarcarDestino({1, 2, 3, 4, 5, 6}, {9, 10, 11});
        Captura(ventana.get(), u"frmSistemasPropios-"_s + (es ? u"es"_s : u"en"_s));
    }

    void CargarMuestraElOrigenYSusFrecuencias() {
        QVERIFY(Abrir(Idioma::Espanol));
        CargarOrigen();
        QCOMPARE(plataforma.dialogos.last().titulo, u"Abrir Fichero"_s);
        QCOMPARE(W<QLineEdit>(u"txtApuCargadas"_s)->text(), u"10"_s);
        QCOMPARE(W<QLineEdit>(u"txtFicheroASCII"_s)->text(), u"origen.txt"_s);
        QCOMPARE(W<QLabel>(u"lblTitNumerosORIGEN"_s)->text(), u"6 Números"_s);
        QCOMPARE(W<QLabel>(u"lblTitEstrellasORIGEN"_s)->text(), u"3 Estrellas"_s);
        // Each frequency is the share of the 10 bets that hold the number. 7 appears in 3 bets,
        // giving 30%, and 8 in 7, giving 70%. Star 1 is in all ten bets, so it shows 100%.
        QVERIFY(W<QPlainTextEdit>(u"txtPorcentajesNumeros"_s)
                    ->toPlainText()
                    .startsWith(u"07-30%\n08-70%\n"_s));
        QCOMPARE(W<QPlainTextEdit>(u"txtPorcentajesEstrellas"_s)->toPlainText(),
                 u"01-100%\n02-30%\n03-70%\n"_s);
        auto* origen = W<RejillaNumeros>(u"lblNumero"_s);
        // Cell 6 is number 7, which is in the source; cell 0 is number 1, which is not.
        QVERIFY(origen->EstaMarcado(6) && !origen->EstaMarcado(0));
        QCOMPARE(origen->ColorFondo(6), QColor(255, 255, 128));

        MarcarDestino({3}, {});
        auto* destino = W<RejillaNumeros>(u"lblNumeroFINAL"_s);
        // One click on target 3 colours cell 2. A second click unmarks it, leaving the cell
        // transparent with blue text.
        QCOMPARE(destino->ColorFondo(2), QColor(255, 192, 192));
        QCOMPARE(W<QLabel>(u"lblTitNumerosDESTINO"_s)->text(), u"1 Números"_s);
        MarcarDestino({3}, {});
        QVERIFY(!destino->Opaco(2));
        QCOMPARE(destino->ColorTexto(2), QColor(0, 0, 192));
    }

    // cmdImprimir runs the output checks, then hands the translated bets to
    // the slip printing window (given by the main window).
    void ImprimirEntregaLasApuestasTraducidas() {
        QVERIFY(Abrir(Idioma::Espanol));
        std::vector<uint8_t> recibidas;
        int llamadas = 0;
        // Installs the callback that cmdImprimir hands its bets to. Before this call the button is
        // disabled, as the caption test checks.
        ventana->FijarImpresion([&](const std::vector<uint8_t>& apuestas) {
            recibidas = apuestas;
            ++llamadas;
        });
        QVERIFY(W(u"cmdImprimir"_s)->isEnabled());
        // With no source loaded, the checks refuse and the callback is never reached.
        Clic(u"cmdImprimir"_s);
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::CeroApuestasImportadas, Idioma::Espanol)});
        QCOMPARE(llamadas, 0);
        CargarOrigen();
        MarcarDestino({1, 2, 3, 4, 5, 6}, {9, 10, 11});
        Clic(u"cmdImprimir"_s);
        QCOMPARE(llamadas, 1);
        // The 70 bytes are the 10 translated bets at 7 bytes each.
        QCOMPARE(recibidas.size(), size_t{70});
        // Source numbers 7 8 10 20 30 40 map to targets 1-6 in ascending order, and stars 1 2 3
        // map to 9 10 11. The first bet, 07 10 20 30 40 + 01 02, therefore becomes 1 3 4 5 6 + 9
        // 10.
        QCOMPARE(std::vector<uint8_t>(recibidas.begin(), recibidas.begin() + 7),
                 (std::vector<uint8_t>{1, 3, 4, 5, 6, 9, 10}));
    }

    void AzarYBase() {
        QVERIFY(Abrir(Idioma::Espanol));
        MarcarDestino({}, {4});
        // cmdAlazar marks five random target numbers and keeps the star 4 marked above, which is
        // bit 3 of Marcas64.
        Clic(u"cmdAlazar"_s);
        QCOMPARE(W<RejillaNumeros>(u"lblNumeroFINAL"_s)->NumMarcados(), 5);
        QCOMPARE(W<RejillaNumeros>(u"lblEstrellaFINAL"_s)->Marcas(), Marcas64(0b1000));

        // The loader skips x, which is not a number, and 51, which is past 50. Only 3 and 7 are
        // marked, as bits 2 and 6. Stars 2 and 10 replace the earlier star 4.
        plataforma.rutasAbrir.enqueue(Escribir(carpeta, u"base.xml"_s,
                                               "<XML><BASE><Combinacion>"
                                               "<Base_Numeros numeros='3,x,51,7'/>"
                                               "<Base_Estrellas estrellas='2,10'/>"
                                               "</Combinacion></BASE></XML>"));
        Clic(u"cmdCargarNumerosXML"_s);
        QCOMPARE(plataforma.dialogos.last().titulo, u"Abrir una BASE de ZORVANDIA en XML"_s);
        QCOMPARE(W<RejillaNumeros>(u"lblNumeroFINAL"_s)->Marcas(), Marcas64((1u << 2) | (1u << 6)));
        QCOMPARE(W<QLabel>(u"lblTitEstrellasDESTINO"_s)->text(), u"2 Estrellas"_s);
        // The truncated file is refused with ErrorAbrirFichero, the only message recorded in this
        // test.
        plataforma.rutasAbrir.enqueue(Escribir(carpeta, u"rota.xml"_s, "<XML><BASE>"));
        Clic(u"cmdCargarNumerosXML"_s);
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::ErrorAbrirFichero, Idioma::Espanol)});
    }

    // The refusals of cmdVer and cmdGuardar accumulate on plataforma and are compared in order.
    // After the valid save, the count is still 4, so the save itself shows no message.
    void OrdenElegidoYComprobaciones() {
        QVERIFY(Abrir(Idioma::Ingles));
        Clic(u"cmdVer"_s);  // 32
        CargarOrigen();
        MarcarDestino({1, 2, 3, 4, 5}, {9, 10, 11});
        Clic(u"cmdVer"_s);  // 33
        MarcarDestino({6}, {});
        Clic(u"chkElegirOrden"_s);
        QVERIFY(Orden(1)->isEnabled());
        QCOMPARE(Orden(1)->count(), 7);  // "---" and the six source numbers
        QCOMPARE(Orden(1)->itemText(1), u"07"_s);
        Orden(1)->setCurrentIndex(1);
        Orden(2)->setCurrentIndex(1);  // 07 again: 36, back to "---"
        QCOMPARE(Orden(2)->currentIndex(), 0);
        Clic(u"cmdGuardar"_s);  // 35
        QCOMPARE(plataforma.Textos(),
                 (QStringList{Mensaje(Msj::CeroApuestasImportadas, Idioma::Ingles),
                              Mensaje(Msj::DestinoNumerosDistinto, Idioma::Ingles),
                              Mensaje(Msj::NumeroOrigenRepetido, Idioma::Ingles),
                              Mensaje(Msj::DestinoSinOrigen, Idioma::Ingles)}));

        // 40->1, 30->2, 20->3, 10->4, 8->5, 7->6; stars 3->9, 2->10, 1->11.
        for (int d = 1; d <= 6; ++d) Orden(d)->setCurrentIndex(7 - d);
        // Index 12 - d is 3, 2 and 1 for d = 9, 10 and 11, because entry 0 precedes the three
        // source stars.
        for (int d = 9; d <= 11; ++d)
            W<QComboBox>(NombreIndexado(u"cboOrdenEstrella"_s, d - 1))->setCurrentIndex(12 - d);
        const QString salida = carpeta.filePath(u"destino.txt"_s);
        plataforma.rutasGuardar.enqueue(salida);
        Clic(u"cmdGuardar"_s);
        QCOMPARE(plataforma.Textos().size(), 4);
        // The bet with 7 and stars 01 02 maps to 6 4 3 2 1 + 11 10, written sorted. The seven bets
        // with 8 and stars 01 03 get 5 instead of 6 and 9 instead of 10.
        QCOMPARE(Leer(salida), QByteArray("01 02 03 04 06 10 11\r\n").repeated(3) +
                                   QByteArray("01 02 03 04 05 09 11\r\n").repeated(7));
        QVERIFY(!W(u"picVentanaEspera"_s)->isVisible());
        Captura(ventana.get(), u"frmSistemasPropios-orden-en"_s);

        // With valid targets, cmdVer records one edited text on plataforma instead of a message.
        Clic(u"cmdVer"_s);
        QCOMPARE(plataforma.editados.size(), 1);

        // A new source unchecks the order and leaves "----" in every box.
        CargarOrigen();
        QVERIFY(!W<QCheckBox>(u"chkElegirOrden"_s)->isChecked());
        QVERIFY(!Orden(1)->isEnabled());
        QCOMPARE(Orden(1)->count(), 1);
        QCOMPARE(Orden(1)->currentText(), u"----"_s);
    }

    // The library list, in both languages: every shipped system with its
    // numbers, guarantee and bets; loading one makes it the source.
    void BibliotecaListadaYCargada_data() { FilasIdiomas(); }
    void BibliotecaListadaYCargada() {
        QFETCH(Idioma, idioma);
        const auto i = idioma;
        const bool es = i == Idioma::Espanol;
        QVERIFY(Abrir(i));
        QCOMPARE(W<QLabel>(u"lblTitBiblioteca"_s)->text(), es ? u"Biblioteca :"_s : u"Library :"_s);
        QCOMPARE(W<QPushButton>(u"cmdDesdeBiblioteca"_s)->text(), es ? u"Cargar"_s : u"Load"_s);
        auto* lista = W<QComboBox>(u"cboBiblioteca"_s);
        // The list holds one row for each system that SistemasBiblioteca returns.
        const std::vector<SistemaBiblioteca> sistemas = SistemasBiblioteca();
        QCOMPARE(lista->count(), static_cast<int>(sistemas.size()));
        // 12 numbers "4 (n-1)", found by its text.
        const SistemaBiblioteca doce = BuscarSistemaBiblioteca(u"12-4"_s);
        const QString texto = es ? u"12 números · garantía 4 (n-1) · %1 apuestas"_s
                                 : u"12 numbers · guarantee 4 (n-1) · %1 tickets"_s;
        // The row is found by its full caption, so a change to the caption format fails findText
        // and then the fila check.
        const int fila = lista->findText(texto.arg(doce.apuestas));
        QVERIFY(fila >= 0);
        lista->setCurrentIndex(fila);
        Clic(u"cmdDesdeBiblioteca"_s);
        QCOMPARE(W<QLineEdit>(u"txtApuCargadas"_s)->text(), QString::number(doce.apuestas));
        // The box names the system (elided in the middle when long), whole in its tooltip.
        QCOMPARE(W<QLineEdit>(u"txtFicheroASCII"_s)->toolTip(), lista->itemText(fila));
        QCOMPARE(W<QLabel>(u"lblTitNumerosORIGEN"_s)->text(),
                 es ? u"12 Números"_s : u"12 Numbers"_s);
        auto* origen = W<RejillaNumeros>(u"lblNumero"_s);
        // Number 12 is marked and number 13 is not.
        QVERIFY(origen->EstaMarcado(11) && !origen->EstaMarcado(12));
        QCOMPARE(ventana->Sesion().origen.cantidad, doce.apuestas);
        Captura(ventana.get(), u"frmSistemasPropios-biblioteca-"_s + (es ? u"es"_s : u"en"_s));
    }

    // More targets than source numbers: a user's file asks first (No keeps
    // the refusal, Yes saves with the targets left over in no bet); the
    // minimal library system for 12 numbers "2 (n-3)" goes onto 12 targets
    // without the question.
    void DestinosSobrantes() {
        QVERIFY(Abrir(Idioma::Ingles));
        CargarOrigen();
        MarcarDestino({1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11});
        Clic(u"cmdVer"_s);
        // Eight targets face six source numbers, and nothing is queued in respuestas. The question
        // is followed by the refusal, making two messages.
        QCOMPARE(plataforma.mensajes.size(), 2);
        QCOMPARE(plataforma.mensajes[0].icono, Icono::Pregunta);
        QCOMPARE(plataforma.mensajes[1].texto,
                 Mensaje(Msj::DestinoNumerosDistinto, Idioma::Ingles));
        const QString salida = carpeta.filePath(u"sobrantes.txt"_s);
        // Yes is queued before cmdGuardar, so only the question is added, three messages in all,
        // and the file is written.
        plataforma.respuestas.enqueue(Respuesta::Si);
        plataforma.rutasGuardar.enqueue(salida);
        Clic(u"cmdGuardar"_s);
        QCOMPARE(plataforma.mensajes.size(), 3);
        // 7 maps to target 1, 8 to 2, and 10-40 to 3-6; stars 1 2 3 map to 9 10 11. Targets 7 and
        // 8 appear in no bet.
        QCOMPARE(Leer(salida), QByteArray("01 03 04 05 06 09 10\r\n").repeated(3) +
                                   QByteArray("02 03 04 05 06 09 11\r\n").repeated(7));

        auto* lista = W<QComboBox>(u"cboBiblioteca"_s);
        const SistemaBiblioteca doce = BuscarSistemaBiblioteca(u"12-2"_s);
        // The row is found by the caption that DescripcionSistemaBiblioteca builds for this system
        // in English.
        lista->setCurrentIndex(
            lista->findText(DescripcionSistemaBiblioteca(doce, Idioma::Ingles, QLocale())));
        Clic(u"cmdDesdeBiblioteca"_s);
        QCOMPARE(ventana->Sesion().origen.cantidad, doce.apuestas);
        QVERIFY(ventana->Sesion().origen.Numeros().count() < 12u);
        MarcarDestino({1, 2, 3, 4, 5, 6, 7, 8}, {11});  // unmarks the numbers and star 11
        // Leaves stars 9 and 10 marked together with twelve new target numbers.
        MarcarDestino({4, 9, 13, 17, 22, 26, 30, 33, 37, 41, 45, 49}, {});
        Clic(u"cmdVer"_s);
        // The message count stays at 3 while one edited text is recorded: neither a question nor a
        // refusal appeared.
        QCOMPARE(plataforma.mensajes.size(), 3);
        QCOMPARE(plataforma.editados.size(), 1);
    }

    void SoloVolverCierra() {
        QVERIFY(Abrir(Idioma::Espanol));
        CargarOrigen();
        ventana->close();
        QVERIFY(ventana->isVisible());
        Clic(u"cmdVolver"_s);
        QVERIFY(!ventana->isVisible());
        // Leaving through cmdVolver empties the source, and origen.cantidad drops from 10 to 0.
        QCOMPARE(ventana->Sesion().origen.cantidad, 0);
    }
};

// Supplies main, which runs every private slot with cleanup after each one.
QTEST_MAIN(TestFrmSistemasPropios)
#include "test_frm_sistemas_propios.moc"
