// The main window by keyboard alone: Tab reaches the grids, the toggles, the
// filter names, "Calcular" and the tools; the arrows, Space and Enter mark
// numbers and stars; Enter opens a filter editor and every tool window, and
// Escape closes them; F5 starts a search with cycles and Escape stops it.
#include <QComboBox>
#include <QSet>
#include <QStandardPaths>

#include "tests/apoyo/AyudaVentanas.h"
#include "widgets/RejillaNumeros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

class TestForm1Teclado : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    // Presses `tecla` where the keyboard is in `ventanaActiva`: its focused
    // widget, or the window itself.
    static void Tecla(int tecla, QWidget* ventanaActiva) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco->window() != ventanaActiva) foco = ventanaActiva;
        QTest::keyClick(foco, static_cast<Qt::Key>(tecla));
    }
    void Tecla(int tecla) { Tecla(tecla, ventana.get()); }

    // Presses Tab until `destino` has the focus; false once the chain comes
    // round to a widget it already passed without reaching it.
    bool TabHasta(QWidget* destino) {
        QSet<QWidget*> vistos;
        while (QApplication::focusWidget() != destino) {
            Tecla(Qt::Key_Tab);
            QWidget* foco = QApplication::focusWidget();
            if (!foco || vistos.contains(foco)) return false;
            vistos.insert(foco);
        }
        return true;
    }
    bool TabHasta(const QString& nombre) { return TabHasta(W(nombre)); }

    RejillaNumeros* Rejilla(const QString& prefijo) {
        return qobject_cast<RejillaNumeros*>(W(NombreIndexado(prefijo, 0))->parentWidget());
    }

    // Marks each value of `valores` (1-based, ascending down the grid's first
    // column) with Down and Space, starting from the grid's first cell.
    void MarcarPrimeraColumna(const QString& prefijo, const QList<int>& valores) {
        QVERIFY(TabHasta(Rejilla(prefijo)));
        int en = Rejilla(prefijo)->Actual() + 1;
        for (int v : valores) {
            for (; en > v; --en) Tecla(Qt::Key_Up);
            for (; en < v; ++en) Tecla(Qt::Key_Down);
            Tecla(Qt::Key_Space);
        }
    }

    // Opens `nombre` by pressing Enter on the focused control, and closes it
    // with Escape; the main window is active again afterwards, as the desktop
    // makes it.
    bool AbreYCierraConEscape(const QString& nombre) {
        const bool cerrada = EnModal(
            nombre, [this] { Tecla(Qt::Key_Return); },
            [](QWidget* w) { Tecla(Qt::Key_Escape, w); });
        ventana->activateWindow();
        return cerrada && QTest::qWaitForWindowActive(ventana.get());
    }

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QVERIFY(AbrirVentana());
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }
    void cleanup() { CerrarVentana(); }

    // The arrows move through the grid as it is laid out (numbers fill
    // columns of nine), Space and Enter toggle, and the row and column
    // toggles press with Space and Enter.
    void MarcaNumerosYEstrellas() {
        RejillaNumeros* numeros = Rejilla(u"lblNumero"_s);
        QVERIFY(TabHasta(numeros));
        QCOMPARE(numeros->Actual(), 0);
        QCOMPARE(numeros->Etiqueta(0)->lineWidth(), 3);  // the focus frame
        for (int tecla : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) Tecla(tecla);
        Tecla(Qt::Key_Space);  // row 2, column 2: number 21
        Tecla(Qt::Key_Right);
        Tecla(Qt::Key_Return);  // 30
        Tecla(Qt::Key_Enter);   // 30 again: unmarked
        Tecla(Qt::Key_Left);
        Tecla(Qt::Key_Enter);  // 21 again: unmarked ...
        Tecla(Qt::Key_Space);  // ... and marked
        QCOMPARE(Vista().MarcasDeNumeros(), MarcasNumeros().set(20));
        QCOMPARE(numeros->Etiqueta(20)->accessibleName(), u"Número 21, marcado"_s);

        RejillaNumeros* estrellas = Rejilla(u"lblEstrella"_s);
        QVERIFY(TabHasta(estrellas));
        QCOMPARE(numeros->Etiqueta(20)->lineWidth(), 1);  // the frame left with the focus
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Space);  // star 2
        Tecla(Qt::Key_Right);
        Tecla(Qt::Key_Return);  // star 6, four rows per column
        QCOMPARE(Vista().MarcasDeEstrellas(), MarcasEstrellas().set(1).set(5));

        QVERIFY(TabHasta(u"imgINIColumna(5)"_s));
        Tecla(Qt::Key_Return);  // 46 unmarked: the column is marked
        QVERIFY(TabHasta(u"imgINIFila(0)"_s));
        Tecla(Qt::Key_Space);  // 1 unmarked: the row is marked
        MarcasNumeros esperadas = MarcasNumeros().set(20);
        for (int n : {1, 10, 19, 28, 37, 46, 47, 48, 49, 50}) esperadas.set(n - 1);
        QCOMPARE(Vista().MarcasDeNumeros(), esperadas);
        QCOMPARE(TextoDe(u"txtApuestasIniciales"_s), u"462"_s);  // C(11, 5)
    }

    // A filter name takes the focus, shows the hover highlight and opens its
    // editor with Enter; Escape presses the editor's "Volver".
    void AbreUnEditorDeFiltro() {
        UsarEditoresDeFiltros();
        QVERIFY(TabHasta(u"lblFiltro(4)"_s));
        QVERIFY(W(u"lblFiltro(4)"_s)->font().underline());
        QVERIFY(AbreYCierraConEscape(u"frmFiltroPARESIMPARES"_s));
        QVERIFY(plataforma.mensajes.isEmpty());
    }

    // "Calcular" by keyboard, then every tool window opens with Enter and
    // closes with Escape.
    void CalculaYAbreCadaHerramienta() {
        MarcarPrimeraColumna(u"lblNumero"_s, {1, 2, 3, 4, 5, 6, 7});
        MarcarPrimeraColumna(u"lblEstrella"_s, {1, 2});
        QVERIFY(TabHasta(u"lblCalcular"_s));
        Tecla(Qt::Key_Return);  // "5 (n)", 100 %: no reduction window
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), u"21"_s);

        const std::pair<QString, QString> herramientas[] = {
            {u"imgGarantias"_s, u"frmGarantiasTOTAL"_s},
            {u"imgEscrutador"_s, u"frmEscrutar"_s},
            {u"imgAnalisis"_s, u"frmAnalisis"_s},
            {u"imgSistemasPropios"_s, u"frmSistemasPropios"_s},
            {u"imgImprimir"_s, u"frmImprimir"_s},
            {u"cmdGeneradorApuestas"_s, u"frmGeneradorApuestas"_s},
        };
        for (const auto& [imagen, herramienta] : herramientas) {
            QVERIFY2(TabHasta(imagen), qPrintable(imagen));
            QVERIFY2(AbreYCierraConEscape(herramienta), qPrintable(herramienta));
        }
        QVERIFY(plataforma.mensajes.isEmpty());
    }

    // F5 with "Ciclos" on (as at start-up) runs until stopped: Escape stops
    // it, and the best system found so far stays.
    void EscapeDetieneLaBusqueda() {
        MarcarPrimeraColumna(u"lblNumero"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        MarcarPrimeraColumna(u"lblEstrella"_s, {1, 2});
        QVERIFY(TabHasta(u"cboTipoReduccion"_s));
        Tecla(Qt::Key_Down);
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboTipoReduccion"_s)->currentIndex(), 1);
        QString mejor;
        int escapes = 0;
        plataforma.alCeder = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (escapes > 0 || !modal || modal->objectName() != u"frmVentanaProceso"_s) return;
            mejor = Control<QLabel>(modal, u"lblApuestasVP"_s)->text();
            if (mejor == u"126"_s) return;  // nothing found yet: C(9, 5)
            Tecla(Qt::Key_Escape, modal);
            ++escapes;
        };
        Tecla(Qt::Key_F5);
        QCOMPARE(escapes, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!estado.Calculando);
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), mejor);
        QCOMPARE(QString::number(estado.NumApuestasFinales()), mejor);
    }
};

QTEST_MAIN(TestForm1Teclado)
#include "test_form1_teclado.moc"
