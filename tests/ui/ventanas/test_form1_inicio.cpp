// Main window: the start-up state of its controls, the lists of controls it
// finds by name, the menus, the tools not available yet, and the language
// switch over the whole caption table.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "core/Version.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "ui/Enlaces.h"
#include "ui/FicherosRecientes.h"
#include "ui/LogicaForm1.h"
#include "ui/TextosForm1.h"
#include "ui/ventanas/Form1.h"
#include "widgets/AplicarTextos.h"
#include "widgets/ControlPorNombre.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The text a control of the table should show in a language.
QString Esperado(const TextoControl& t, Idioma idioma) {
    // Built from the table's text in that language, then adjusted for two cases: the menuWeb entry
    // gets DireccionWeb() appended, and a Caption of any control whose name starts with "lbl" is
    // passed through TextoVisible before it is compared.
    QString texto = t.EnIdioma(idioma);
    if (t.control == u"menuWeb"_s) texto += DireccionWeb();
    if (t.propiedad == Propiedad::Caption && t.control.startsWith(u"lbl"_s))
        texto = TextoVisible(texto);
    return texto;
}

// Reads the text of every table entry, in table order, and then four count and label controls
// outside the table. CambioDeIdioma relies on that order: mid(TextosPrincipal().size()) leaves
// exactly those four tail entries.
QStringList TodosLosTextos(QObject* raiz) {
    QStringList l;
    for (const TextoControl& t : TextosPrincipal()) l << LeerTexto(raiz, t.control, t.propiedad);
    for (const QString& c : {u"txtApuestasIniciales"_s, u"txtTOTALInicialesAUX"_s,
                             u"lblEstrellasInicialesAUX"_s, u"lblTipoCombinacion"_s})
        l << Control(raiz, c)->property("text").toString();
    return l;
}

}  // namespace

