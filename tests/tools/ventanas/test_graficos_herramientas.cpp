// The charts of the tools, in both languages with screenshots: the analysis
// chart against the value labels it stands beside (counts and percentages, in
// number order and sorted), and the history window's table, chart and CSV
// file against the draw-by-draw rows of the back-test.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "config-zorvandia-tests.h"
#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tools/HistorialFilas.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "widgets/GraficoBarras.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Both tests run once per language row from FilasIdiomas. Each builds its window on a local Estado
// with its own recording platform.
class TestGraficosHerramientas : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void GraficoDelAnalisisComoSusCuentas_data() { FilasIdiomas(); }
    void GraficoDelAnalisisComoSusCuentas() {
        QFETCH(int, idioma);
        Estado e;
        e.Idioma = static_cast<int16_t>(idioma);
        // Four bets of seven values, five numbers then two stars. Number 1 is in all four bets, so
        // in the sorted chart it comes first at 100.
        e.ApuestasFinales = {1, 2, 3, 4, 10, 1, 2, 1, 5, 6, 7, 8,  1,  2,
                             1, 5, 6, 7, 9,  1, 2, 1, 5, 6, 7, 11, 10, 11};
        PlataformaGrabadora plataforma;
        frmAnalisis f(e, plataforma, 4);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QString etiqueta = QString::fromUtf8(QTest::currentDataTag());
        // Two passes, unsorted then sorted. The checkbox is clicked only before the second pass,
        // and its state is verified on both.
        for (const bool ordenar : {false, true}) {
            if (ordenar)
                QTest::mouseClick(Control<QCheckBox>(&f, u"chkOrdenarGrafico"_s), Qt::LeftButton,
                                  {}, QPoint(4, 4));
            QCOMPARE(Control<QCheckBox>(&f, u"chkOrdenarGrafico"_s)->isChecked(), ordenar);
            for (const bool porcentaje : {false, true}) {
                // cmdSwitch toggles between counts and percentages. It is pressed only when the
                // mode differs from the one wanted, so each inner pass starts right whatever the
                // previous one left.
                if (porcentaje != f.Porcentajes()) Pulsar(&f, u"cmdSwitch"_s);
                // 50 number bars sit beside the lblN labels and 11 star bars beside the lblE
                // labels. A chart's title ends in "(%)" exactly when percentages are shown.
                for (const auto& [grafico, prefijo, cuantas] :
                     {std::tuple{u"grfNumeros"_s, u"lblN"_s, 50},
                      std::tuple{u"grfEstrellas"_s, u"lblE"_s, 11}}) {
                    const BarrasGrafico& barras = Control<GraficoBarras>(&f, grafico)->Barras();
                    QCOMPARE(static_cast<int>(barras.size()), cuantas);
                    QVERIFY(Control<GraficoBarras>(&f, grafico)->Titulo().endsWith(u"(%)"_s) ==
                            porcentaje);
                    for (size_t i = 0; i < barras.size(); ++i) {
                        // A bar's label is its number, so the label minus one names the value
                        // label beside it; for example, bar "10" is compared with lblN(9).
                        const int valor = barras[i].etiqueta.toInt();
                        const QString mostrado =
                            Control<QLabel>(&f, NombreIndexado(prefijo, valor - 1))->text();
                        QCOMPARE(barras[i].texto, mostrado);
                        if (!ordenar) QCOMPARE(valor, static_cast<int>(i) + 1);
                        // Unsorted, bar i is number i + 1. Sorted, the heights never rise from one
                        // bar to the next, and equal heights are allowed.
                        if (ordenar && i > 0) QVERIFY(barras[i - 1].valor >= barras[i].valor);
                    }
                }
            }
            Captura(&f,
                    u"frmAnalisis-grafico-"_s + (ordenar ? u"ordenado-"_s : QString()) + etiqueta);
        }
        // The most frequent number first, as high as its share of the bets.
        const BarraGrafico primera = Control<GraficoBarras>(&f, u"grfNumeros"_s)->Barras()[0];
        // The last pass left the chart sorted and in percentages, so the first bar is number 1 at
        // 100.0.
        QCOMPARE(primera.etiqueta, u"1"_s);
        QCOMPARE(primera.valor, 100.0);
        Pulsar(&f, u"cmdVolver"_s);
    }

    void TablaGraficoYCsvDelHistorial_data() { FilasIdiomas(); }
    void TablaGraficoYCsvDelHistorial() {
        QFETCH(int, idioma);
        const auto lengua = static_cast<int16_t>(idioma);
        Estado e;
        e.Idioma = lengua;
        PlataformaGrabadora plataforma;
        DialogosFichero dialogos;
        frmEscrutar f(e, plataforma, dialogos, 0, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // cmdDesdeFichero takes its bets file from this queued path, standing in for the open
        // dialog.
        plataforma.rutasAbrir.enqueue(Datos("apuestas_historial.txt"));
        Pulsar(&f, u"cmdDesdeFichero"_s);

        QTemporaryDir carpeta;
        const QString csv = carpeta.filePath(u"historial.csv"_s);
        const LecturaSorteos lectura = LeerSorteos(Datos("sorteos_historial.txt"), lengua);
        // The expected rows come from FilasHistorial on the same bets and draws the window will
        // read, so the window is checked against that function. The fixture gives five draws.
        const std::vector<FilaHistorial> esperadas =
            FilasHistorial(e.ApuestasEscrutar, lectura.sorteos);
        QCOMPARE(esperadas.size(), size_t{5});
        // Consumed in order: the draws file when the back-test window opens, then the CSV path
        // when cmdGuardarCSV saves.
        plataforma.rutasAbrir.enqueue(Datos("sorteos_historial.txt"));
        plataforma.rutasGuardar.enqueue(csv);
        // What the window shows, read inside it and checked once it is closed.
        QList<QStringList> celdas;
        QString cabecera;
        BarrasGrafico barras;
        // The inspector only copies the header, every cell and the bars out and then closes the
        // window. A QCOMPARE inside the lambda would merely return from the lambda, so the checks
        // come afterwards.
        EnModal(u"frmHistorial"_s, [&](QWidget* w) {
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
            w->close();
        });
        Pulsar(&f, u"cmdHistorial"_s);
        QCOMPARE(cabecera, CabecerasHistorial(lengua)[0]);
        QCOMPARE(celdas.size(), 5);
        for (int r = 0; r < 5; ++r) {
            const FilaHistorial& fila = esperadas[static_cast<size_t>(r)];
            QCOMPARE(celdas[r],
                     (QStringList{fila.fecha, fila.combinacion, TextoMejorCategoria(fila.mejor),
                                  QString::number(fila.premios)}));
        }
        // The bars and the saved CSV must equal what BarrasHistorial and CsvHistorial build from
        // the expected rows, and no message may have been shown.
        QVERIFY(barras == BarrasHistorial(esperadas, lengua));
        QCOMPARE(Leer(csv), CsvHistorial(esperadas));
        QVERIFY(plataforma.mensajes.isEmpty());
        Pulsar(&f, u"cmdVolver"_s);
    }
};

QTEST_MAIN(TestGraficosHerramientas)
#include "test_graficos_herramientas.moc"
