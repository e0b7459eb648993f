#include <QSignalSpy>
#include <QTest>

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
};

QTEST_MAIN(TestRejilla)
#include "test_rejilla.moc"
