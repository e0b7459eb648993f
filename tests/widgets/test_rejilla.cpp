#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "tests/apoyo/AyudaModal.h"
#include "widgets/RejillaNumeros.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

class TestRejilla : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void NombresYDisposicionPorColumnas() {
        RejillaNumeros r(u"lblNumero"_s, 50, 9, 6, true, EstiloNumeros());
        QCOMPARE(prueba::Control<QLabel>(&r, u"lblNumero(0)"_s)->text(), u"1"_s);
        QCOMPARE(prueba::Control<QLabel>(&r, u"lblNumero(49)"_s)->text(), u"50"_s);
        r.resize(400, 400);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // Column-major: 2 sits below 1; 10 to the right of 1.
        QCOMPARE(r.Etiqueta(1)->x(), r.Etiqueta(0)->x());
        QVERIFY(r.Etiqueta(1)->y() > r.Etiqueta(0)->y());
        QCOMPARE(r.Etiqueta(9)->y(), r.Etiqueta(0)->y());
    }

    void ClicEmiteYMarcarPinta() {
        RejillaNumeros r(u"lblEstrella"_s, 11, 2, 6, false, EstiloEstrellas());
        QSignalSpy espia(&r, &RejillaNumeros::Pulsado);
        QTest::mouseClick(r.Etiqueta(4), Qt::LeftButton);
        QCOMPARE(espia.count(), 1);
        QCOMPARE(espia.at(0).at(0).toInt(), 4);
        // The grid does not decide what a click means.
        QVERIFY(!r.EstaMarcado(4));
        QCOMPARE(r.ColorFondo(4), QColor(Qt::transparent));
        QCOMPARE(r.ColorTexto(4), QColor(255, 128, 128));
        r.Marcar(4, true);
        QVERIFY(r.Opaco(4));
        QCOMPARE(r.ColorFondo(4), QColor(255, 255, 128));
        QCOMPARE(r.ColorTexto(4), QColor(255, 0, 0));
        QCOMPARE(r.NumMarcados(), 1);
        // A disabled label ignores clicks.
        r.Habilitar(4, false);
        QTest::mouseClick(r.Etiqueta(4), Qt::LeftButton);
        QCOMPARE(espia.count(), 1);
    }

    // Disabled labels have grey text; a marked one keeps its marked background
    // (the imported numbers with the origin from file, every mark during a
    // calculation must still read as marked). Enabled again, they show their
    // style's colours.
    void DeshabilitadaSeVeGrisYMarcadaSigueMarcada() {
        RejillaNumeros r(u"lblNumero"_s, 50, 10, 5, true, EstiloNumeros());
        r.Marcar(2, true);
        r.HabilitarSolo(Marcas64().set(0).set(1));
        r.resize(200, 300);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        struct Caso {
            int etiqueta;
            bool habilitada, marcada;
            QColor texto, fondo;
        };
        const Caso casos[] = {
            {1, true, false, QColor(0, 0, 192), QColor(Qt::transparent)},
            {2, false, true, ColorTextoDeshabilitado(), QColor(255, 255, 128)},
            {3, false, false, ColorTextoDeshabilitado(), QColor(Qt::transparent)},
        };
        for (const Caso& c : casos) {
            QLabel* e = r.Etiqueta(c.etiqueta);
            QCOMPARE(e->isEnabled(), c.habilitada);
            QCOMPARE(r.Opaco(c.etiqueta), c.marcada);
            QCOMPARE(e->palette().color(QPalette::WindowText), c.texto);
            QCOMPARE(r.ColorFondo(c.etiqueta), c.fondo);
        }
        // What is painted: inside the frame of the marked disabled label.
        QCOMPARE(r.Etiqueta(2)->grab().toImage().pixelColor(3, 3), QColor(255, 255, 128));
        r.Habilitar(2, true);
        QCOMPARE(r.ColorFondo(2), QColor(255, 255, 128));
        QCOMPARE(r.Etiqueta(2)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(r.Etiqueta(2)->grab().toImage().pixelColor(3, 3), QColor(255, 255, 128));
    }

    // By keyboard: Tab reaches the grid at its current cell, the arrows move by
    // the layout's rows and columns and stop at an edge (also the short last
    // column), Space and Enter press the cell as a click does, a disabled cell
    // ignores them, and only the focused grid's current cell has a thick frame.
    void TecladoMueveYPulsa() {
        QWidget ventana;
        auto* antes = new QPushButton(u"antes"_s, &ventana);
        auto* r = new RejillaNumeros(u"lblNumero"_s, 50, 9, 6, true, EstiloNumeros(), &ventana);
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(antes);
        capa->addWidget(r);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        antes->setFocus();
        QTest::keyClick(antes, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), r);

        struct Paso {
            Qt::Key tecla;
            int actual;  // the current cell after the key
        };
        const Paso pasos[] = {{Qt::Key_Up, 0},     {Qt::Key_Left, 0},   {Qt::Key_Down, 1},
                              {Qt::Key_Right, 10}, {Qt::Key_Right, 19}, {Qt::Key_Down, 20},
                              {Qt::Key_Left, 11}};
        for (const Paso& p : pasos) {
            QTest::keyClick(r, p.tecla);
            QCOMPARE(r->Actual(), p.actual);
        }
        for (int i = 0; i < r->Cantidad(); ++i)
            QCOMPARE(r->Etiqueta(i)->lineWidth(), i == 11 ? 3 : 1);

        QSignalSpy espia(r, &RejillaNumeros::Pulsado);
        for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(r, tecla);
        QCOMPARE(espia.count(), 3);
        for (const QList<QVariant>& senal : espia) QCOMPARE(senal.at(0).toInt(), 11);
        r->Habilitar(11, false);
        QTest::keyClick(r, Qt::Key_Space);
        QCOMPARE(espia.count(), 3);

        // A click moves the current cell; 50 ends the last column (46..50).
        QTest::mouseClick(r->Etiqueta(49), Qt::LeftButton);
        for (Qt::Key tecla : {Qt::Key_Down, Qt::Key_Right}) {
            QTest::keyClick(r, tecla);
            QCOMPARE(r->Actual(), 49);
        }
        QTest::keyClick(r, Qt::Key_Up);
        QCOMPARE(r->Actual(), 48);

        QTest::keyClick(r, Qt::Key_Tab);
        QVERIFY(!r->hasFocus());
        for (int i = 0; i < r->Cantidad(); ++i) QCOMPARE(r->Etiqueta(i)->lineWidth(), 1);
    }

    // Digits move to the number typed: one digit, or two when they make a
    // number of the grid; any other key starts a new number.
    void DigitosLlevanAlNumero() {
        RejillaNumeros numeros(u"lblNumero"_s, 50, 9, 6, true, EstiloNumeros());
        RejillaNumeros estrellas(u"lblEstrella"_s, 11, 4, 3, true, EstiloEstrellas());
        struct Caso {
            RejillaNumeros* rejilla;
            QString teclas;  // 'd' stands for the Down arrow
            int actual;
        };
        const Caso casos[] = {
            {&numeros, u"23"_s, 22}, {&numeros, u"7"_s, 6},     {&numeros, u"50"_s, 49},
            {&numeros, u"59"_s, 8},  {&numeros, u"2d3"_s, 2},   {&numeros, u"0"_s, 2},
            {&numeros, u"123"_s, 2}, {&estrellas, u"11"_s, 10}, {&estrellas, u"12"_s, 1},
        };
        QSignalSpy espia(&numeros, &RejillaNumeros::Pulsado);
        for (const Caso& c : casos) {
            for (QChar t : c.teclas)
                QTest::keyClick(c.rejilla, t == u'd' ? Qt::Key_Down : Qt::Key(t.unicode()));
            QCOMPARE(c.rejilla->Actual(), c.actual);
            QTest::keyClick(c.rejilla, Qt::Key_Escape);  // ends the number typed
        }
        QCOMPARE(espia.count(), 0);  // moving marks nothing
    }

    // A cell's accessible name says what it is and whether it is marked, in
    // the grid's language; a grid named "lblEstrella..." holds stars.
    void NombresAccesiblesSiguenMarcaEIdioma() {
        RejillaNumeros numeros(u"lblNumero"_s, 50, 9, 6, true, EstiloNumeros());
        RejillaNumeros estrellas(u"lblEstrellaRESULTANTES"_s, 11, 1, 11, false, EstiloNumeros());
        numeros.Marcar(22, true);
        estrellas.Marcar(4, true);
        struct Caso {
            RejillaNumeros* rejilla;
            int celda;
            Idioma idioma;
            QString nombre;
        };
        const Caso casos[] = {
            {&numeros, 22, Idioma::Espanol, u"Número 23, marcado"_s},
            {&numeros, 0, Idioma::Espanol, u"Número 1, sin marcar"_s},
            {&estrellas, 4, Idioma::Espanol, u"Estrella 5, marcada"_s},
            {&estrellas, 10, Idioma::Espanol, u"Estrella 11, sin marcar"_s},
            {&numeros, 22, Idioma::Ingles, u"Number 23, marked"_s},
            {&numeros, 49, Idioma::Ingles, u"Number 50, not marked"_s},
            {&estrellas, 4, Idioma::Ingles, u"Star 5, marked"_s},
        };
        for (const Caso& c : casos) {
            c.rejilla->FijarIdioma(c.idioma);
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(c.rejilla->Etiqueta(c.celda));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), c.nombre);
            QVERIFY(!a->text(QAccessible::Description).isEmpty());
        }
        numeros.Marcar(22, false);  // the name follows the mark
        QCOMPARE(numeros.Etiqueta(22)->accessibleName(), u"Number 23, not marked"_s);
        QCOMPARE(numeros.accessibleName(), u"Numbers"_s);
    }
};

QTEST_MAIN(TestRejilla)
#include "test_rejilla.moc"
