// Main window: marking numbers and stars one by one, by row, by column, all,
// none and at random, with the counts they give; the origin options, a new
// base, the filter labels, the hover frames, help and leaving.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <memory>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "ui/ventanas/Form1.h"
#include "widgets/Controles.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The background of a marked number or star, as checked in ClicEnNumerosYEstrellas.
const QColor kAmarillo(255, 255, 128);

}  // namespace

class TestForm1Seleccion : public QObject, public ConVentanaPrincipal {
    Q_OBJECT

    QLabel* Numero(int n) {
        // Numbers are 1-based here and controls 0-based: Numero(7) is lblNumero(6).
        return Control<QLabel>(ventana.get(), NombreIndexado(u"lblNumero"_s, n - 1));
    }
    QLabel* Estrella(int s) {
        return Control<QLabel>(ventana.get(), NombreIndexado(u"lblEstrella"_s, s - 1));
    }
    // Fires the button's click directly by its name.
    void Pulsar(const QString& nombre) { Control<QAbstractButton>(ventana.get(), nombre)->click(); }
    // Numbers whose label has a filled background, in ascending order from 1 to 50.
    QList<int> Marcados() {
        QList<int> l;
        for (int n = 1; n <= 50; ++n)
            if (Numero(n)->autoFillBackground()) l << n;
        return l;
    }
    // Count, multiplier and total of a row, with the two price tooltips.
    QStringList Fila(const QString& fila) {
        // Builds the names from the row: "Iniciales" gives txtApuestasIniciales,
        // lblEstrellasInicialesAUX and txtTOTALInicialesAUX, followed by the tooltips of the first
        // and last of these.
        return {TextoDe(u"txtApuestas"_s + fila), TextoDe(u"lblEstrellas"_s + fila + u"AUX"_s),
                TextoDe(u"txtTOTAL"_s + fila + u"AUX"_s), W(u"txtApuestas"_s + fila)->toolTip(),
                W(u"txtTOTAL"_s + fila + u"AUX"_s)->toolTip()};
    }

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void ClicEnNumerosYEstrellas() {
        Clic(Numero(7));
        QVERIFY(Numero(7)->autoFillBackground());
        QCOMPARE(Numero(7)->palette().color(QPalette::Window), kAmarillo);
        QCOMPARE(Numero(7)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        // Any mark leaves the base unsaved.
        QVERIFY(!estado.BaseGuardada);
        Clic(Numero(7));
        QVERIFY(!Numero(7)->autoFillBackground());
        // Unmarking clears the background but keeps the blue text.
        QCOMPARE(Numero(7)->palette().color(QPalette::WindowText), QColor(0, 0, 192));

        Clic(Estrella(3));
        QVERIFY(Estrella(3)->autoFillBackground());
        QCOMPARE(Estrella(3)->palette().color(QPalette::Window), kAmarillo);
        QCOMPARE(Estrella(3)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // An unmarked star is drawn in a lighter red (255,128,128); a marked one is drawn in
        // (255,0,0).
        QCOMPARE(Estrella(4)->palette().color(QPalette::WindowText), QColor(255, 128, 128));

        // Number 7 was unmarked by the second click, so this loop marks all seven. With only star
        // 3 marked, every count stays 0.
        for (int n = 1; n <= 7; ++n) Clic(Numero(n));
        QCOMPARE(Fila(u"Iniciales"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0.00 Euros"_s,
                                                    u"0.00 Euros"_s}));  // one star only
        // Stars 3 and 5 make one pair. C(7,5) = 21 bets, times 1, gives 21; at 2.00 each, 21 bets
        // cost 42.00 Euros.
        Clic(Estrella(5));
        QCOMPARE(TextoDe(u"lblTipoCombinacion"_s), u"7 Números y 2 Estrellas"_s);
        QCOMPARE(Fila(u"Iniciales"_s),
                 (QStringList{u"21"_s, u"1"_s, u"21"_s, u"42.00 Euros"_s, u"42.00 Euros"_s}));
        // With no filter on, the conditioned row equals the initial one.
        QCOMPARE(Fila(u"Condicionadas"_s), Fila(u"Iniciales"_s));
        // Nothing is reduced before a calculation: a count of 0 with a multiplier of 1.
        QCOMPARE(Fila(u"Reducidas"_s),
                 (QStringList{u"0"_s, u"1"_s, u"0"_s, u"0.00 Euros"_s, u"0.00 Euros"_s}));
        // Four stars, every pair: 6 lines per combination.
        Clic(Estrella(9));
        // Stars 3, 5, 9 and 11 give C(4,2) = 6 pairs. 21 × 6 = 126 lines, and 126 × 2.00 = 252.00
        // Euros.
        Clic(Estrella(11));
        QCOMPARE(Fila(u"Iniciales"_s),
                 (QStringList{u"21"_s, u"6"_s, u"126"_s, u"42.00 Euros"_s, u"252.00 Euros"_s}));
        // The mode of consecutive pairs: 2 lines; the list alone refreshes the counts.
        Control<QComboBox>(ventana.get(), u"cboTipoReduccionEstrellas"_s)->setCurrentIndex(1);
        // mid(1, 2) takes the multiplier and the total: 2 lines per bet, 21 × 2 = 42.
        QCOMPARE(Fila(u"Condicionadas"_s).mid(1, 2), (QStringList{u"2"_s, u"42"_s}));
    }

    // Numbers sit in columns of nine: column c holds 9c+1 to 9c+9, and row r holds r+1, r+10 and
    // so on. Row 8 stops at 45 because 54 would pass 50, and column 5 holds only 46 to 50.
    void FilasYColumnas_data() {
        QTest::addColumn<QString>("imagen");
        QTest::addColumn<QList<int>>("numeros");
        QTest::newRow("fila 8") << u"imgINIFila(8)"_s << QList<int>{9, 18, 27, 36, 45};
        QTest::newRow("fila 0") << u"imgINIFila(0)"_s << QList<int>{1, 10, 19, 28, 37, 46};
        QTest::newRow("columna 5") << u"imgINIColumna(5)"_s << QList<int>{46, 47, 48, 49, 50};
        QTest::newRow("columna 0")
            << u"imgINIColumna(0)"_s << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    void FilasYColumnas() {
        QFETCH(QString, imagen);
        QFETCH(QList<int>, numeros);
        Pulsar(imagen);
        QCOMPARE(Marcados(), numeros);
        QVERIFY(!estado.BaseGuardada);
        // The combination label counts the group's numbers, with no stars.
        QCOMPARE(TextoDe(u"lblTipoCombinacion"_s),
                 QString::number(numeros.size()) + u" Números y 0 Estrellas"_s);
        // With the first number unmarked, the toggle marks the whole group again.
        Clic(Numero(numeros.first()));
        Clic(Numero(numeros.last()));
        Pulsar(imagen);
        QCOMPARE(Marcados(), numeros);
        // With it marked, the whole group goes even if others were off.
        Clic(Numero(numeros[1]));
        Pulsar(imagen);
        QCOMPARE(Marcados(), QList<int>{});
    }

    void TodosNingunoYAlAzar() {
        Pulsar(u"imgALLNumeros"_s);
        // All 50 numbers give C(50,5) = 2,118,760 bets. All 11 stars give C(11,2) = 55 pairs, and
        // 2,118,760 × 55 = 116,531,800.
        QCOMPARE(Marcados().size(), 50);
        Pulsar(u"imgALLEstrellas"_s);
        QCOMPARE(TextoDe(u"txtApuestasIniciales"_s), u"2,118,760"_s);
        QCOMPARE(TextoDe(u"txtTOTALInicialesAUX"_s), u"116,531,800"_s);  // x 55 pairs
        Pulsar(u"imgININumeros"_s);
        QVERIFY(Marcados().isEmpty());
        Pulsar(u"imgINIEstrellas"_s);
        QCOMPARE(TextoDe(u"lblTipoCombinacion"_s), u"0 Números y 0 Estrellas"_s);

        // The list sets how many numbers are drawn at random; 50 marks every number.
        auto* cantidad = Control<QComboBox>(ventana.get(), u"cboNumeros"_s);
        cantidad->setCurrentText(u"50"_s);
        // Set beforehand so the check below shows that drawing at random clears it.
        estado.BaseGuardada = true;
        Pulsar(u"cmdAlazar"_s);
        QCOMPARE(Marcados().size(), 50);
        QVERIFY(!estado.BaseGuardada);
        cantidad->setCurrentText(u"5"_s);
        Pulsar(u"cmdAlazar"_s);
        // The earlier 50 marks are replaced by the new 5, not added to.
        QCOMPARE(Marcados().size(), 5);
        Control<QComboBox>(ventana.get(), u"cboEstrellas"_s)->setCurrentText(u"3"_s);
        Pulsar(u"cmdAlazarEstrellas"_s);
        QCOMPARE(Vista().MarcasDeEstrellas().count(), 3u);
        QCOMPARE(TextoDe(u"lblTipoCombinacion"_s), u"5 Números y 3 Estrellas"_s);
        // Five numbers and three stars: C(5,5) = 1 bet and C(3,2) = 3 pairs, for a total of 3.
        QCOMPARE(Fila(u"Iniciales"_s).mid(0, 3), (QStringList{u"1"_s, u"3"_s, u"3"_s}));
    }

    void OpcionesDeReduccion() {
        auto* porcentaje = Control<QLineEdit>(ventana.get(), u"txtPorcentaje"_s);
        auto* columnas = Control<QLineEdit>(ventana.get(), u"txtNColumnas"_s);
        // The two options switch which field is editable: columns with optTipo(0), percentage with
        // optTipo(1).
        Clic(W(u"optTipo(0)"_s));
        QVERIFY(columnas->isEnabled());
        QVERIFY(!porcentaje->isEnabled());
        Clic(W(u"optTipo(1)"_s));
        QVERIFY(!columnas->isEnabled());
        porcentaje->clear();
        porcentaje->setFocus();
        // Only 9 and 5 are kept; Return adds nothing to the text.
        QTest::keyClicks(porcentaje, u"9a-.+5\r"_s);  // digits only
        QCOMPARE(porcentaje->text(), u"95"_s);
        porcentaje->insert(u"1x"_s);  // pasted text too
        // The pasted "1x" is refused as a whole, so its digit is not kept either.
        QCOMPARE(porcentaje->text(), u"95"_s);
        QTest::keyClick(porcentaje, Qt::Key_Backspace);
        QCOMPARE(porcentaje->text(), u"9"_s);
        QVERIFY(porcentaje->hasFocus());
        QTest::keyClick(porcentaje, Qt::Key_Tab);  // moves on, not filtered
        QVERIFY(!porcentaje->hasFocus());
        // cmdPorcentaje puts the field back to 100.
        Pulsar(u"cmdPorcentaje"_s);
        QCOMPARE(porcentaje->text(), u"100"_s);
    }

    void CambioDeOrigenSinFichero() {
        Pulsar(u"imgINIFila(0)"_s);
        Clic(Estrella(1));
        Clic(Estrella(2));
        // Switching to building from a file clears the marks, and with nothing imported it asks no
        // question.
        Clic(W(u"optBase(1)"_s));
        QVERIFY(plataforma.mensajes.isEmpty());  // nothing imported: no question
        QVERIFY(Marcados().isEmpty());
        for (const QString& n : {u"txtFicheroASCII"_s, u"cmdDesdeFichero"_s, u"lblTitFichero"_s})
            QVERIFY(W(n)->isVisible());
        for (const QString& n : {u"imgINICombinacion"_s, u"imgININumeros"_s, u"imgALLEstrellas"_s})
            QVERIFY(!W(n)->isVisible());
        for (const QString& n :
             {u"lblNumero(0)"_s, u"lblEstrella(3)"_s, u"imgINIFila(2)"_s, u"cmdAlazar"_s,
              u"cboEstrellas"_s, u"cboTipoReduccionEstrellas"_s, u"lblTitDesdeCero"_s})
            QVERIFY2(!W(n)->isEnabled(), qPrintable(n));
        QVERIFY(W(u"lblTitDesdeFichero"_s)->isEnabled());
        // The text is compared exactly as the list shows it.
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboTipoReduccionEstrellas"_s)->currentText(),
                 u"Secuential"_s);
        // With building from a file, the star multiplier row shows 1.
        QCOMPARE(TextoDe(u"lblEstrellasInicialesAUX"_s), u"1"_s);
        // A calculation enables its controls again, but not the selection.
        Vista().Deshabilitar();
        Vista().Habilitar();
        // Habilitar re-enables the filters but leaves the selection disabled while the file option
        // is checked.
        QVERIFY(!W(u"lblNumero(0)"_s)->isEnabled());
        QVERIFY(W(u"chkFiltros(0)"_s)->isEnabled());

        Clic(W(u"optBase(0)"_s));
        // Back to building from scratch: the selection is enabled again, the file controls are
        // hidden, and the star list returns to "2 (n)".
        QVERIFY(W(u"lblNumero(0)"_s)->isEnabled());
        QVERIFY(!W(u"txtFicheroASCII"_s)->isVisible());
        QCOMPARE(Control<QComboBox>(ventana.get(), u"cboTipoReduccionEstrellas"_s)->currentText(),
                 u"2 (n)"_s);
        QVERIFY(plataforma.mensajes.isEmpty());
    }

    void NuevaBase() {
        // Row 3 marks 4, 13, 22, 31, 40 and 49, the six numbers checked below.
        Pulsar(u"imgINIFila(3)"_s);
        Clic(W(u"chkFiltros(2)"_s));
        QCOMPARE(estado.Activados[2], 1);
        estado.Filtros.SumaMinima[1] = 60;
        estado.EliminadasPorFiltro[2] = 5;
        Pulsar(u"imgINICombinacion"_s);  // No
        // With no answer queued, the platform answers No, so the marks are kept.
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::BaseSinGuardarInicializar, Idioma::Espanol)});
        QCOMPARE(Marcados().size(), 6);
        // Answering Yes resets the marks, the filter settings, activations and eliminated counts,
        // and the file name, and leaves the base saved.
        plataforma.respuestas.enqueue(Respuesta::Si);
        Pulsar(u"imgINICombinacion"_s);
        QVERIFY(Marcados().isEmpty());
        QVERIFY(estado.Filtros == ConfiguracionFiltros{});
        QVERIFY(!Control<QCheckBox>(ventana.get(), u"chkFiltros(2)"_s)->isChecked());
        QCOMPARE(estado.Activados[2], 0);
        QCOMPARE(estado.EliminadasPorFiltro[2], 0);
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"Sin guardar.xml"_s);
        QVERIFY(estado.BaseGuardada);
        // A saved base is started anew without a question.
        Control<QAction>(ventana.get(), u"menuNuevaBaseXML"_s)->trigger();
        // The count stays at 2, so the saved base was started anew without a third question.
        QCOMPARE(plataforma.mensajes.size(), 2);
    }

    void EtiquetasDeFiltro() {
        QList<int> abiertos;
        int16_t bloqueAlAbrir = 0;
        // Replaces the filter editor with a recorder of the filter index and of the block value
        // the window set before opening it.
        ventana->FijarAbridorFiltro([&](int i, const MarcasNumeros&) {
            abiertos << i;
            bloqueAlAbrir =
                i == 3 ? estado.Filtros.BloqueGrupos : estado.Filtros.BloqueGruposRelacionados;
            estado.Activados[i] = 1;  // the editor switches its filter on
        });
        // Both blocks are set to 9 so the checks can show the window resetting the relevant one to
        // 1 before it opens filter 3 (BloqueGrupos) or any other filter
        // (BloqueGruposRelacionados).
        estado.Filtros.BloqueGrupos = 9;
        estado.Filtros.BloqueGruposRelacionados = 9;
        Clic(W(u"lblFiltro(3)"_s));
        QCOMPARE(bloqueAlAbrir, 1);
        QVERIFY(!estado.BaseGuardada);
        // The check box follows the activation the editor set, once the editor returns.
        QVERIFY(Control<QCheckBox>(ventana.get(), u"chkFiltros(3)"_s)->isChecked());
        Clic(W(u"lblFiltro(8)"_s));
        QCOMPARE(bloqueAlAbrir, 1);
        Clic(W(u"lblFiltro(0)"_s));
        QCOMPARE(abiertos, (QList<int>{3, 8, 0}));

        estado.Filtros.Bajos[2] = 1;
        // Turns off every activation but keeps each filter's settings.
        Pulsar(u"imgDesactivarFiltros"_s);
        QCOMPARE(estado.Activados, FiltrosActivados{});
        QCOMPARE(estado.Filtros.Bajos[2], 1);  // the settings stay

        // A grey value comes from a loaded file; a click turns it off.
        auto* casilla = Control<CasillaFiltro>(ventana.get(), u"chkFiltros(5)"_s);
        // The value 2 cycles on clicks to 0 and then to 1.
        casilla->FijarValor(2);
        QCOMPARE(estado.Activados[5], 2);
        Clic(casilla);
        QCOMPARE(estado.Activados[5], 0);
        Clic(casilla);
        QCOMPARE(estado.Activados[5], 1);
    }

    void ResaltesAlPasarElPuntero() {
        // The same enter and leave events are reused for every control below.
        QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QEvent salida(QEvent::Leave);
        auto* nombre = W(u"lblFiltro(2)"_s);
        QApplication::sendEvent(nombre, &entrada);
        // Only the hovered label is drawn in (0,0,192) and underlined; the other nine keep
        // (0,0,128).
        for (int i = 0; i < 10; ++i) {
            auto* l = Control<QLabel>(ventana.get(), NombreIndexado(u"lblFiltro"_s, i));
            QCOMPARE(l->palette().color(QPalette::WindowText),
                     i == 2 ? QColor(0, 0, 192) : QColor(0, 0, 128));
            QCOMPARE(l->font().underline(), i == 2);
        }
        QApplication::sendEvent(nombre, &salida);
        QVERIFY(!Control<QLabel>(ventana.get(), u"lblFiltro(2)"_s)->font().underline());

        // Each pair is a hover source and the frame it lights: Box while the pointer is over the
        // source, NoFrame once it leaves.
        for (const auto& [imagen, marco] :
             {std::pair{u"imgAyuda"_s, u"ShapeBorde(8)"_s},
              std::pair{u"imgCalcular"_s, u"ShapeBorde(0)"_s},
              std::pair{u"lblCalcular"_s, u"BordeCalcular"_s},
              std::pair{u"cmdVerenBlocdeNotas"_s, u"BordeApuestas(2)"_s}}) {
            auto* m = Control<QFrame>(ventana.get(), marco);
            QApplication::sendEvent(W(imagen), &entrada);
            QCOMPARE(m->frameShape(), QFrame::Box);
            QApplication::sendEvent(W(imagen), &salida);
            QCOMPARE(m->frameShape(), QFrame::NoFrame);
        }
    }

    void AyudaSinDocumento() {
        Pulsar(u"imgAyuda"_s);
        // With no help document, a single error message is shown with the Error icon.
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::ErrorFicheroAyuda, Idioma::Espanol)});
        QCOMPARE(plataforma.mensajes[0].icono, Icono::Error);
    }

    void Salir() {
        Clic(Numero(1));  // unsaved
        auto* salir = Control<QAction>(ventana.get(), u"menuSalir"_s);
        // With no answer queued, the platform answers No, so the window stays open.
        salir->trigger();  // No
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::BaseSinGuardarSalir, Idioma::Espanol)});
        QVERIFY(ventana->isVisible());
        // The title bar is refused without a question while calculating.
        estado.Calculando = true;
        // While a calculation runs, closing is refused and no question is asked, so the count
        // stays at 1.
        QVERIFY(!ventana->close());
        QCOMPARE(plataforma.mensajes.size(), 1);
        estado.Calculando = false;
        QVERIFY(!ventana->close());  // asks, No
        QCOMPARE(plataforma.mensajes.size(), 2);
        // Filled in so the check below can see that leaving empties the final bets; Yes is queued
        // for the third question.
        estado.ApuestasFinales.assign(14, 1);
        plataforma.respuestas.enqueue(Respuesta::Si);
        salir->trigger();
        QVERIFY(!ventana->isVisible());
        QVERIFY(estado.ApuestasFinales.empty());
        QCOMPARE(plataforma.mensajes.size(), 3);
    }
};

// QTEST_MAIN supplies main() for this test object.
QTEST_MAIN(TestForm1Seleccion)
#include "test_form1_seleccion.moc"
