// From the editor to the result: each of the distances, groups and related
// groups filters is set in its editor, opened from the main window's filter
// label, and "Calcular" must eliminate exactly the bets the setting rejects.
#include <QLineEdit>
#include <QStandardPaths>
#include <functional>

#include "core/Combinatoria.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "ui/ventanas/Form1.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;
using prueba::EnModal;
using prueba::Pulsar;

namespace {

using Apuesta = std::array<int, 5>;

// Numbers 1..8: 56 bets of 5.
const QList<int> kMarcados{1, 2, 3, 4, 5, 6, 7, 8};

// Runs each of the three editors end to end. The editor is opened from the main window with
// numbers 1..8 marked and set by simulated clicks and typing inside the callback. ComprobarEditor
// then checks Calcular's eliminations against a predicate over the 56 five-number bets. Cuantos
// counts how many of the given numbers a bet holds, so each predicate reads like the setting it
// checks. init opens a fresh main window for every test and cleanup closes it.
int Cuantos(const Apuesta& x, std::initializer_list<int> numeros) {
    int n = 0;
    for (int v : x)
        for (int w : numeros) n += v == w;
    return n;
}

}  // namespace

class TestEditoresGruposCalculo : public QObject, public prueba::ConVentanaPrincipal {
    Q_OBJECT

  private Q_SLOTS:
    // Test mode points the standard paths at test locations, so the run does not read or write the
    // user's real files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QVERIFY(AbrirVentana());
        UsarEditoresDeFiltros();
    }
    void cleanup() { CerrarVentana(); }

    void DistanciaGeneralMaxima5() {
        ComprobarEditor(
            2, u"frmFiltroDISTANCIAS"_s, kMarcados,
            [](QWidget* w) {
                auto* caja = prueba::Control<QLineEdit>(w, u"txtDistancia15Max"_s);
                // selectAll makes the typed 5 replace the current maximum instead of being added
                // to it.
                caja->selectAll();
                QTest::keyClicks(caja, u"5"_s);
            },
            [](const Apuesta& x) { return x[4] - x[0] <= 5; });
    }

    void GrupoDe1a3ConCeroOUnAcierto() {
        ComprobarEditor(
            3, u"frmFiltroGRUPOS"_s, kMarcados,
            [this](QWidget* w) {
                // Labels 0..2 of the first grid are numbers 1, 2 and 3, which puts them in group
                // 1.
                for (int i = 0; i < 3; ++i) Clic(w, NombreIndexado(u"lblNumero"_s, i));
                QVERIFY(EnModal(
                    u"frmAciertos"_s, [&] { Clic(w, u"cmdModificar(0)"_s); },
                    [](QWidget* picker) {
                        // Counts 0 and 1 are chosen, so a bet passes when it holds at most one of
                        // 1, 2 and 3.
                        Pulsar(picker, u"lblAciertos(0)"_s);
                        Pulsar(picker, u"lblAciertos(1)"_s);
                        Pulsar(picker, u"cmdVolver"_s);
                    }));
            },
            [](const Apuesta& x) {
                return Cuantos(x, {1, 2, 3}) <= 1;
            });
    }

    void GruposRelacionadosCompactadosAlCerrar() {
        // Subgroups 1 {1, 2} and 3 {7, 8}; conditions "2 hits" and "0 hits" in
        // any of them. The editor moves subgroup 3 to slot 2 on closing, so
        // both subgroups take part.
        auto elegir = [this](QWidget* w, const QString& boton, const QString& acierto) {
            QVERIFY(EnModal(
                u"frmAciertos"_s, [&] { Clic(w, boton); },
                [acierto](QWidget* picker) {
                    Pulsar(picker, acierto);
                    Pulsar(picker, u"cmdVolver"_s);
                }));
        };
        ComprobarEditor(
            8, u"frmFiltroGRURELACIONADOS"_s, kMarcados,
            [&](QWidget* w) {
                Clic(w, u"lblNumero(0)"_s);
                Clic(w, u"lblNumero(1)"_s);
                // The third grid is subgroup 3. Labels 6 and 7 are numbers 7 and 8, and slot 2 is
                // left empty until closing compacts it.
                Clic(w, u"lblNumero_G3(6)"_s);
                Clic(w, u"lblNumero_G3(7)"_s);
                // Condition 0 gets count 2 and condition 1 gets count 0.
                elegir(w, u"cmdModificar(0)"_s, u"lblAciertos(2)"_s);
                elegir(w, u"cmdModificar(1)"_s, u"lblAciertos(0)"_s);
            },
            [](const Apuesta& x) {
                const int a = Cuantos(x, {1, 2}), b = Cuantos(x, {7, 8});
                // One subgroup must hold both of its numbers and the other must hold neither.
                return (a == 2 && b == 0) || (a == 0 && b == 2);
            });
    }
};

QTEST_MAIN(TestEditoresGruposCalculo)
#include "test_editores_grupos_calculo.moc"