class TestForm1Inicio : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // Test mode points QStandardPaths' writable locations at test folders, apart from the
        // user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Settings of its own, without recent files left by other tests.
        QCoreApplication::setApplicationName(u"test_form1_inicio"_s);
        // The application name must be set first, since a default-constructed QSettings takes its
        // store from it. Removing the recent-files key makes every run start with an empty list.
        QSettings().remove(QString::fromUtf16(kClaveRecientes));
    }
    void init() {
        // The callback gives the state values unlike the start-up ones: English, an unsaved base,
        // filter 3 on, a changed minimum sum and a winning combination of 9s. EstadoDeArranque can
        // then tell that opening the window overwrote each of them. QVERIFY fails the test at once
        // if the window could not be opened.
        QVERIFY(AbrirVentana([](Estado& e) {
            e.Idioma = Idioma::Ingles;     // start-up sets Spanish
            e.BaseGuardada = false;        // ... and a saved base
            e.Activados[3] = 1;            // ... and every filter off
            e.Filtros.SumaMinima[1] = 40;  // ... and the filter defaults
            e.CombinacionGanadora = {9, 9, 9, 9, 9, 9, 9};
        }));
    }
    // Closing after each test function means every test starts from a newly opened window.
    void cleanup() { CerrarVentana(); }

    void EstadoDeArranque() {
        // The title has no " *" at start-up because the base starts saved; CambioDeIdioma shows
        // the mark appearing once numbers are marked.
        QCOMPARE(ventana->windowTitle(), NombreYVersion());
        QCOMPARE(NumeroIdioma(estado.Idioma), 1);  // Spanish, by its number
        QVERIFY(estado.BaseGuardada);
        QCOMPARE(estado.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(estado.Filtros == ConfiguracionFiltros{});
        QCOMPARE(estado.Activados, FiltrosActivados{});

        // Fifty entries, "1" to "50", with "5" selected.
        auto* numeros = Control<QComboBox>(ventana.get(), u"cboNumeros"_s);
        QCOMPARE(numeros->count(), 50);
        QCOMPARE(numeros->itemText(0), u"1"_s);
        QCOMPARE(numeros->itemText(49), u"50"_s);
        QCOMPARE(numeros->currentText(), u"5"_s);
        auto* estrellas = Control<QComboBox>(ventana.get(), u"cboEstrellas"_s);
        // Eleven entries for the stars, with "2" selected.
        QCOMPARE(estrellas->count(), 11);
        QCOMPARE(estrellas->currentText(), u"2"_s);
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboTipoReduccion"_s)->currentText(),
                 u"5 (n)"_s);
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboTipoReduccionEstrellas"_s)->currentText(),
                 u"2 (n)"_s);
        QVERIFY(Control<QRadioButton>(ventana.get(), u"optBase(0)"_s)->isChecked());
        QVERIFY(Control<QRadioButton>(ventana.get(), u"optTipo(1)"_s)->isChecked());
        QCOMPARE(Control<QRadioButton>(ventana.get(), u"optTipo(1)"_s)->text(), u"Porcentaje"_s);
        auto* columnas = Control<QLineEdit>(ventana.get(), u"txtNColumnas"_s);
        QCOMPARE(columnas->text(), u"1"_s);
        // The column count is disabled because optTipo(1), the percentage option, is the checked
        // one; OpcionesDeReduccion shows optTipo(0) enabling it.
        QVERIFY(!columnas->isEnabled());
        QCOMPARE(Control<QLineEdit>(ventana.get(), u"txtPorcentaje"_s)->text(), u"100"_s);
        QVERIFY(Control<QCheckBox>(ventana.get(), u"chkActivarCiclos"_s)->isChecked());
        QVERIFY(!Control<QCheckBox>(ventana.get(), u"chkAleatorio"_s)->isChecked());
        QCOMPARE(Control<QLineEdit>(ventana.get(), u"txtFicheroBASE"_s)->text(),
                 u"Sin guardar.xml"_s);
        // These controls belong to building from a file, and start hidden because optBase(0) is
        // checked.
        for (const QString& oculto : {u"txtFicheroASCII"_s, u"cmdDesdeFichero"_s,
                                      u"lblTitFichero"_s, u"picVentanaEspera"_s})
            QVERIFY2(!Control(ventana.get(), oculto)->isVisible(), qPrintable(oculto));
        QVERIFY(Control(ventana.get(), u"lblTitDesdeCero"_s)->isEnabled());
        QVERIFY(!Control(ventana.get(), u"lblTitDesdeFichero"_s)->isEnabled());
        // Each of the ten filters starts unchecked, with "-" as its eliminated count.
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!Control<QCheckBox>(ventana.get(), NombreIndexado(u"chkFiltros"_s, i))
                         ->isChecked());
            QCOMPARE(
                Control<QLabel>(ventana.get(), NombreIndexado(u"lblNumeroELiminadas"_s, i))->text(),
                u"-"_s);
        }
        // A filled background is how the window marks a number, so no number is marked at
        // start-up.
        for (int i = 0; i < 50; ++i)
            QVERIFY(!Control<QLabel>(ventana.get(), NombreIndexado(u"lblNumero"_s, i))
                         ->autoFillBackground());
        QCOMPARE(Control<QLabel>(ventana.get(), u"lblTipoCombinacion"_s)->text(),
                 u"0 Números y 0 Estrellas"_s);
        QCOMPARE(Control<QLineEdit>(ventana.get(), u"txtApuestasIniciales"_s)->text(), u"0"_s);
        QCOMPARE(Control<QLineEdit>(ventana.get(), u"txtApuestasReducidas"_s)->toolTip(),
                 u"0.00 Euros"_s);
        // Timer1 is set to a 5 ms interval but is not running until something starts it.
        auto* timer = Control<QTimer>(ventana.get(), u"Timer1"_s);
        QCOMPARE(timer->interval(), 5);
        QVERIFY(!timer->isActive());
    }

    void TextosDeArranqueEnEspanol() {
        // For each table entry, a matching (control, property) pair in the designed table means
        // the window still shows its designed Spanish text. Otherwise the table's own Spanish text
        // is expected. The inner loop does not stop at the first match, so any duplicate entries
        // are each compared.
        for (const TextoControl& t : TextosPrincipal()) {
            bool disenado = false;
            for (const TextoControl& i : TextosPrincipalIniciales())
                if (i.control == t.control && i.propiedad == t.propiedad) {
                    QCOMPARE(LeerTexto(ventana.get(), t.control, t.propiedad),
                             i.EnIdioma(Idioma::Espanol));
                    disenado = true;
                }
            if (!disenado)
                QCOMPARE(LeerTexto(ventana.get(), t.control, t.propiedad),
                         Esperado(t, Idioma::Espanol));
        }
        // Two literal checks that do not come from the table, so an entry that is wrong in the
        // table itself still shows up here.
        QCOMPARE(LeerTexto(ventana.get(), u"lblFiltro(0)"_s, Propiedad::Caption),
                 u"1.Bajos y Altos"_s);
        QCOMPARE(LeerTexto(ventana.get(), u"menuWeb"_s, Propiedad::Caption),
                 u"Web: "_s + DireccionWeb());
    }

    // Each list the window finds by name, with one misspelt name added, stops
    // the lookup instead of being skipped.
    void UnNombreErradoEnUnRegistroFalla() {
        // Differs from a real filter label only by a zero in place of the letter o.
        const QString errado = u"lblFiltr0(3)"_s;
        for (const QStringList& nombres : {ControlesCalculo(), ControlesSeleccion()}) {
            // With correct names, the lookup returns one control per name.
            QCOMPARE(ControlesPorNombre(ventana.get(), nombres).size(), size_t(nombres.size()));
            QVERIFY_THROWS_EXCEPTION(
                std::logic_error,
                ControlesPorNombre(ventana.get(), QStringList(nombres) << errado));
        }
        // Pointers avoid copying each table twice. Each one is copied into a vector, the bad name
        // is appended as a Tooltip entry, and applying it must throw.
        for (const auto* tabla : {&TextosPrincipal(), &TextosPrincipalIniciales()}) {
            std::vector<TextoControl> conErrado = *tabla;
            conErrado.push_back({errado, Propiedad::Tooltip, "x"});
            QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                     AplicarTextos(ventana.get(), conErrado, Idioma::Ingles));
        }
    }

    void MenusEnSuOrden() {
        auto* barra = ventana->menuBar();
        QStringList menus;
        // Every top-level action of the bar is expected to carry a menu, and is read by the menu's
        // object name.
        for (QAction* a : barra->actions()) menus << a->menu()->objectName();
        QCOMPARE(menus, (QStringList{u"menuArchivo"_s, u"menuDesarrollos"_s, u"menuUtilidades"_s,
                                     u"menuAyuda"_s}));
        // Lists a menu's items by object name, with "-" for each separator, joined by single
        // spaces.
        auto elementos = [&](const QString& menu) {
            QStringList l;
            for (QAction* a : Control<QMenu>(ventana.get(), menu)->actions())
                l << (a->isSeparator() ? u"-"_s : a->objectName());
            return l.join(u' ');
        };
        QCOMPARE(elementos(u"menuArchivo"_s),
                 u"menuNuevaBaseXML menuAbrirBaseXML menuGuardarBaseXML - menuGuardarASCII "
                 u"menuCopiarApuestas - - menuSalir"_s);
        // The second separator is the recent files' own, shown only with files.
        QVERIFY(!Control<QMenu>(ventana.get(), u"menuArchivo"_s)->actions().at(7)->isVisible());
        QCOMPARE(
            elementos(u"menuDesarrollos"_s),
            u"menuCalcularCombinacion menuImprimirCombinacion - menuAnalisis menuGarantiasYPremios"_s);
        // The language submenu follows the described items.
        QCOMPARE(elementos(u"menuUtilidades"_s),
                 u"menuEscrutador menuGeneradorApuestas menuSistemasPropios menuAlgebra - "
                 u"menuVerResumenFiltros menuInformeApuestasEliminadas - menuJuegoDoceEstrellas "
                 u"- menuIdiomaAccion"_s);
        // Five language entries, indexed 0 to 4, reached through menuIdiomaAccion in Utilidades.
        QCOMPARE(elementos(u"menuIdioma"_s),
                 u"menuIdiomas(0) menuIdiomas(1) menuIdiomas(2) menuIdiomas(3) menuIdiomas(4)"_s);
        QCOMPARE(elementos(u"menuAyuda"_s),
                 u"menuManual menuWeb - menuComprobarVersion - menuAcercade"_s);
    }

    // Every tool image and menu entry is enabled, with its plain tooltip, in
    // both languages and after a calculation's disable / enable.
    void HerramientasDisponibles() {
        // The list mixes widgets and QActions. Both expose "enabled" and "toolTip" properties, so
        // they are found as plain QObject and read through property().
        const QStringList herramientas{u"imgGarantias"_s,
                                       u"imgEscrutador"_s,
                                       u"imgAnalisis"_s,
                                       u"imgSistemasPropios"_s,
                                       u"imgImprimir"_s,
                                       u"cmdGeneradorApuestas"_s,
                                       u"menuAnalisis"_s,
                                       u"menuGarantiasYPremios"_s,
                                       u"menuEscrutador"_s,
                                       u"menuGeneradorApuestas"_s,
                                       u"menuSistemasPropios"_s,
                                       u"menuAlgebra"_s,
                                       u"menuImprimirCombinacion"_s,
                                       u"menuComprobarVersion"_s,
                                       u"menuAcercade"_s,
                                       u"cmdImprimirInformeApuestas"_s};
        // Spanish is clicked first and English last, so the final check at the end reads English
        // tooltips.
        for (const QString& bandera : {u"imgEspana"_s, u"imgInglaterra"_s}) {
            Clic(bandera);
            // Disabling and enabling as a calculation does, so each tool must come back enabled
            // through Habilitar.
            Vista().Deshabilitar();
            Vista().Habilitar();
            for (const QString& nombre : herramientas) {
                QObject* o = ventana->findChild<QObject*>(nombre);
                QVERIFY2(o, qPrintable(nombre));
                QVERIFY2(o->property("enabled").toBool(), qPrintable(nombre));
                const QString aviso = o->property("toolTip").toString();
                QVERIFY2(!aviso.contains(u"próximamente"_s) && !aviso.contains(u"coming soon"_s),
                         qPrintable(aviso));
            }
        }
        // "Guarantees" is the English tooltip, left by the last flag in the loop.
        QCOMPARE(Control(ventana.get(), u"imgGarantias"_s)->toolTip(), u"Guarantees"_s);
    }

    void CambioDeIdioma() {
        // Some marks so that the counts are not all zero.
        for (int i : {0, 1, 2, 3, 4, 5, 6})
            QTest::mouseClick(Control(ventana.get(), NombreIndexado(u"lblNumero"_s, i)),
                              Qt::LeftButton);
        for (int i : {0, 1})
            QTest::mouseClick(Control(ventana.get(), NombreIndexado(u"lblEstrella"_s, i)),
                              Qt::LeftButton);
        // Recorded in Spanish after the marks, for the round-trip comparison at the end.
        const QStringList antes = TodosLosTextos(ventana.get());
        Control<QAbstractButton>(ventana.get(), u"imgInglaterra"_s)->click();
        // English is language number 2; Spanish is 1, as EstadoDeArranque checks.
        QCOMPARE(NumeroIdioma(estado.Idioma), 2);
        for (const TextoControl& t : TextosPrincipal())
            QCOMPARE(LeerTexto(ventana.get(), t.control, t.propiedad), Esperado(t, Idioma::Ingles));
        // The marks left the setting unsaved; the caption's mark does not depend on the language.
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" *"_s);
        QCOMPARE(Control<QLabel>(ventana.get(), u"lblTipoCombinacion"_s)->text(),
                 u"7 Numbers and 2 Stars"_s);
        QCOMPARE(Control<QLineEdit>(ventana.get(), u"txtApuestasIniciales"_s)->text(), u"21"_s);

        // The flag already shown changes nothing.
        const QStringList ingles = TodosLosTextos(ventana.get());
        // Clicking the English flag a second time.
        Control<QAbstractButton>(ventana.get(), u"imgInglaterra"_s)->click();
        QCOMPARE(TodosLosTextos(ventana.get()), ingles);
        // Saves a screenshot of the English window under the name "form1-ingles".
        Captura(ventana.get(), u"form1-ingles"_s);

        // Back to Spanish: the table's texts, the designed ones are gone.
        Control<QAbstractButton>(ventana.get(), u"imgEspana"_s)->click();
        // After the switch back, every entry shows the table's Spanish text, including entries
        // whose designed text had differed.
        for (const TextoControl& t : TextosPrincipal())
            QCOMPARE(LeerTexto(ventana.get(), t.control, t.propiedad),
                     Esperado(t, Idioma::Espanol));
        // The table's Spanish caption for this menu, which differs from its designed one.
        QCOMPARE(LeerTexto(ventana.get(), u"menuAlgebra"_s, Propiedad::Caption),
                 u"Algebra de Combinaciones"_s);
        QVERIFY(TodosLosTextos(ventana.get()) != antes);  // the three designed texts
        Control<QAbstractButton>(ventana.get(), u"imgEspana"_s)->click();
        // A second Spanish click changes nothing. The tail after the table part, the four counts,
        // matches the values from before the round trip, so switching languages leaves the counts
        // alone.
        QCOMPARE(TodosLosTextos(ventana.get()).mid(TextosPrincipal().size()),
                 antes.mid(TextosPrincipal().size()));
    }
};

// QTEST_MAIN supplies main() for this test object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestForm1Inicio)
#include "core/Idioma.h"
#include "test_form1_inicio.moc"
