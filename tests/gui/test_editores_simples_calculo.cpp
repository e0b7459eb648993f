// From the editor to the result: each family of the simple editors (count
// sets, figures, check boxes, number boxes, position grids) sets its filter
// in the editor opened from the main window's filter label, and "Calcular"
// must eliminate exactly the bets the setting rejects.
#include <QCheckBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <functional>
#include <memory>

#include "AyudaModal.h"
#include "AyudaVentanas.h"
#include "core/PlataformaGrabadora.h"
#include "filters/EditoresFiltros.h"
#include "ui/Form1.h"
#include "ui/LogicaPrincipal.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;
using pruebas::EnModal;
using pruebas::Pulsar;

namespace {

using Apuesta = std::array<int, 5>;

// Two low and two high numbers in pairs of consecutive numbers, spread over
// four tens: 56 bets of 5.
constexpr std::array<int, 8> kMarcados = {1, 2, 10, 11, 25, 26, 40, 41};
constexpr int kTotal = 56;

// The bets of the marked numbers, in lexicographic order, that `queda` keeps.
std::vector<Apuesta> Esperadas(const std::function<bool(const Apuesta&)>& queda) {
    std::vector<Apuesta> r;
    for (size_t a = 0; a < 8; ++a)
        for (size_t b = a + 1; b < 8; ++b)
            for (size_t c = b + 1; c < 8; ++c)
                for (size_t d = c + 1; d < 8; ++d)
                    for (size_t e = d + 1; e < 8; ++e) {
                        const Apuesta x{kMarcados[a], kMarcados[b], kMarcados[c], kMarcados[d],
                                        kMarcados[e]};
                        if (queda(x)) r.push_back(x);
                    }
    return r;
}

int Contar(const Apuesta& x, const std::function<bool(int)>& cumple) {
    int n = 0;
    for (int v : x) n += cumple(v);
    return n;
}

// Picks the given counts in the picker that opens next and closes it.
void Elegir(std::initializer_list<int> aciertos) {
    QList<int> lista(aciertos);
    EnModal(u"frmAciertos"_s, [lista](QWidget* selector) {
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

class TestEditoresSimplesCalculo : public QObject {
    Q_OBJECT
    Estado estado;
    PlataformaGrabadora plataforma;
    std::unique_ptr<Form1> ventana;

    void Clic(QWidget* raiz, const QString& nombre) {
        QTest::mouseClick(prueba::Control(raiz, nombre), Qt::LeftButton);
    }

    // Marks the numbers and stars 1 and 2, sets filter `filtro` in its editor
    // with `editar`, calculates and compares the final bets and the count of
    // the filter.
    void Comprobar(int filtro, const QString& editor, const std::function<void(QWidget*)>& editar,
                   const std::vector<Apuesta>& esperadas) {
        for (int v : kMarcados) Clic(ventana.get(), NombreIndexado(u"lblNumero"_s, v - 1));
        for (int s = 0; s < 2; ++s) Clic(ventana.get(), NombreIndexado(u"lblEstrella"_s, s));

        bool cerrado = false;
        EnModal(editor, [&](QWidget* w) {
            editar(w);
            Pulsar(w, u"cmdVolver"_s);
            cerrado = !w->isVisible();
        });
        Clic(ventana.get(), NombreIndexado(u"lblFiltro"_s, filtro));
        QVERIFY(cerrado);
        QVERIFY(prueba::Control<QWidget>(ventana.get(), NombreIndexado(u"chkFiltros"_s, filtro))
                    ->property("checked")
                    .toBool());
        QVERIFY(!estado.BaseGuardada);

        Clic(ventana.get(), u"lblCalcular"_s);
        QCOMPARE(plataforma.Textos(), QStringList{});
        std::vector<Apuesta> finales;
        for (int32_t k = 0; k < estado.NumApuestasFinales(); ++k) {
            Apuesta x{};
            for (size_t i = 0; i < 5; ++i) x[i] = estado.ApuestasFinales[size_t(k) * 7 + i];
            finales.push_back(x);
        }
        QVERIFY(esperadas.size() > 0 && esperadas.size() < size_t(kTotal));
        QCOMPARE(finales, esperadas);
        QCOMPARE(prueba::LeerTexto(ventana.get(), NombreIndexado(u"lblNumeroELiminadas"_s, filtro),
                                   Propiedad::Caption),
                 QString::number(kTotal - int(esperadas.size())));
    }

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        estado = Estado{};
        plataforma = PlataformaGrabadora{};
        ventana = std::make_unique<Form1>(estado, plataforma);
        ventana->FijarAbridorFiltro([this](int i) {
            AbrirEditorFiltro(i, estado, ventana->MarcasDeNumeros(), plataforma, ventana.get());
        });
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
    }
    void cleanup() {
        ventana->CerrarSinPreguntar();
        ventana.reset();
    }

    void BajosDosOTres() {
        Comprobar(
            0, u"frmFiltroALTOSBAJOS"_s,
            [this](QWidget* w) {
                Elegir({2, 3});
                Clic(w, u"cmdModificar0124"_s);
            },
            Esperadas([](const Apuesta& x) {
                const int bajos = Contar(x, [](int v) { return v <= 24; });
                return bajos == 2 || bajos == 3;
            }));
    }

    void DecenasFigura221() {
        // Four tens hold two numbers each: a bet is 2-2-1 or 2-1-1-1.
        Comprobar(
            1, u"frmFiltroDECENAS"_s, [this](QWidget* w) { Clic(w, u"chkFigura(4)"_s); },
            Esperadas([](const Apuesta& x) {
                int porDecena[5] = {};
                for (int v : x) ++porDecena[v == 50 ? 4 : v / 10];
                int parejas = 0;
                for (int n : porDecena) parejas += n == 2;
                return parejas == 2;
            }));
    }

    void ParesSoloDos() {
        // Opening after a reset unticks all six boxes; tick the row of 2 even.
        Comprobar(
            4, u"frmFiltroPARESIMPARES"_s,
            [this](QWidget* w) {
                QVERIFY(!prueba::Control<QCheckBox>(w, u"chkParesImpares(2)"_s)->isChecked());
                Clic(w, u"chkParesImpares(2)"_s);
            },
            Esperadas(
                [](const Apuesta& x) { return Contar(x, [](int v) { return v % 2 == 0; }) == 2; }));
    }

    void SumaEntre60Y100() {
        Comprobar(
            6, u"frmFiltroSUMAS"_s,
            [](QWidget* w) {
                Escribir(w, u"txtSumaMinima(0)"_s, u"60"_s);
                Escribir(w, u"txtSumaMaxima(0)"_s, u"100"_s);
            },
            Esperadas([](const Apuesta& x) {
                const int suma = x[0] + x[1] + x[2] + x[3] + x[4];
                return suma >= 60 && suma <= 100;
            }));
    }

    void SumaDeTerminacionesEntre5Y10() {
        Comprobar(
            7, u"frmFiltroTERMINACIONES"_s,
            [](QWidget* w) {
                Escribir(w, u"txtSumaTerminacionesMinimo"_s, u"5"_s);
                Escribir(w, u"txtSumaTerminacionesMaximo"_s, u"10"_s);
            },
            Esperadas([](const Apuesta& x) {
                int suma = 0;
                for (int v : x) suma += v % 10;
                return suma >= 5 && suma <= 10;
            }));
    }

    void PrimeraBolaUnoODiez() {
        Comprobar(
            9, u"frmFiltroPOSICIONES"_s,
            [this](QWidget* w) {
                Clic(w, u"lblNumero(0)"_s);
                Clic(w, u"lblNumero(9)"_s);
            },
            Esperadas([](const Apuesta& x) { return x[0] == 1 || x[0] == 10; }));
    }
};

QTEST_MAIN(TestEditoresSimplesCalculo)
#include "test_editores_simples_calculo.moc"
