// The tool windows by keyboard alone. Each row of one table opens a tool from
// the main window by keys (Tab and Enter, or the menus with Alt), does the
// window's main job by keys and closes it with Escape; then the same windows
// are walked with Tab, which must follow the reading order and reach every
// control, and their accessible trees must name and describe every image and
// grid cell in each language in its own words.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QToolButton>
#include <functional>

#include "config-zorvandia-tests.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "widgets/RejillaNumeros.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

class TestHerramientasTeclado;

namespace {

// One tool window: how the keyboard opens it from the main window, its name,
// and its main job done by keys inside it (checks included).
struct Herramienta {
    QString ventana;
    std::function<void(TestHerramientasTeclado&)> abrir;
    std::function<void(TestHerramientasTeclado&, QWidget*)> usar;
};

// A control's place for the reading order: its top-left corner in the window.
QPoint Esquina(QWidget* w) {
    return w->mapTo(w->window(), QPoint(0, 0));
}

QString Nombre(QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                     : w->objectName();
}

// A radio button of an exclusive group that Tab skips because a sibling of
// the group is the one checked (the arrows reach it).
bool RadioSaltado(QWidget* w) {
    auto* r = qobject_cast<QRadioButton*>(w);
    if (!r || r->isChecked() || !r->autoExclusive()) return false;
    for (QRadioButton* otro :
         r->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (otro->isChecked() && otro->isVisible() && otro->isEnabled()) return true;
    return false;
}

}  // namespace

class TestHerramientasTeclado : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

  public:
    // Presses `tecla` where the keyboard is in `ventanaActiva`: its focused
    // widget, or the window itself.
    static void Tecla(int tecla, QWidget* ventanaActiva,
                      Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(Foco(ventanaActiva), static_cast<Qt::Key>(tecla), modificadores);
    }
    static QWidget* Foco(QWidget* ventanaActiva) {
        QWidget* foco = QApplication::focusWidget();
        return foco && foco->window() == ventanaActiva ? foco : ventanaActiva;
    }
    static void Teclear(const QString& texto, QWidget* ventanaActiva) {
        QTest::keyClicks(Foco(ventanaActiva), texto);
    }

    // Presses Tab in `ventana` until `destino` has the focus; false once the
    // chain comes round to a widget it already passed without reaching it.
    static bool TabHasta(QWidget* destino, QWidget* ventana) {
        QSet<QWidget*> vistos;
        while (QApplication::focusWidget() != destino) {
            Tecla(Qt::Key_Tab, ventana);
            QWidget* foco = QApplication::focusWidget();
            if (!foco || vistos.contains(foco)) return false;
            vistos.insert(foco);
        }
        return true;
    }
    static bool TabHasta(const QString& nombre, QWidget* ventana) {
        return TabHasta(Control(ventana, nombre), ventana);
    }
    bool TabHasta(const QString& nombre) { return TabHasta(nombre, ventana.get()); }

    // Moves the current cell of the grid holding `prefijo(0)` in `ventana` to
    // each of `celdas` (0-based, in the order given) and presses Space there.
    static void PulsarEnRejilla(QWidget* ventanaActiva, const QString& prefijo,
                                const QList<int>& celdas) {
        auto* rejilla = qobject_cast<RejillaNumeros*>(
            Control(ventanaActiva, prefijo + u"(0)"_s)->parentWidget());
        QVERIFY(rejilla);
        QVERIFY(TabHasta(rejilla, ventanaActiva));
        const int n = rejilla->Cantidad();
        auto actual = [rejilla] { return rejilla->Actual(); };
        for (int celda : celdas) {
            // Up and Left to the first cell; then Right along each row while
            // it does not pass the cell, else Down and back to the row's start.
            for (int i = 0; i < n && actual() != 0; ++i) {
                Tecla(Qt::Key_Up, ventanaActiva);
                Tecla(Qt::Key_Left, ventanaActiva);
            }
            for (int paso = 0; paso < 4 * n && actual() != celda; ++paso) {
                const int antes = actual();
                Tecla(Qt::Key_Right, ventanaActiva);
                if (actual() != antes && actual() <= celda) continue;
                if (actual() != antes) Tecla(Qt::Key_Left, ventanaActiva);
                Tecla(Qt::Key_Down, ventanaActiva);
                for (int k = 0; k < n; ++k) {
                    const int a = actual();
                    Tecla(Qt::Key_Left, ventanaActiva);
                    if (actual() == a) break;
                }
            }
            QCOMPARE(rejilla->Actual(), celda);
            Tecla(Qt::Key_Space, ventanaActiva);
        }
    }

