// The main window as a screen reader meets it: walking its accessible tree
// finds every number cell, star cell and image button with a name in the
// window's language, the cells' names saying whether they are marked.
#include <QAccessible>
#include <QHash>
#include <QStandardPaths>
#include <QToolButton>

#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

struct Accesible {
    QString nombre, descripcion;
};

// Every object reached from `i`, with its accessible name and description.
void Recorrer(QAccessibleInterface* i, QHash<QObject*, Accesible>& vistos) {
    if (!i || !i->isValid()) return;
    if (QObject* o = i->object()) {
        if (vistos.contains(o)) return;
        vistos.insert(o, {i->text(QAccessible::Name), i->text(QAccessible::Description)});
    }
    for (int k = 0; k < i->childCount(); ++k) Recorrer(i->child(k), vistos);
}

}  // namespace

class TestForm1Accesible : public QObject, public ConVentanaPrincipal {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void NombresEnElArbol_data() { FilasIdiomas(); }
    void NombresEnElArbol() {
        QFETCH(Idioma, idioma);
        const bool es = idioma == Idioma::Espanol;
        if (!es) Clic(u"imgInglaterra"_s);
        Marcar({23}, {5});

        QHash<QObject*, Accesible> arbol;
        Recorrer(QAccessible::queryAccessibleInterface(ventana.get()), arbol);
        const auto enArbol = [&](const QString& nombre) {
            QObject* o = W(nombre);
            if (!arbol.contains(o)) qWarning("not in the accessible tree: %s", qPrintable(nombre));
            return arbol.value(o);
        };

        const QString numero = es ? u"Número "_s : u"Number "_s;
        const QString estrella = es ? u"Estrella "_s : u"Star "_s;
        const QString sinMarcar = es ? u", sin marcar"_s : u", not marked"_s;
        for (int i = 0; i < 50; ++i) {
            const Accesible a = enArbol(NombreIndexado(u"lblNumero"_s, i));
            const QString marca = i == 22 ? (es ? u", marcado"_s : u", marked"_s) : sinMarcar;
            QCOMPARE(a.nombre, numero + QString::number(i + 1) + marca);
            QVERIFY(!a.descripcion.isEmpty());
        }
        for (int i = 0; i < 11; ++i) {
            const Accesible a = enArbol(NombreIndexado(u"lblEstrella"_s, i));
            const QString marca = i == 4 ? (es ? u", marcada"_s : u", marked"_s) : sinMarcar;
            QCOMPARE(a.nombre, estrella + QString::number(i + 1) + marca);
        }
        // Every image is named: by its tooltip, in the language shown; the
        // flags by their language's own name.
        QCOMPARE(enArbol(u"imgALLNumeros"_s).nombre,
                 es ? u"Selecciona todos los números"_s : u"Select all numbers"_s);
        QCOMPARE(enArbol(u"imgEspana"_s).nombre, u"Español"_s);
        QCOMPARE(enArbol(u"imgInglaterra"_s).nombre, u"English"_s);
        for (QToolButton* imagen : ventana->findChildren<QToolButton*>()) {
            if (!imagen->isVisible()) continue;
            const Accesible a = enArbol(imagen->objectName());
            QVERIFY2(!a.nombre.isEmpty(), qPrintable(imagen->objectName()));
            if (!imagen->toolTip().isEmpty()) QCOMPARE(a.nombre, imagen->toolTip());
        }
        // The row and column toggles say which numbers they act on.
        QCOMPARE(enArbol(u"imgINIFila(8)"_s).descripcion, u"9, 18, 27, 36, 45"_s);
        QCOMPARE(enArbol(u"imgINIColumna(5)"_s).descripcion, u"46, 47, 48, 49, 50"_s);
    }
};

QTEST_MAIN(TestForm1Accesible)
#include "test_form1_accesible.moc"
