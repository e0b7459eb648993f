// From the editor to the result: each family of the simple editors (count
// sets, figures, check boxes, number boxes, position grids) sets its filter
// in the editor opened from the main window's filter label, and "Calcular"
// must eliminate exactly the bets the setting rejects.
#include <QCheckBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <functional>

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

// Two low and two high numbers in pairs of consecutive numbers, spread over
// four tens: 56 bets of 5.
const QList<int> kMarcados{1, 2, 10, 11, 25, 26, 40, 41};

int Contar(const Apuesta& x, const std::function<bool(int)>& cumple) {
    int n = 0;
    for (int v : x) n += cumple(v);
    return n;
}

// Clicks `boton` of `w`, picks the given counts in the picker it opens and
// closes it.
[[nodiscard]] bool Elegir(QWidget* w, const QString& boton, std::initializer_list<int> aciertos) {
    QList<int> lista(aciertos);
    return EnModal(
        u"frmAciertos"_s, [&] { Pulsar(w, boton); },
        [lista](QWidget* selector) {
            for (int v : lista) Pulsar(selector, u"lblAciertos("_s + QString::number(v) + u')');
            Pulsar(selector, u"cmdVolver"_s);
        });
}

void Escribir(QWidget* w, const QString& caja, const QString& texto) {
    auto* c = prueba::Control<QLineEdit>(w, caja);
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, texto);
}

}  // namespace

class TestEditoresSimplesCalculo : public QObject, public prueba::ConVentanaPrincipal {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QVERIFY(AbrirVentana());
        UsarEditoresDeFiltros();
    }
    void cleanup() { CerrarVentana(); }

    void BajosDosOTres() {
        ComprobarEditor(
            0, u"frmFiltroALTOSBAJOS"_s, kMarcados,
            [](QWidget* w) {
                QVERIFY(Elegir(w, u"cmdModificar0124"_s, {2, 3}));
            },
            [](const Apuesta& x) {
                const int bajos = Contar(x, [](int v) { return v <= 24; });
                return bajos == 2 || bajos == 3;
            });
    }

    void DecenasFigura221() {
        // Four tens hold two numbers each: a bet is 2-2-1 or 2-1-1-1.
        ComprobarEditor(
            1, u"frmFiltroDECENAS"_s, kMarcados, [this](QWidget* w) { Clic(w, u"chkFigura(4)"_s); },
            [](const Apuesta& x) {
                int porDecena[5] = {};
                for (int v : x) ++porDecena[v == 50 ? 4 : v / 10];
                int parejas = 0;
                for (int n : porDecena) parejas += n == 2;
                return parejas == 2;
            });
    }

    void ParesSoloDos() {
        // Opening after a reset unticks all six boxes; tick the row of 2 even.
        ComprobarEditor(
            4, u"frmFiltroPARESIMPARES"_s, kMarcados,
            [this](QWidget* w) {
                QVERIFY(!prueba::Control<QCheckBox>(w, u"chkParesImpares(2)"_s)->isChecked());
                Clic(w, u"chkParesImpares(2)"_s);
            },
            [](const Apuesta& x) { return Contar(x, [](int v) { return v % 2 == 0; }) == 2; });
    }

    void SumaEntre60Y100() {
        ComprobarEditor(
            6, u"frmFiltroSUMAS"_s, kMarcados,
            [](QWidget* w) {
                Escribir(w, u"txtSumaMinima(0)"_s, u"60"_s);
                Escribir(w, u"txtSumaMaxima(0)"_s, u"100"_s);
            },
            [](const Apuesta& x) {
                const int suma = x[0] + x[1] + x[2] + x[3] + x[4];
                return suma >= 60 && suma <= 100;
            });
    }

    void SumaDeTerminacionesEntre5Y10() {
        ComprobarEditor(
            7, u"frmFiltroTERMINACIONES"_s, kMarcados,
            [](QWidget* w) {
                Escribir(w, u"txtSumaTerminacionesMinimo"_s, u"5"_s);
                Escribir(w, u"txtSumaTerminacionesMaximo"_s, u"10"_s);
            },
            [](const Apuesta& x) {
                int suma = 0;
                for (int v : x) suma += v % 10;
                return suma >= 5 && suma <= 10;
            });
    }

    void PrimeraBolaUnoODiez() {
        ComprobarEditor(
            9, u"frmFiltroPOSICIONES"_s, kMarcados,
            [this](QWidget* w) {
                Clic(w, u"lblNumero(0)"_s);
                Clic(w, u"lblNumero(9)"_s);
            },
            [](const Apuesta& x) { return x[0] == 1 || x[0] == 10; });
    }
};

QTEST_MAIN(TestEditoresSimplesCalculo)
#include "test_editores_simples_calculo.moc"