    // Presses, with PulsarEnRejilla, the cells that leave exactly `celdas`
    // marked: first those to unmark, then those to mark.
    static void DejarMarcadas(QWidget* ventanaActiva, const QString& prefijo,
                              const QList<int>& celdas) {
        auto* rejilla = qobject_cast<RejillaNumeros*>(
            Control(ventanaActiva, prefijo + u"(0)"_s)->parentWidget());
        QList<int> pulsar;
        for (int i = 0; i < rejilla->Cantidad(); ++i)
            if (rejilla->EstaMarcado(i) && !celdas.contains(i)) pulsar.append(i);
        for (int i : celdas)
            if (!rejilla->EstaMarcado(i)) pulsar.append(i);
        PulsarEnRejilla(ventanaActiva, prefijo, pulsar);
        for (int i = 0; i < rejilla->Cantidad(); ++i)
            QCOMPARE(rejilla->EstaMarcado(i), celdas.contains(i));
    }

    // The main window by keys: numbers 1..7 and stars 1 and 2 marked, the
    // guarantee "4 (n-1)" in one pass, and "Calcular": a reduced system that
    // every tool (the optimizer too) takes.
    void CalcularPorTeclado() {
        QWidget* v = ventana.get();
        auto* numeros = qobject_cast<RejillaNumeros*>(W(u"lblNumero(0)"_s)->parentWidget());
        QVERIFY(TabHasta(numeros, v));
        for (int n = 1; n <= 7; ++n) {
            Tecla(Qt::Key_Space, v);
            Tecla(Qt::Key_Down, v);
        }
        auto* estrellas = qobject_cast<RejillaNumeros*>(W(u"lblEstrella(0)"_s)->parentWidget());
        QVERIFY(TabHasta(estrellas, v));
        Tecla(Qt::Key_Space, v);
        Tecla(Qt::Key_Down, v);
        Tecla(Qt::Key_Space, v);
        QVERIFY(TabHasta(u"cboTipoReduccion"_s));
        Tecla(Qt::Key_Down, v);
        QVERIFY(TabHasta(u"chkActivarCiclos"_s));
        Tecla(Qt::Key_Space, v);
        QVERIFY(TabHasta(u"lblCalcular"_s));
        Tecla(Qt::Key_Return, v);
        const int reducidas = TextoDe(u"txtApuestasReducidas"_s).toInt();
        QVERIFY2(reducidas > 0 && reducidas < 21, qPrintable(TextoDe(u"txtApuestasReducidas"_s)));
        // The reduction's window has come and gone: the desktop gives the
        // main window back its activation.
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }

