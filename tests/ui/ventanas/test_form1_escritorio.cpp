// Main window, around the described window: the shortcuts do what their menu
// items do, the recent BASE files survive a restart, the caption shows the
// BASE file and its unsaved mark, the final bets go to the clipboard as the
// bet listing's lines, a long imported file name is elided in the middle, and
// the BASE file named on the command line opens.
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/Ajustes.h"
#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/Version.h"
#include "files/ListadoApuestas.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "ui/ArgumentosPrograma.h"
#include "ui/AtajosForm1.h"
#include "ui/FicherosRecientes.h"
#include "ui/TextosForm1.h"
#include "widgets/CajaElidida.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Each test opens its own main window through ConVentanaPrincipal. carpeta is one temporary
// directory, shared by all tests, for saved BASE files, listings and imports.
class TestForm1Escritorio : public QObject, public ConVentanaPrincipal {
    Q_OBJECT
    QTemporaryDir carpeta;

    // Actions are found by object name among the window's children.
    QAction* Accion(const QString& nombre) { return Control<QAction>(ventana.get(), nombre); }
    // Opens a window, switches it to English with the flag when asked, and waits until the window
    // is active so that the key clicks in these tests reach it. Returns false if the window fails
    // to open or to become active.
    [[nodiscard]] bool Abrir(Idioma idioma) {
        if (!AbrirVentana()) return false;
        if (idioma == Idioma::Ingles) Clic(u"imgInglaterra"_s);
        ventana->activateWindow();
        return QTest::qWaitForWindowActive(ventana.get());
    }
    // Seven numbers and two stars, calculated: 21 final bets.
    void Calcular() {
        // Seven numbers give C(7,5) = 21 bets and stars 1 and 2 give one pair, hence 21 final
        // bets.
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2});
        Clic(u"lblCalcular"_s);
    }
    // What an action left behind: messages, dialogs, opened documents, modal
    // windows, the final bets and whether the window is still open.
    QStringList Traza(const QStringList& modales) {
        // The order is fixed (messages, dialogs, opened files, modals, count, visibility) because
        // whole traces are compared with each other.
        QStringList t = plataforma.Textos();
        for (const PeticionDialogo& d : plataforma.dialogos) t << u"dialogo: "_s + d.titulo;
        for (const QString& a : plataforma.abiertos) t << u"abierto: "_s + QFileInfo(a).fileName();
        t << modales << u"finales: "_s + QString::number(estado.NumApuestasFinales())
          << u"visible: "_s + QString::number(ventana->isVisible());
        return t;
    }
    // Runs `disparar` on a new window with seven numbers and two stars marked
    // (and calculated when `calcular`) and returns its trace.
    QStringList TrazaDe(Idioma idioma, bool calcular, const QString& modal,
                        const std::function<void()>& disparar) {
        // A window that fails to open yields a trace that matches no real one.
        if (!Abrir(idioma)) return {u"no window"_s};
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2});
        if (calcular) Clic(u"lblCalcular"_s);
        // Messages raised by the marking and the calculation are dropped, so the trace shows only
        // what disparar caused.
        plataforma.mensajes.clear();
        QStringList modales;
        // With no modal name, disparar runs directly. With a name, EnModal runs it and expects
        // that modal; the modal's name is recorded and cmdVolver closes it, and if the modal never
        // shows, its absence is recorded instead.
        if (modal.isEmpty())
            disparar();
        else if (!EnModal(modal, disparar, [&modales](QWidget* w) {
                     modales << w->objectName();
                     Pulsar(w, u"cmdVolver"_s);
                 }))
            modales << u"no modal "_s + modal;
        const QStringList t = Traza(modales);
        // Closing here makes each of the three runs in AtajosHacenLoQueSusMenus start from a new
        // window.
        CerrarVentana();
        return t;
    }

  private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The default QSettings() used below takes its file from the application name, so this
        // test keeps settings of its own.
        QCoreApplication::setApplicationName(u"test_form1_escritorio"_s);
        QVERIFY(carpeta.isValid());
    }
    // The recent-files list is emptied before each test, so RecientesSobrevivenAlReinicio sees
    // only its own two files.
    void init() { QSettings().remove(QString::fromUtf16(kClaveRecientes)); }
    void cleanup() {
        // Some tests close the window themselves, so cleanup closes it only when one is still
        // open.
        if (ventana) CerrarVentana();
    }

    void AtajosHacenLoQueSusMenus_data() {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("modal");
        for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
            const char* es = idioma == Idioma::Espanol ? "es" : "en";
            // One row per shortcut and language. Only the print action opens a modal, frmImprimir.
            for (const AtajoMenu& a : AtajosPrincipal())
                QTest::addRow("%s %s", es, qPrintable(a.accion))
                    << idioma << a.accion
                    << (a.accion == u"menuImprimirCombinacion"_s ? u"frmImprimir"_s : QString());
        }
    }
    // Each row opens three new windows: one where nothing is done, one where the action is
    // triggered from its menu, and one where it is triggered by its key. The menu trace must
    // differ from doing nothing, so the action has a visible effect, and the key trace must equal
    // the menu trace.
    void AtajosHacenLoQueSusMenus() {
        QFETCH(Idioma, idioma);
        QFETCH(QString, accion);
        QFETCH(QString, modal);
        QKeySequence tecla;
        // The key comes from the same AtajosPrincipal table the rows were built from.
        for (const AtajoMenu& a : AtajosPrincipal())
            if (a.accion == accion) tecla = a.tecla;
        // F5 calculates: it starts from marks alone; the rest from a result.
        const bool calcular = accion != u"menuCalcularCombinacion"_s;
        const QStringList nada = TrazaDe(idioma, calcular, {}, [] {});
        const QStringList porMenu =
            TrazaDe(idioma, calcular, modal, [&] { Accion(accion)->trigger(); });
        bool mostrada = false;
        const QStringList porTecla = TrazaDe(idioma, calcular, modal, [&] {
            mostrada = Accion(accion)->shortcut() == tecla;  // shown beside the item
            // Only the first key of the sequence is sent, with its modifiers.
            QTest::keyClick(ventana.get(), tecla[0].key(), tecla[0].keyboardModifiers());
        });
        QVERIFY(mostrada);
        // On failure, the menu trace is printed joined by " | ".
        QVERIFY2(porMenu != nada, qPrintable(porMenu.join(u" | "_s)));
        QCOMPARE(porTecla, porMenu);
    }

    void MenuConSusTeclas_data() { FilasIdiomas(); }
    void MenuConSusTeclas() {
        QFETCH(Idioma, idioma);
        QVERIFY(Abrir(idioma));
        // QKeySequence::toString in its default portable form gives "F5" and "Ctrl+S" whatever the
        // interface language.
        QCOMPARE(Accion(u"menuCalcularCombinacion"_s)->shortcut().toString(), u"F5"_s);
        QCOMPARE(Accion(u"menuGuardarBaseXML"_s)->shortcut().toString(), u"Ctrl+S"_s);
        QCOMPARE(Accion(u"menuCopiarApuestas"_s)->text(),
                 idioma == Idioma::Espanol ? u"Copiar apuestas"_s : u"Copy tickets"_s);
        auto* menu = Control<QMenu>(ventana.get(), u"menuArchivo"_s);
        // Screenshots of the File and Desarrollos menus, one for each language.
        Captura(menu,
                idioma == Idioma::Espanol ? u"Form1-menuArchivo-es"_s : u"Form1-menuArchivo-en"_s);
        auto* desarrollos = Control<QMenu>(ventana.get(), u"menuDesarrollos"_s);
        Captura(desarrollos, idioma == Idioma::Espanol ? u"Form1-menuDesarrollos-es"_s
                                                       : u"Form1-menuDesarrollos-en"_s);
    }

    void RecientesSobrevivenAlReinicio() {
        QVERIFY(Abrir(Idioma::Espanol));
        Calcular();
        const QString a = carpeta.filePath(u"a.xml"_s), b = carpeta.filePath(u"b.xml"_s);
        for (const QString& ruta : {a, b}) {
            // Each queued path answers one save dialog; b is saved last.
            plataforma.rutasGuardar.enqueue(ruta);
            Accion(u"menuGuardarBaseXML"_s)->trigger();
        }
        // Neither save raised a message.
        QCOMPARE(plataforma.Textos(), QStringList{});
        CerrarVentana();

        // A new run of the program lists them, newest first.
        QVERIFY(Abrir(Idioma::Ingles));
        // Entries are numbered from &1, newest first. Each shows the file name, with the full path
        // as its tooltip, and there is no third entry.
        QCOMPARE(Accion(u"menuReciente(0)"_s)->text(), u"&1 b.xml"_s);
        QCOMPARE(Accion(u"menuReciente(0)"_s)->toolTip(), b);
        QCOMPARE(Accion(u"menuReciente(1)"_s)->text(), u"&2 a.xml"_s);
        QVERIFY(!ventana->findChild<QAction*>(u"menuReciente(2)"_s));
        Captura(Control<QMenu>(ventana.get(), u"menuArchivo"_s), u"Form1-recientes-en"_s);

        Accion(u"menuReciente(1)"_s)->trigger();  // opens a.xml, now the newest
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"a.xml"_s);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" - a.xml"_s);
        // 0x7F is bits 0 to 6, that is, numbers 1 to 7 as Calcular marked them before saving.
        QCOMPARE(Vista().MarcasDeNumeros().to_ullong(), 0x7Full);
        // Opening a moves it to the front of the stored list.
        QCOMPARE(LeerRecientes(QSettings()), (QStringList{a, b}));

        // A file gone: the reason, and it leaves the list.
        QVERIFY(QFile::remove(b));
        // Index 1 is now b, whose file was just removed.
        Accion(u"menuReciente(1)"_s)->trigger();
        QCOMPARE(plataforma.Textos().size(), 1);
        // The window is in English, so the message ends with the English reason and the path.
        QVERIFY(plataforma.Textos()[0].endsWith(u"File not found: "_s + b));
        QCOMPARE(LeerRecientes(QSettings()), QStringList{a});
        QVERIFY(!ventana->findChild<QAction*>(u"menuReciente(1)"_s));
        // The failed open leaves a.xml loaded.
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"a.xml"_s);
    }

    // `zorvandia FILE.xml`: the named BASE file opens as from the File menu
    // (marks, box, caption, recent files); a missing one is reported and
    // leaves the window as it was.
    void FicheroDeLaLineaDeOrdenes() {
        QVERIFY(Abrir(Idioma::Espanol));
        const QString base = Datos("base_calculo.xml");
        ventana->AbrirBaseDe(
            FicheroBaseEnArgumentos({u"zorvandia"_s, u"file://"_s + base}, carpeta.path()));
        QCOMPARE(plataforma.Textos(), QStringList{});
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"base_calculo.xml"_s);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" - base_calculo.xml"_s);
        // The data file holds 20 marked numbers.
        QCOMPARE(Vista().MarcasDeNumeros().count(), 20u);
        QCOMPARE(LeerRecientes(QSettings()), QStringList{base});

        const QString falta = carpeta.filePath(u"no-esta.xml"_s);
        ventana->AbrirBaseDe(
            FicheroBaseEnArgumentos({u"zorvandia"_s, u"no-esta.xml"_s}, carpeta.path()));
        QCOMPARE(plataforma.Textos().size(), 1);
        QVERIFY(plataforma.Textos()[0].endsWith(u"No se encuentra el fichero: "_s + falta));
        // The missing file leaves the previous BASE shown.
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"base_calculo.xml"_s);
    }

    void TituloConLaBaseYSuMarca_data() { FilasIdiomas(); }
    void TituloConLaBaseYSuMarca() {
        QFETCH(Idioma, idioma);
        QVERIFY(Abrir(idioma));
        // A new window has no BASE file and no unsaved mark.
        QCOMPARE(ventana->windowTitle(), NombreYVersion());
        Clic(u"lblNumero(0)"_s);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" *"_s);
        // NumeroIdioma puts the language in the name, so the two rows save different files.
        const QString nombre = u"mi base %1"_s.arg(NumeroIdioma(idioma));
        plataforma.rutasGuardar.enqueue(carpeta.filePath(nombre));
        // Ctrl+S saves to the queued path. The caption then shows the name with ".xml" added and
        // no mark.
        QTest::keyClick(ventana.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" - "_s + nombre + u".xml"_s);
        Clic(u"lblEstrella(0)"_s);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" - "_s + nombre + u".xml *"_s);
        // Changing the language changes nothing the BASE holds, so the mark stays.
        Clic(idioma == Idioma::Espanol ? u"imgInglaterra"_s : u"imgEspana"_s);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" - "_s + nombre + u".xml *"_s);
        Captura(ventana.get(),
                idioma == Idioma::Espanol ? u"Form1-titulo-es"_s : u"Form1-titulo-en"_s);
    }

    // Each change of what the BASE file holds, made as a user makes it (mouse
    // or keys), marks the base unsaved: the caption's " *", and leaving asks.
    void CambioDeLoQueGuardaLaBase_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("como");  // 0 click, 1 Down key, 2 typed digit
        QTest::newRow("casilla de filtro") << u"chkFiltros(3)"_s << 0;
        QTest::newRow("desactivar filtros") << u"imgDesactivarFiltros"_s << 0;
        QTest::newRow("garantía") << u"cboTipoReduccion"_s << 1;
        QTest::newRow("modo de estrellas") << u"cboTipoReduccionEstrellas"_s << 1;
        QTest::newRow("número de apuestas") << u"optTipo(0)"_s << 0;
        QTest::newRow("porcentaje tecleado") << u"txtPorcentaje"_s << 2;
        QTest::newRow("botón 100 %") << u"cmdPorcentaje"_s << 0;
        QTest::newRow("ciclos") << u"chkActivarCiclos"_s << 0;
        QTest::newRow("aleatorio") << u"chkAleatorio"_s << 0;
    }
    void CambioDeLoQueGuardaLaBase() {
        QFETCH(QString, control);
        QFETCH(int, como);
        QVERIFY(Abrir(Idioma::Espanol));
        // A new window starts with its base counted as saved, so only the change below can clear
        // the flag.
        QVERIFY(estado.BaseGuardada);
        QWidget* w = W(control);
        if (como == 0) {
            Clic(w);
        } else {
            // Key events go to the focused widget, so the combo boxes and the percentage box take
            // focus first.
            w->setFocus();
            if (como == 1)
                QTest::keyClick(w, Qt::Key_Down);
            else
                QTest::keyClicks(w, u"5"_s);
        }
        QVERIFY(!estado.BaseGuardada);
        QCOMPARE(ventana->windowTitle(), NombreYVersion() + u" *"_s);
        // Ctrl+Q must ask before leaving, since the base is unsaved.
        QTest::keyClick(ventana.get(), Qt::Key_Q, Qt::ControlModifier);  // menuSalir
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::BaseSinGuardarSalir, Idioma::Espanol)});
        QVERIFY(ventana->isVisible());  // the recorder answered No
    }

    // The flags' language is kept: a new run of the program starts in it.
    void IdiomaGuardadoParaElSiguienteInicio() {
        QVERIFY(Abrir(Idioma::Espanol));
        Clic(u"imgInglaterra"_s);
        // English is stored as 2 and Spanish as 1, the same values NumeroIdioma gives in the menu
        // test.
        QCOMPARE(QSettings().value(QString::fromUtf16(kClaveIdioma)).toInt(), 2);
        CerrarVentana();
        QVERIFY(AbrirVentana());
        QCOMPARE(estado.Idioma, Idioma::Espanol);  // the window alone starts in Spanish
        ventana->RestaurarIdioma();                // as main() does
        QCOMPARE(estado.Idioma, Idioma::Ingles);
        // The labels follow the restored language.
        QCOMPARE(TextoDe(u"lblTitFiltros"_s), u"Filters"_s);
        Clic(u"imgEspana"_s);
        QCOMPARE(QSettings().value(QString::fromUtf16(kClaveIdioma)).toInt(), 1);
        CerrarVentana();
        QVERIFY(AbrirVentana());
        ventana->RestaurarIdioma();
        QCOMPARE(estado.Idioma, Idioma::Espanol);
        QCOMPARE(TextoDe(u"lblTitFiltros"_s), u"Filtros"_s);
    }

    // Utilities > Language: each new language is shown at once, ticked in the
    // menu, kept, and the next run starts in it.
    void IdiomaDelMenuParaElSiguienteInicio_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QString>("filtros");
        QTest::addColumn<QString>("utilidades");
        // Each row gives the language's index in menuIdiomas, its label for Filtros, and its
        // Utilities menu title with the mnemonic.
        QTest::newRow("fr") << 2 << Idioma::Frances << u"Filtres"_s << u"&Utilitaires"_s;
        QTest::newRow("pt") << 3 << Idioma::Portugues << u"Filtros"_s << u"&Utilitários"_s;
        QTest::newRow("de") << 4 << Idioma::Aleman << u"Filter"_s << u"E&xtras"_s;
    }
    void IdiomaDelMenuParaElSiguienteInicio() {
        QFETCH(int, indice);
        QFETCH(Idioma, idioma);
        QFETCH(QString, filtros);
        QFETCH(QString, utilidades);
        QVERIFY(Abrir(Idioma::Espanol));
        const QString nombre = NombreIndexado(u"menuIdiomas"_s, indice);
        // Each entry is titled with the language's own name.
        QCOMPARE(Accion(nombre)->text(), NombrePropioIdioma(idioma));
        Accion(nombre)->trigger();
        QCOMPARE(estado.Idioma, idioma);
        QVERIFY(Accion(nombre)->isChecked());
        QCOMPARE(TextoDe(u"lblTitFiltros"_s), filtros);
        QCOMPARE(Control<QMenu>(ventana.get(), u"menuUtilidades"_s)->title(), utilidades);
        // The stored value is the language's NumeroIdioma.
        QCOMPARE(QSettings().value(QString::fromUtf16(kClaveIdioma)).toInt(), NumeroIdioma(idioma));
        Captura(ventana.get(), u"idioma-menu-"_s + CodigoIdioma(idioma));
        CerrarVentana();
        QVERIFY(AbrirVentana());
        // A new window starts in Spanish until RestaurarIdioma reads the stored value.
        QCOMPARE(estado.Idioma, Idioma::Espanol);
        ventana->RestaurarIdioma();  // as main() does
        QCOMPARE(estado.Idioma, idioma);
        QVERIFY(Accion(nombre)->isChecked());
        QCOMPARE(TextoDe(u"lblTitFiltros"_s), filtros);
        Accion(u"menuIdiomas(0)"_s)->trigger();  // back to Spanish for the next tests
        QCOMPARE(TextoDe(u"lblTitFiltros"_s), u"Filtros"_s);
        QCOMPARE(QSettings().value(QString::fromUtf16(kClaveIdioma)).toInt(), 1);
    }

    void CopiarApuestasFinales_data() { FilasIdiomas(); }
    void CopiarApuestasFinales() {
        QFETCH(Idioma, idioma);
        QVERIFY(Abrir(idioma));
        // A known text goes in first, to tell whether the failed copy wrote anything.
        QGuiApplication::clipboard()->setText(u"antes"_s);
        Accion(u"menuCopiarApuestas"_s)
            ->trigger();  // nothing reduced yet: Msj::SinApuestasGeneradas
        QCOMPARE(plataforma.Textos(), QStringList{Mensaje(Msj::SinApuestasGeneradas, idioma)});
        // With no final bets, the clipboard keeps its text.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"antes"_s);

        Calcular();
        Accion(u"menuCopiarApuestas"_s)->trigger();
        const QString copiado = QGuiApplication::clipboard()->text();
        // The same lines as the bet listing the File menu saves.
        const QString listado = carpeta.filePath(u"listado.txt"_s);
        plataforma.rutasGuardar.enqueue(listado);
        Accion(u"menuGuardarASCII"_s)->trigger();
        // 21 final bets, one line each, every line ending in '\n'.
        QCOMPARE(copiado.count(u'\n'), 21);
        // Two-digit fields: five numbers, then the two stars.
        QVERIFY(copiado.startsWith(u"01 02 03 04 05 01 02\n"_s));
        // The listing file is read as Latin-1 and its CRLF line ends are turned into LF. The
        // clipboard text must then match it exactly.
        QCOMPARE(copiado, QString::fromLatin1(Leer(listado)).replace(u"\r\n"_s, u"\n"_s));
    }

    void NombreLargoElididoEnMedio_data() { FilasIdiomas(); }
    void NombreLargoElididoEnMedio() {
        QFETCH(Idioma, idioma);
        QVERIFY(Abrir(idioma));
        // optBase(1) selects the imported-file origin, whose cmdDesdeFichero button opens the
        // queued path.
        Clic(u"optBase(1)"_s);
        const QString ruta =
            Escribir(carpeta, u"UN_NOMBRE_MUY_LARGO_PARA_LA_CAJA_APUESTAS_GENERADAS.txt"_s,
                     "01 02 03 04 05 01 02\r\n03 04 05 06 07 02 01\r\n");
        plataforma.rutasAbrir.enqueue(ruta);
        Clic(u"cmdDesdeFichero"_s);
        auto* caja = Control<CajaElidida>(ventana.get(), u"txtFicheroASCII"_s);
        // The box holds only the file name, with the full path as its tooltip.
        QCOMPARE(caja->text(), QFileInfo(ruta).fileName());
        QCOMPARE(caja->toolTip(), ruta);
        const QString visible = caja->TextoVisible();
        // The visible text is cut in the middle with U+2026, keeping the start "UN_" and the end
        // ".txt".
        QVERIFY2(visible.contains(QChar(0x2026)), qPrintable(visible));
        QVERIFY(visible.startsWith(u"UN_"_s));
        QVERIFY(visible.endsWith(u".txt"_s));
        Captura(ventana.get(), idioma == Idioma::Espanol ? u"Form1-fichero-largo-es"_s
                                                         : u"Form1-fichero-largo-en"_s);
    }
};

QTEST_MAIN(TestForm1Escritorio)
#include "test_form1_escritorio.moc"
