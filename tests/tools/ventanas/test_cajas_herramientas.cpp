// Every input box of the tool windows takes what a user types: the box is
// clicked, its text selected with Ctrl+A and replaced by typing, key by key.
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "engine/ventanas/frmOptimizar.h"
#include "print/ventanas/frmImprimir.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmGeneradorApuestas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Builds each tool window directly over a freshly reset state, platform and print configuration,
// shows it, and types into one named line edit the way a user would. Each data row names a window,
// an optional control to click first, a box and the text to type. Crear maps the window name to a
// factory, so a row naming an unknown window makes map::at throw. Each row rebuilds estado,
// apuestas, plataforma and config before calling Crear, because the factories capture this and
// pass those members to the window they build. cleanup drops the window between rows.
class TestCajasHerramientas : public QObject {
    Q_OBJECT

    Estado estado;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    ConfiguracionImpresion config;
    // Holds twelve bets of seven bytes each, filled per row. frmImprimir receives the vector's
    // address through EntradaImprimir, so it is a member that lives as long as the test object
    // rather than a local of the row.
    std::vector<uint8_t> apuestas;
    // Kept as a member so cleanup can destroy the window after each row, before the next row
    // resets the members it was built over.
    std::unique_ptr<QDialog> ventana;

    // The tool windows by name, each over a state with twelve final bets.
    std::unique_ptr<QDialog> Crear(const QString& nombre) {
        // The map is rebuilt on every call, but only the chosen factory is invoked, so only one
        // window is constructed.
        const std::map<QString, std::function<std::unique_ptr<QDialog>()>> fabricas{
            {u"frmOptimizar"_s,
             [this] {
                 return std::make_unique<frmOptimizar>(estado, plataforma, EntradaOptimizar{});
             }},
            {u"frmEscrutar"_s,
             [this] {
                 return std::make_unique<frmEscrutar>(estado, plataforma, dialogos, 12,
                                                      MarcasEstrellas{});
             }},
            {u"frmGeneradorApuestas"_s,
             [this] {
                 // This callback returns true for any bets it is handed, so whatever the generator
                 // passes on is accepted.
                 return std::make_unique<frmGeneradorApuestas>(
                     estado, plataforma, [](const std::vector<uint8_t>&) { return true; });
             }},
            {u"frmImprimir"_s,
             [this] {
                 return std::make_unique<frmImprimir>(
                     config, EntradaImprimir{kOrigenPrincipal, 12, &apuestas, u"Base"_s, {}},
                     estado.Idioma, plataforma);
             }},
        };
        // at throws std::out_of_range when nombre has no factory, so a misspelt row fails instead
        // of building nothing.
        return fabricas.at(nombre)();
    }

  private Q_SLOTS:
    // Test mode sends QStandardPaths locations to test folders, so files or settings the windows
    // write stay away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after every row, including a failed one, so the next row starts with no window open.
    void cleanup() { ventana.reset(); }

    // Rows with a control in antes click it before the box is checked for being visible and
    // enabled. optImBoletos(1) precedes the first and last slip boxes, and optImBoletos(2)
    // precedes the single slip box.
    void SeEscribeEnCadaCaja_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("antes");  // a control clicked first, if any
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("escrito");
        QTest::newRow("optimizador, segundos")
            << u"frmOptimizar"_s << QString() << u"txtSegundos"_s << u"30"_s;
        QTest::newRow("escrutador, ir a boleto")
            << u"frmEscrutar"_s << QString() << u"txtIrBoleto"_s << u"2"_s;
        QTest::newRow("generador, apuestas")
            << u"frmGeneradorApuestas"_s << QString() << u"txtApuestas"_s << u"12"_s;
        // A negative margin is typed to check that the box accepts the minus sign as well as the
        // digits.
        QTest::newRow("imprimir, margen izquierdo")
            << u"frmImprimir"_s << QString() << u"txtAnchuraREVERSOBOLETOS"_s << u"-15"_s;
        QTest::newRow("imprimir, margen superior")
            << u"frmImprimir"_s << QString() << u"txtAlturaREVERSOBOLETOS"_s << u"25"_s;
        QTest::newRow("imprimir, primer boleto")
            << u"frmImprimir"_s << u"optImBoletos(1)"_s << u"txtPriBoleto"_s << u"2"_s;
        QTest::newRow("imprimir, ultimo boleto")
            << u"frmImprimir"_s << u"optImBoletos(1)"_s << u"txtUltBoleto"_s << u"3"_s;
        QTest::newRow("imprimir, un boleto")
            << u"frmImprimir"_s << u"optImBoletos(2)"_s << u"txtNBoleto"_s << u"3"_s;
        QTest::newRow("imprimir, nombre de la base")
            << u"frmImprimir"_s << QString() << u"txtNombreQuinielaBase"_s << u"Mi base 2"_s;
    }
    void SeEscribeEnCadaCaja() {
        QFETCH(QString, nombre);
        QFETCH(QString, antes);
        QFETCH(QString, caja);
        QFETCH(QString, escrito);
        // Every member the factories read is reset here, before Crear runs, so no state from one
        // row can carry into the next.
        estado = Estado{};
        estado.Idioma = Idioma::Espanol;
        estado.NumerosBase = {1, 2, 3, 4, 5, 6};
        apuestas.clear();
        // Each bet is 1 2 3 4, then 6+i, then 1 2. For i = 11 the fifth byte is 17, so the twelve
        // bets differ only in that byte, and the vector ends 84 bytes long.
        for (uint8_t i = 0; i < 12; ++i)
            apuestas.insert(apuestas.end(), {1, 2, 3, 4, uint8_t(6 + i), 1, 2});
        estado.ApuestasFinales = apuestas;
        plataforma = PlataformaGrabadora{};
        config = {};
        ventana = Crear(nombre);
        ventana->show();
        // Clicks and key presses are sent only after the window is active, so the focus check that
        // follows can succeed.
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        if (!antes.isEmpty()) QTest::mouseClick(Control(ventana.get(), antes), Qt::LeftButton);
        auto* c = Control<QLineEdit>(ventana.get(), caja);
        QVERIFY(c->isVisible() && c->isEnabled());
        QTest::mouseClick(c, Qt::LeftButton);
        // Focus must follow the click; otherwise Ctrl+A and the typed keys would go to another
        // widget, and the final compare would fail for the wrong reason.
        QCOMPARE(QApplication::focusWidget(), c);
        // Ctrl+A selects whatever the box already holds, so the typed keys replace it instead of
        // appending. The compare then requires the box to hold exactly escrito.
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c, escrito);
        QCOMPARE(c->text(), escrito);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot in turn. The
// moc include below supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestCajasHerramientas)
#include "test_cajas_herramientas.moc"