    // Opens the tool `h` by keys and runs `accion` on it; true when
    // the window came and `accion` closed it. The main window is active again
    // afterwards, as the desktop makes it.
    bool EnHerramienta(const Herramienta& h, const std::function<void(QWidget*)>& accion) {
        const bool hecho = EnModal(
            h.ventana, [&] { h.abrir(*this); },
            [&](QWidget* w) {
                // The desktop activates the new window; the offscreen
                // platform leaves that to the test.
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w));
                QTRY_COMPARE(QApplication::activeWindow(), w);
                accion(w);
            });
        ventana->activateWindow();
        return hecho && QTest::qWaitForWindowActive(ventana.get());
    }

    static QList<Herramienta> Herramientas();

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QVERIFY(AbrirVentana());
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }
    void cleanup() { CerrarVentana(); }

    void FilasHerramientas() {
        QTest::addColumn<int>("fila");
        const QList<Herramienta> tabla = Herramientas();
        for (int i = 0; i < tabla.size(); ++i) QTest::newRow(qPrintable(tabla[i].ventana)) << i;
    }

    // Each tool's main job by keys, then Escape closes it (when the job has
    // not closed it already).
    void TrabajoPorTeclado_data() { FilasHerramientas(); }
    void TrabajoPorTeclado() {
        QFETCH(int, fila);
        const Herramienta h = Herramientas().at(fila);
        CalcularPorTeclado();
        QVERIFY(EnHerramienta(h, [&](QWidget* w) {
            h.usar(*this, w);
            if (w->isVisible()) Tecla(Qt::Key_Escape, w);
        }));
        QVERIFY2(plataforma.Textos().isEmpty() || h.ventana == u"frmOptimizar"_s,
                 qPrintable(plataforma.Textos().join(u'\n')));
    }

    // Tab walks every tool window in reading order: rows from top to bottom
    // (tops within half a line share a row), left to right within a row, and
    // reaches every control that is enabled, visible and takes Tab.
    void TabEnOrdenDeLectura_data() { FilasHerramientas(); }
    void TabEnOrdenDeLectura() {
        QFETCH(int, fila);
        const Herramienta h = Herramientas().at(fila);
        CalcularPorTeclado();
        QVERIFY(EnHerramienta(h, [&](QWidget* w) {
            QList<QWidget*> ciclo;
            for (int i = 0; i < 500; ++i) {
                QWidget* foco = QApplication::focusWidget();
                QVERIFY(foco && foco->window() == w);
                if (ciclo.contains(foco)) break;
                ciclo.append(foco);
                Tecla(Qt::Key_Tab, w);
            }
            QCOMPARE(QApplication::focusWidget(), ciclo.first());  // a closed cycle
            // The cycle read from its first control in reading order.
            const int mediaLinea = w->fontMetrics().height() / 2;
            auto antes = [&](QWidget* a, QWidget* b) {
                const QPoint pa = Esquina(a), pb = Esquina(b);
                if (std::abs(pa.y() - pb.y()) <= mediaLinea) return pa.x() < pb.x();
                return pa.y() < pb.y();
            };
            const auto primero = std::min_element(ciclo.begin(), ciclo.end(), antes);
            std::rotate(ciclo.begin(), primero, ciclo.end());
            for (qsizetype i = 1; i < ciclo.size(); ++i)
                QVERIFY2(antes(ciclo[i - 1], ciclo[i]),
                         qPrintable(u"%1 (%2,%3) before %4 (%5,%6)"_s.arg(Nombre(ciclo[i - 1]))
                                        .arg(Esquina(ciclo[i - 1]).x())
                                        .arg(Esquina(ciclo[i - 1]).y())
                                        .arg(Nombre(ciclo[i]))
                                        .arg(Esquina(ciclo[i]).x())
                                        .arg(Esquina(ciclo[i]).y())));
            for (QWidget* c : w->findChildren<QWidget*>()) {
                const bool tomaTab = (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
                if (!tomaTab || c->focusProxy() || !c->isVisible() || !c->isEnabled() ||
                    RadioSaltado(c))
                    continue;
                QVERIFY2(ciclo.contains(c), qPrintable(Nombre(c) + u" is never reached"_s));
            }
            Tecla(Qt::Key_Escape, w);
        }));
    }

    // In both languages, every image button and every grid cell of every
    // tool window has an accessible name and description, each language in
    // its own words, read through the accessibility tree a screen reader walks.
    void NombresAccesibles_data() { FilasHerramientas(); }
    void NombresAccesibles() {
        QFETCH(int, fila);
        const Herramienta h = Herramientas().at(fila);
        CalcularPorTeclado();
        // Name and description of each image and cell, by control, in Spanish
        // then in English.
        std::array<QMap<QString, std::pair<QString, QString>>, 2> textos;
        for (int idioma = 0; idioma < 2; ++idioma) {
            if (idioma == 1) {
                QVERIFY(TabHasta(u"imgInglaterra"_s));
                Tecla(Qt::Key_Space, ventana.get());
                QCOMPARE(estado.Idioma, Idioma::Ingles);
            }
            QVERIFY(EnHerramienta(h, [&](QWidget* w) {
                std::function<void(QAccessibleInterface*)> recorrer =
                    [&](QAccessibleInterface* nodo) {
                        for (int i = 0; i < nodo->childCount(); ++i) {
                            QAccessibleInterface* hijo = nodo->child(i);
                            if (!hijo) continue;
                            recorrer(hijo);
                            auto* control = qobject_cast<QWidget*>(hijo->object());
                            const bool imagen =
                                qobject_cast<QToolButton*>(control) && control->isVisible();
                            const bool celda =
                                control && qobject_cast<RejillaNumeros*>(control->parentWidget());
                            if (imagen || celda)
                                textos[idioma].insert(Nombre(control),
                                                      {hijo->text(QAccessible::Name),
                                                       hijo->text(QAccessible::Description)});
                        }
                    };
                QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(w);
                QVERIFY(raiz);
                recorrer(raiz);
                Tecla(Qt::Key_Escape, w);
            }));
        }
        QVERIFY(!textos[0].isEmpty());
        QCOMPARE(textos[1].keys(), textos[0].keys());
        for (auto es = textos[0].cbegin(); es != textos[0].cend(); ++es) {
            const auto& [nombreEs, descripcionEs] = es.value();
            const auto& [nombreEn, descripcionEn] = textos[1].value(es.key());
            const QByteArray control = es.key().toUtf8();
            QVERIFY2(!nombreEs.trimmed().isEmpty() && !nombreEn.trimmed().isEmpty(), control);
            QVERIFY2(!descripcionEs.trimmed().isEmpty() && !descripcionEn.trimmed().isEmpty(),
                     control);
            // Each language its own words.
            QVERIFY2(nombreEs != nombreEn, control + " " + nombreEs.toUtf8());
            QVERIFY2(descripcionEs != descripcionEn, control + " " + descripcionEs.toUtf8());
        }
    }
};

