// Window tests of the checker, the analysis and the random generator, in both
// languages, with screenshots; the analysis chart against the value labels it
// stands beside, and the history window's table, chart and CSV file against
// the draw-by-draw rows of the back-test.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "config-zorvandia-tests.h"
#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "files/ListadoApuestas.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tools/HistorialFilas.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "widgets/BarraProgreso.h"
#include "widgets/GraficoBarras.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Six final bets: the first is the winning 1 2 3 4 5 + 6 7, the rest lose.
Estado ConSeisFinales(Idioma idioma) {
    // Six bets of seven values make two slips of five, the "Boletos : 2" the checker prints. The
    // losing bets start at 10 to 14, so the lone bet on page 2 starts with 14.
    Estado e;
    e.Idioma = idioma;
    e.ApuestasFinales = {1, 2, 3, 4, 5, 6, 7};
    for (uint8_t i = 0; i < 5; ++i)
        e.ApuestasFinales.insert(e.ApuestasFinales.end(), {uint8_t(10 + i), 20, 30, 40, 50, 8, 9});
    e.NumerosBase = {1, 2, 3};
    return e;
}

// Four final bets: number 1 in all four, 5, 6 and 7 in three, 10 in one.
Estado CuatroFinales(Idioma idioma) {
    Estado e;
    e.Idioma = idioma;
    // The bets are 1 2 3 4 10 + 1 2, 1 5 6 7 8 + 1 2, 1 5 6 7 9 + 1 2 and 1 5 6 7 11 + 10 11.
    // Number 10 is in one bet out of four (25 %), and the star pair 1-2 appears three times.
    e.ApuestasFinales = {1, 2, 3, 4, 10, 1, 2, 1, 5, 6, 7, 8,  1,  2,
                         1, 5, 6, 7, 9,  1, 2, 1, 5, 6, 7, 11, 10, 11};
    return e;
}

// Caption of any named control, label or button alike.
QString Texto(QWidget* w, const QString& nombre) {
    return prueba::LeerTexto(w, nombre, Propiedad::Caption);
}

// Background from the label's palette (Window role), compared with the green, red, yellow and
// white used for hits and counts.
QColor Fondo(QWidget* w, const QString& nombre) {
    return Control<QLabel>(w, nombre)->palette().color(QPalette::Window);
}

bool Habilitado(QWidget* w, const QString& nombre) {
    return Control<QWidget>(w, nombre)->isEnabled();
}

}  // namespace