QList<Herramienta> TestHerramientasTeclado::Herramientas() {
    using T = TestHerramientasTeclado;
    auto conTab = [](const QString& control) {
        return [control](T& t) {
            QVERIFY(t.TabHasta(control));
            Tecla(Qt::Key_Return, t.ventana.get());
        };
    };
    auto texto = [](QWidget* w, const QString& nombre) {
        return Control<QWidget>(w, nombre)->property("text").toString();
    };
    return {
        {u"frmEscrutar"_s, conTab(u"imgEscrutador"_s),
         [texto](T&, QWidget* w) {
             // The winning combination 1 2 3 4 5 + 1 2 on the checker's grids.
             // The window opens with the last winning combination marked:
             // the keys unmark what is not wanted, then mark the rest.
             DejarMarcadas(w, u"lblNumero"_s, {0, 1, 2, 3, 4});
             DejarMarcadas(w, u"lblEstrella"_s, {0, 1});
             QVERIFY(TabHasta(u"cmdEscrutar"_s, w));
             Tecla(Qt::Key_Space, w);
             const QString premios = Control<QPlainTextEdit>(w, u"txtPremios"_s)->toPlainText();
             // "4 (n-1)" over 1..7: some bet holds four or five of the numbers.
             QVERIFY2(premios.contains(QRegularExpression(u"De [45] \\+ [0-2] :  [1-9]"_s)),
                      qPrintable(premios));
             QVERIFY(!texto(w, u"lblColumna(0)"_s).isEmpty());
         }},
        {u"frmGeneradorApuestas"_s, conTab(u"cmdGeneradorApuestas"_s),
         [](T&, QWidget* w) {
             DejarMarcadas(w, u"lblNumero"_s, {0, 1, 2, 3, 4, 5});
             DejarMarcadas(w, u"lblEstrella"_s, {2, 3});
             QVERIFY(TabHasta(u"txtApuestas"_s, w));
             Teclear(u"4"_s, w);
             QVERIFY(TabHasta(u"cmdGenerar"_s, w));
             Tecla(Qt::Key_Space, w);
             const QStringList lineas = Control<QPlainTextEdit>(w, u"txtApuestasGeneradas"_s)
                                            ->toPlainText()
                                            .split(u'\n', Qt::SkipEmptyParts);
             QCOMPARE(lineas.size(), 4);
         }},
        {u"frmAlgebra"_s,
         [](T& t) {
             // Alt+U opens "Utilidades"; Down goes to the algebra entry.
             Tecla(Qt::Key_U, t.ventana.get(), Qt::AltModifier);
             QMenu* menu = Control<QMenu>(t.ventana.get(), u"menuUtilidades"_s);
             QTRY_VERIFY(menu->isVisible());
             auto activa = [menu] {
                 return menu->activeAction() ? menu->activeAction()->objectName() : QString();
             };
             for (int i = 0; i < 10 && activa() != u"menuAlgebra"_s; ++i)
                 QTest::keyClick(menu, Qt::Key_Down);
             QCOMPARE(activa(), u"menuAlgebra"_s);
             QTest::keyClick(menu, Qt::Key_Return);
         },
         [texto](T& t, QWidget* w) {
             // The same bet file as systems 1 and 2 (the open dialog answers
             // with it), then "Sumar Sistemas (directo)" picked with the
             // arrows and calculated: twice its bets.
             const QString fichero = QStringLiteral(ZORVANDIA_TEST_DATA_DIR "/ascii_lf.txt");
             for (int i = 0; i < 2; ++i) {
                 t.plataforma.rutasAbrir.enqueue(fichero);
                 QVERIFY(TabHasta(NombreIndexado(u"cmdDesdeFichero"_s, i), w));
                 Tecla(Qt::Key_Space, w);
             }
             const int cargadas = texto(w, u"txtApuCargadas(0)"_s).toInt();
             QVERIFY(cargadas > 0);
             QCOMPARE(texto(w, u"txtApuCargadas(1)"_s).toInt(), cargadas);
             auto* resultado = Control<QPlainTextEdit>(w, u"txtVentanaResultados"_s);
             const QString antes = resultado->toPlainText();
             QVERIFY(TabHasta(u"optTipo(0)"_s, w));
             Tecla(Qt::Key_Down, w);
             QVERIFY(Control<QRadioButton>(w, u"optTipo(1)"_s)->isChecked());
             QVERIFY(TabHasta(u"cmdCalcular"_s, w));
             Tecla(Qt::Key_Space, w);
             QVERIFY(resultado->toPlainText() != antes);
             QVERIFY2(resultado->toPlainText().contains(u"Apuestas del sistema resultante: "_s +
                                                        QString::number(2 * cargadas)),
                      qPrintable(resultado->toPlainText()));
         }},
        {u"frmSistemasPropios"_s, conTab(u"imgSistemasPropios"_s),
         [texto](T&, QWidget* w) {
             const QString antes = texto(w, u"lblTitNumerosDESTINO"_s);
             DejarMarcadas(w, u"lblNumeroFINAL"_s, {2, 4, 6});
             DejarMarcadas(w, u"lblEstrellaFINAL"_s, {0});
             QVERIFY(texto(w, u"lblTitNumerosDESTINO"_s) != antes);
             QVERIFY(texto(w, u"lblTitNumerosDESTINO"_s).contains(u'3'));
             QVERIFY(texto(w, u"lblTitEstrellasDESTINO"_s).contains(u'1'));
         }},
        {u"frmAnalisis"_s, conTab(u"imgAnalisis"_s),
         [texto](T&, QWidget* w) {
             // The switch shows percentages instead of counts, and back.
             const QString antes = texto(w, u"lblN(0)"_s);
             QVERIFY(TabHasta(u"cmdSwitch"_s, w));
             Tecla(Qt::Key_Space, w);
             QVERIFY(texto(w, u"lblN(0)"_s) != antes);
             Tecla(Qt::Key_Space, w);
             QCOMPARE(texto(w, u"lblN(0)"_s), antes);
             QVERIFY(TabHasta(u"cmdVerParejas"_s, w));
             Tecla(Qt::Key_Space, w);
             QVERIFY(Control(w, u"picParejasEstrellas"_s)->isVisible());
             QVERIFY(TabHasta(u"cmdCerrar"_s, w));
             Tecla(Qt::Key_Space, w);
             QVERIFY(!Control(w, u"picParejasEstrellas"_s)->isVisible());
         }},
        {u"frmGarantiasTOTAL"_s, conTab(u"imgGarantias"_s),
         [](T&, QWidget* w) {
             auto* resumen = Control<QPlainTextEdit>(w, u"txtResumen"_s);
             const QString antes = resumen->toPlainText();
             QVERIFY(TabHasta(u"cmdCalcularGarantias"_s, w));
             Tecla(Qt::Key_Space, w);
             QTRY_VERIFY(resumen->toPlainText() != antes);
         }},
        {u"frmOptimizar"_s, conTab(u"cmdOptimizar"_s),
         [](T& t, QWidget* w) {
             const int antes = t.TextoDe(u"txtApuestasReducidas"_s).toInt();
             QVERIFY(TabHasta(u"txtSegundos"_s, w));
             Teclear(u"1"_s, w);
             QVERIFY(TabHasta(u"cmdEmpezar"_s, w));
             Tecla(Qt::Key_Space, w);
             // The run ends by the clock and the window closes itself.
             QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 20000);
             QVERIFY(t.TextoDe(u"txtApuestasReducidas"_s).toInt() <= antes);
         }},
        {u"frmImprimir"_s, conTab(u"imgImprimir"_s),
         [texto](T& t, QWidget* w) {
             // One bet a slip: as many slips as bets.
             QVERIFY(TabHasta(u"cboApuestasPorBoleto"_s, w));
             Tecla(Qt::Key_Home, w);
             const QString apuestas = t.TextoDe(u"txtApuestasReducidas"_s);
             QCOMPARE(texto(w, u"lblBoletos"_s), apuestas + u" ("_s + apuestas + u" Apuestas)"_s);
             QVERIFY(TabHasta(u"optImBoletos(0)"_s, w));
             Tecla(Qt::Key_Down, w);  // a range of slips: its fields show
             QVERIFY(Control(w, u"txtPriBoleto"_s)->isVisible());
             QVERIFY(TabHasta(u"txtUltBoleto"_s, w));
             Teclear(u"2"_s, w);
             QCOMPARE(Control<QLineEdit>(w, u"txtUltBoleto"_s)->text(), u"2"_s);
             QVERIFY(TabHasta(u"txtNombreQuinielaBase"_s, w));
             Teclear(u"Prueba"_s, w);
             QCOMPARE(Control<QLineEdit>(w, u"txtNombreQuinielaBase"_s)->text(), u"Prueba"_s);
             QVERIFY(TabHasta(u"chkCodigoBarras"_s, w));
             Tecla(Qt::Key_Space, w);
             QVERIFY(!Control<QCheckBox>(w, u"chkCodigoBarras"_s)->isChecked());
         }},
    };
}

QTEST_MAIN(TestHerramientasTeclado)
#include "test_herramientas_teclado.moc"