class TestVentanasHerramientas : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void EscrutadorConSistemaFinalEscrutaAlAbrirYPagina_data() { FilasIdiomas(); }
    // With a final system, the checker scores as soon as it opens, before any click. Each language
    // row also checks its titles and takes a screenshot.
    void EscrutadorConSistemaFinalEscrutaAlAbrirYPagina() {
        QFETCH(Idioma, idioma);
        const bool es = idioma == Idioma::Espanol;
        Estado e = ConSeisFinales(idioma);
        PlataformaGrabadora plataforma;
        DialogosFichero dialogos;
        MarcasEstrellas principal;
        // Bit 5 is star 6, because the star indices are zero-based, as in the lblEstrella label
        // names.
        principal.set(5);  // star 6 marked on the main window
        frmEscrutar f(e, plataforma, dialogos, 6, principal);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), es ? u"ESCRUTADOR"_s : u"CHECKER"_s);
        const QString premios = Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText();
        QVERIFY(premios.startsWith(es ? u"Boletos : 2\nApuestas : 6\n"_s
                                      : u"Tickets/5 : 2\nTickets : 6\n"_s));
        QVERIFY(premios.contains(u"De 5 + 2 :  1"_s));
        QCOMPARE(Control<QLineEdit>(&f, u"txtApuCombinacionActual"_s)->text(), u"6"_s);
        // Row 0 is the winning bet: white cells, green hits.
        QCOMPARE(Fondo(&f, u"lblColumna(0)"_s), QColor(Qt::white));
        QCOMPARE(Fondo(&f, u"lblAciertosN(0)"_s), QColor(192, 255, 192));
        // lblColumna(7) is the first cell of the second bet, a losing one, so it is red.
        QCOMPARE(Fondo(&f, u"lblColumna(7)"_s), QColor(255, 192, 192));
        // Grid: number 1 is on the main window (green), 4 is not (red); star 6 green.
        QCOMPARE(Fondo(&f, u"lblNumero(0)"_s), QColor(192, 255, 192));
        QCOMPARE(Fondo(&f, u"lblNumero(3)"_s), QColor(255, 192, 192));
        QCOMPARE(Fondo(&f, u"lblEstrella(5)"_s), QColor(192, 255, 192));
        // The print buttons wait for the main window to say how to print.
        QVERIFY(!Habilitado(&f, u"cmdImprimir"_s));
        QCOMPARE(
            prueba::LeerTexto(&f, u"cmdImprimirPDF"_s, Propiedad::Tooltip),
            es ? u"Imprime un informe de apuestas detallado"_s : u"Print summary of tickets"_s);
        prueba::Captura(&f, es ? u"frmEscrutar-es"_s : u"frmEscrutar-en"_s);

        // With two slips, only forward is enabled on page 1. After advancing, page 2 holds bet 6
        // alone: its first cell is 14, the second bet's column is blank and white, and only
        // back-to-first is enabled.
        QVERIFY(Habilitado(&f, u"cmdAvanzar"_s) && !Habilitado(&f, u"cmdPrimero"_s));
        Pulsar(&f, u"cmdAvanzar"_s);
        QCOMPARE(Texto(&f, u"lblNuApuesta(4)"_s), u"10"_s);
        QCOMPARE(Texto(&f, u"lblColumna(0)"_s), u"14"_s);
        QCOMPARE(Texto(&f, u"lblColumna(7)"_s), QString());
        QCOMPARE(Fondo(&f, u"lblColumna(7)"_s), QColor(Qt::white));
        QVERIFY(!Habilitado(&f, u"cmdAvanzar"_s) && Habilitado(&f, u"cmdPrimero"_s));
        QCOMPARE(Texto(&f, u"lblNumeroBoleto"_s), (es ? u"Boleto : 2"_s : u"Tickets/5 : 2"_s));

        // A go-to slip out of range: Msj::BoletoFueraDeRango with the number of pages.
        auto* ir = Control<QLineEdit>(&f, u"txtIrBoleto"_s);
        // Slip 3 lies beyond the two slips, so the message ends with the slip count, 2.
        ir->setText(u"3"_s);
        QTest::keyClick(ir, Qt::Key_Return);
        QCOMPARE(plataforma.Textos().value(0), Mensaje(Msj::BoletoFueraDeRango, e.Idioma) + u"2"_s);

        // 5 numbers and 1 star: Msj::EscrutarCincoYDos, the summary stays.
        Pulsar(&f, u"lblEstrella(6)"_s);
        Pulsar(&f, u"cmdEscrutar"_s);
        QCOMPARE(plataforma.Textos().value(1), Mensaje(Msj::EscrutarCincoYDos, e.Idioma));
        // A rejected check leaves the summary exactly as it was captured at opening.
        QCOMPARE(Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText(), premios);

        // close() returns false and the window stays. Leaving through cmdVolver hides it and
        // leaves ApuestasEscrutar empty in the caller's Estado.
        QVERIFY(!f.close());  // the title bar cannot close it
        Pulsar(&f, u"cmdVolver"_s);
        QVERIFY(!f.isVisible());
        QVERIFY(e.ApuestasEscrutar.empty());
    }

    // With no final bets and no main-window marks, the checker starts in file mode: the system
    // mode is disabled and the summary counts 0 tickets.
    void EscrutadorSinSistemaPasaAFicheroEImporta() {
        Estado e;
        e.Idioma = Idioma::Ingles;
        PlataformaGrabadora plataforma;
        DialogosFichero dialogos;
        frmEscrutar f(e, plataforma, dialogos, 0, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(Control<QRadioButton>(&f, u"optModo(1)"_s)->isChecked());
        QVERIFY(!Habilitado(&f, u"optModo(0)"_s));
        QVERIFY(Habilitado(&f, u"cmdDesdeFichero"_s));
        QVERIFY(
            Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText().contains(u"Tickets : 0"_s));

        plataforma.rutasAbrir.enqueue(Datos("apuestas_historial.txt"));
        // The fixture holds three bets, so the count becomes 3 and ApuestasEscrutar holds 3 × 7 =
        // 21 values. With no main-window numbers, the grid cell for 1 is red.
        Pulsar(&f, u"cmdDesdeFichero"_s);
        QCOMPARE(Control<QLineEdit>(&f, u"txtApuCombinacionNueva"_s)->text(), u"3"_s);
        QCOMPARE(Control<QLineEdit>(&f, u"txtFicheroASCII"_s)->text(), u"apuestas_historial.txt"_s);
        QVERIFY(
            Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText().contains(u"Tickets : 3"_s));
        QCOMPARE(Fondo(&f, u"lblNumero(0)"_s), QColor(255, 192, 192));
        // A click on the mode already chosen keeps the file's bets.
        Pulsar(&f, u"optModo(1)"_s);
        QVERIFY(Control<QRadioButton>(&f, u"optModo(1)"_s)->isChecked());
        QCOMPARE(Control<QLineEdit>(&f, u"txtApuCombinacionNueva"_s)->text(), u"3"_s);
        QCOMPARE(e.ApuestasEscrutar.size(), size_t{3 * 7});
        QVERIFY(
            Control<QPlainTextEdit>(&f, u"txtPremios"_s)->toPlainText().contains(u"Tickets : 3"_s));

        // The back-test of the file's bets against the fixture of draws.
        plataforma.rutasAbrir.enqueue(Datos("sorteos_historial.txt"));
        QString tabla;
        // EnModal presses cmdHistorial and runs the inspector while the back-test window is modal.
        // The table text is only copied there and asserted once the window is gone.
        QVERIFY(EnModal(
            u"frmHistorial"_s, [&] { Pulsar(&f, u"cmdHistorial"_s); },
            [&tabla](QWidget* w) {
                prueba::Captura(w, u"frmHistorial-en"_s);
                tabla = Control<QPlainTextEdit>(w, u"txtHistorial"_s)->toPlainText();
                Pulsar(w, u"cmdVolver"_s);
            }));
        QVERIFY(tabla.startsWith(u"Draws : 5\nDraws with a prize : 4\n"_s));
        QVERIFY(tabla.contains(u"Best prize : 5 + 2 (2 draws)"_s));
        prueba::Captura(&f, u"frmEscrutar-fichero-en"_s);
        Pulsar(&f, u"cmdVolver"_s);
    }

    // The back-test window closes like every tool window (cmdVolver, or Escape
    // pressing it; not the title bar) and counts one draw in the singular.
    void HistorialSeCierraConVolver_data() { FilasIdiomas(); }
    void HistorialSeCierraConVolver() {
        QFETCH(Idioma, idioma);
        const bool es = idioma == Idioma::Espanol;
        Estado e = ConSeisFinales(idioma);
        PlataformaGrabadora plataforma;
        DialogosFichero dialogos;
        frmEscrutar f(e, plataforma, dialogos, 6, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTemporaryDir carpeta;
        // Two draws: the first equals the winning bet 1 2 3 4 5 + 6 7, and the second shares only
        // four numbers with it. So 5 + 2 happens in exactly one draw and takes the singular.
        plataforma.rutasAbrir.enqueue(
            Escribir(carpeta, u"s.txt"_s, "2024-01-05,1,2,3,4,5,6,7\n2024-01-09,1,2,3,4,6,8,9\n"));
        QString tabla, volver;
        bool siguioTrasCerrar = false, cerrada = false;
        QVERIFY(EnModal(
            u"frmHistorial"_s, [&] { Pulsar(&f, u"cmdHistorial"_s); },
            [&](QWidget* w) {
                tabla = Control<QPlainTextEdit>(w, u"txtHistorial"_s)->toPlainText();
                volver = Control<QPushButton>(w, u"cmdVolver"_s)->text();
                // True only if the window was shown and close() was refused. && keeps close() from
                // being tried on a window that is already hidden.
                siguioTrasCerrar = w->isVisible() && !w->close();  // the title bar cannot
                prueba::Captura(w, es ? u"frmHistorial-es"_s : u"frmHistorial-volver-en"_s);
                QTest::keyClick(w, Qt::Key_Escape);  // presses cmdVolver
                // Read right after Escape, still inside the modal run, to prove the key alone
                // closed the window.
                cerrada = !w->isVisible();
            }));
        QVERIFY(cerrada);
        QVERIFY(siguioTrasCerrar);
        QCOMPARE(volver, es ? u"&Volver"_s : u"&Back"_s);
        QVERIFY2(tabla.contains(es ? u"Mejor premio : 5 + 2 (1 sorteo)\n"_s
                                   : u"Best prize : 5 + 2 (1 draw)\n"_s),
                 qPrintable(tabla));
        Pulsar(&f, u"cmdVolver"_s);
    }

    void Analisis_data() { FilasIdiomas(); }
    // Counts by default: number 10 is in one of four bets, so lblN(9) reads 1 on yellow and 25 %
    // after the switch. Number 50 is in no bet, so it stays blank on white. The switch button
    // shows the name of the other mode.
    void Analisis() {
        QFETCH(Idioma, idioma);
        const bool es = idioma == Idioma::Espanol;
        Estado e = CuatroFinales(idioma);
        PlataformaGrabadora plataforma;
        frmAnalisis f(e, plataforma, 4);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), es ? u"ANALISIS"_s : u"ANALYSIS"_s);
        QCOMPARE(Texto(&f, u"lblN(9)"_s), u"1"_s);
        QCOMPARE(Texto(&f, u"lblN(49)"_s), QString());
        QCOMPARE(Fondo(&f, u"lblN(49)"_s), QColor(Qt::white));
        QCOMPARE(Fondo(&f, u"lblN(9)"_s), QColor(255, 255, 128));
        QCOMPARE(Texto(&f, u"cmdSwitch"_s), u"%"_s);
        Pulsar(&f, u"cmdSwitch"_s);
        QCOMPARE(Texto(&f, u"lblN(9)"_s), u"25 %"_s);
        QCOMPARE(Texto(&f, u"cmdSwitch"_s), u"Nº"_s);
        prueba::Captura(&f, es ? u"frmAnalisis-es"_s : u"frmAnalisis-en"_s);
        Pulsar(&f, u"cmdSwitch"_s);
        QCOMPARE(Texto(&f, u"lblN(9)"_s), u"1"_s);

        // The star-pair panel starts hidden. Its list opens with pair 01 - 02, which is in three
        // bets' stars.
        QVERIFY(!Control<QWidget>(&f, u"picParejasEstrellas"_s)->isVisible());
        Pulsar(&f, u"cmdVerParejas"_s);
        QVERIFY(Control<QWidget>(&f, u"picParejasEstrellas"_s)->isVisible());
        QVERIFY(Control<QPlainTextEdit>(&f, u"txtParejas"_s)
                    ->toPlainText()
                    .startsWith(u" 1. 01 - 02: 3\n"_s));
        prueba::Captura(&f, es ? u"frmAnalisis-parejas-es"_s : u"frmAnalisis-parejas-en"_s);
        Pulsar(&f, u"cmdCerrar"_s);
        QVERIFY(!Control<QWidget>(&f, u"picParejasEstrellas"_s)->isVisible());

        // The full analysis is written to ZORVAN_ANALISIS.txt and handed to the platform's editor,
        // which records it in editados.
        Pulsar(&f, u"cmdVerAnalisis"_s);
        QCOMPARE(plataforma.editados.size(), 1);
        QVERIFY(plataforma.editados[0].endsWith(u"ZORVAN_ANALISIS.txt"_s));
        Pulsar(&f, u"cmdVolver"_s);
    }

    void Generador_data() { FilasIdiomas(); }
    void Generador() {
        QFETCH(Idioma, idioma);
        const bool es = idioma == Idioma::Espanol;
        Estado e;
        e.Idioma = idioma;
        PlataformaGrabadora plataforma;
        std::vector<uint8_t> enviadas;
        // The send callback copies the bets it receives and reports success, so cmdEnviarPrincipal
        // can be checked against f.Generadas().
        frmGeneradorApuestas f(e, plataforma, [&enviadas](const std::vector<uint8_t>& a) {
            enviadas = a;
            return true;
        });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(Texto(&f, u"lblTipoCombinacion"_s), es ? u"0 Números"_s : u"0 Numbers"_s);
        QVERIFY(!Habilitado(&f, u"cmdGuardarApuestas"_s));

        // Four numbers are one short of the five a bet needs, so generating shows
        // Msj::MinimoCincoNumeros.
        for (int i : {0, 1, 2, 3}) Pulsar(&f, NombreIndexado(u"lblNumero"_s, i));
        Pulsar(&f, u"cmdGenerar"_s);
        QCOMPARE(plataforma.Textos().value(0), Mensaje(Msj::MinimoCincoNumeros, e.Idioma));

        // Six numbers and stars 3 and 9 (indices 2 and 8) allow C(6,5) = 6 bets. Every generated
        // line therefore ends with the two stars.
        for (int i : {4, 5}) Pulsar(&f, NombreIndexado(u"lblNumero"_s, i));
        for (int i : {2, 8}) Pulsar(&f, NombreIndexado(u"lblEstrella"_s, i));
        QCOMPARE(Texto(&f, u"lblApuestasIniciales"_s), es ? u"6 Apuestas"_s : u"6 Tickets"_s);
        auto* cuenta = Control<QLineEdit>(&f, u"txtApuestas"_s);
        cuenta->setText(u"6"_s);
        // Asking for 6 of the 6 possible bets yields all of them, so the six lines must be
        // distinct. The progress bar is back at 0 once generation ends.
        Pulsar(&f, u"cmdGenerar"_s);
        const QStringList lineas = Control<QPlainTextEdit>(&f, u"txtApuestasGeneradas"_s)
                                       ->toPlainText()
                                       .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 6);
        QCOMPARE(QSet<QString>(lineas.begin(), lineas.end()).size(), 6);
        QVERIFY(lineas[0].endsWith(u" 03 09"_s));
        QCOMPARE(Control<BarraProgreso>(&f, u"picFondoProgressBar"_s)->Porcentaje(), 0);
        prueba::Captura(&f, es ? u"frmGeneradorApuestas-es"_s : u"frmGeneradorApuestas-en"_s);

        // The list to the clipboard, as the bet listing writes it.
        Pulsar(&f, u"cmdCopiar"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 Control<QPlainTextEdit>(&f, u"txtApuestasGeneradas"_s)->toPlainText());
        // The clipboard must equal both the shown list and TextoListadoApuestas on the generated
        // bets.
        QCOMPARE(QGuiApplication::clipboard()->text(), TextoListadoApuestas(f.Generadas(), true));

        Pulsar(&f, u"cmdEnviarPrincipal"_s);
        QCOMPARE(enviadas, f.Generadas());
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(u"g.txt"_s);
        plataforma.rutasGuardar.enqueue(ruta);
        Pulsar(&f, u"cmdGuardarApuestas"_s);
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        // The saved file has six CRLF-terminated lines, one per generated bet.
        QCOMPARE(fichero.readAll().count("\r\n"), 6);
        Pulsar(&f, u"cmdVolver"_s);
    }

    void GraficoDelAnalisisComoSusCuentas_data() { FilasIdiomas(); }
    void GraficoDelAnalisisComoSusCuentas() {
        QFETCH(Idioma, idioma);
        // The same four bets as the analysis test, so the label counts and percentages the bars
        // copy are known.
        Estado e = CuatroFinales(idioma);
        PlataformaGrabadora plataforma;
        frmAnalisis f(e, plataforma, 4);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QString etiqueta = QString::fromUtf8(QTest::currentDataTag());
        for (const bool ordenar : {false, true}) {
            if (ordenar)
                QTest::mouseClick(Control<QCheckBox>(&f, u"chkOrdenarGrafico"_s), Qt::LeftButton,
                                  {}, QPoint(4, 4));
            QCOMPARE(Control<QCheckBox>(&f, u"chkOrdenarGrafico"_s)->isChecked(), ordenar);
            for (const bool porcentaje : {false, true}) {
                // Pressing only when the mode differs keeps every pass in the mode it names,
                // whatever the last pass left.
                if (porcentaje != f.Porcentajes()) Pulsar(&f, u"cmdSwitch"_s);
                for (const auto& [grafico, prefijo, cuantas] :
                     {std::tuple{u"grfNumeros"_s, u"lblN"_s, 50},
                      std::tuple{u"grfEstrellas"_s, u"lblE"_s, 11}}) {
                    const BarrasGrafico& barras = Control<GraficoBarras>(&f, grafico)->Barras();
                    QCOMPARE(static_cast<int>(barras.size()), cuantas);
                    QVERIFY(Control<GraficoBarras>(&f, grafico)->Titulo().endsWith(u"(%)"_s) ==
                            porcentaje);
                    for (size_t i = 0; i < barras.size(); ++i) {
                        // Label minus one gives the index of the value label beside the bar; for
                        // example, bar "1" is compared with lblN(0).
                        const int valor = barras[i].etiqueta.toInt();
                        const QString mostrado =
                            Control<QLabel>(&f, NombreIndexado(prefijo, valor - 1))->text();
                        QCOMPARE(barras[i].texto, mostrado);
                        if (!ordenar) QCOMPARE(valor, static_cast<int>(i) + 1);
                        // Sorted, the heights are non-increasing; unsorted, bar i is number i + 1.
                        if (ordenar && i > 0) QVERIFY(barras[i - 1].valor >= barras[i].valor);
                    }
                }
            }
            Captura(&f,
                    u"frmAnalisis-grafico-"_s + (ordenar ? u"ordenado-"_s : QString()) + etiqueta);
        }
        // The most frequent number first, as high as its share of the bets.
        const BarraGrafico primera = Control<GraficoBarras>(&f, u"grfNumeros"_s)->Barras()[0];
        // The final pass was sorted and in percentages, so number 1, present in all four bets,
        // leads at 100.0.
        QCOMPARE(primera.etiqueta, u"1"_s);
        QCOMPARE(primera.valor, 100.0);
        Pulsar(&f, u"cmdVolver"_s);
    }

    void TablaGraficoYCsvDelHistorial_data() { FilasIdiomas(); }
    void TablaGraficoYCsvDelHistorial() {
        QFETCH(Idioma, idioma);
        const auto lengua = idioma;
        Estado e;
        e.Idioma = lengua;
        PlataformaGrabadora plataforma;
        DialogosFichero dialogos;
        frmEscrutar f(e, plataforma, dialogos, 0, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        plataforma.rutasAbrir.enqueue(Datos("apuestas_historial.txt"));
        Pulsar(&f, u"cmdDesdeFichero"_s);

        QTemporaryDir carpeta;
        const QString csv = carpeta.filePath(u"historial.csv"_s);
        // The expected rows are computed from the loaded bets and the fixture draws, so the window
        // is compared with FilasHistorial rather than with fixed text.
        const LecturaSorteos lectura = LeerSorteos(Datos("sorteos_historial.txt"), lengua);
        const std::vector<FilaHistorial> esperadas =
            FilasHistorial(e.ApuestasEscrutar, lectura.sorteos);
        QCOMPARE(esperadas.size(), size_t{5});
        // The draws path is used when cmdHistorial opens the window, and the CSV path when
        // cmdGuardarCSV saves.
        plataforma.rutasAbrir.enqueue(Datos("sorteos_historial.txt"));
        plataforma.rutasGuardar.enqueue(csv);
        // What the window shows, read inside it and checked once it is closed.
        QList<QStringList> celdas;
        QString cabecera;
        BarrasGrafico barras;
        // EnModal opens the window through cmdHistorial and reports whether the inspector ran. The
        // inspector copies the table, header and bars, saves the CSV, and leaves through
        // cmdVolver.
        QVERIFY(EnModal(
            u"frmHistorial"_s, [&] { Pulsar(&f, u"cmdHistorial"_s); },
            [&](QWidget* w) {
                const QAbstractItemModel* modelo = Control<QTableView>(w, u"tblSorteos"_s)->model();
                cabecera = modelo->headerData(0, Qt::Horizontal).toString();
                for (int r = 0; r < modelo->rowCount(); ++r) {
                    celdas.append(QStringList());
                    for (int c = 0; c < modelo->columnCount(); ++c)
                        celdas.back() << modelo->index(r, c).data().toString();
                }
                barras = Control<GraficoBarras>(w, u"grfHistorial"_s)->Barras();
                Captura(w, u"frmHistorial-tabla-"_s + QString::fromUtf8(QTest::currentDataTag()));
                Pulsar(w, u"cmdGuardarCSV"_s);
                Pulsar(w, u"cmdVolver"_s);
            }));
        QCOMPARE(cabecera, CabecerasHistorial(lengua)[0]);
        QCOMPARE(celdas.size(), 5);
        for (int r = 0; r < 5; ++r) {
            const FilaHistorial& fila = esperadas[static_cast<size_t>(r)];
            QCOMPARE(celdas[r],
                     (QStringList{fila.fecha, fila.combinacion, TextoMejorCategoria(fila.mejor),
                                  QString::number(fila.premios)}));
        }
        // Checked after the modal returns: bars and CSV against the functions fed the expected
        // rows, and no message was shown.
        QVERIFY(barras == BarrasHistorial(esperadas, lengua));
        QCOMPARE(Leer(csv), CsvHistorial(esperadas));
        QVERIFY(plataforma.mensajes.isEmpty());
        Pulsar(&f, u"cmdVolver"_s);
    }
};

QTEST_MAIN(TestVentanasHerramientas)
#include "test_ventanas_herramientas.moc"
