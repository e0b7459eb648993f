// From the editor to the result: each of the distances, groups and related
// groups filters is set in its editor, opened from the main window's filter
// label, and "Calcular" must eliminate exactly the bets the setting rejects.
#include <QLineEdit>
#include <QStandardPaths>
#include <functional>
#include <memory>

#include "AyudaModal.h"
#include "AyudaVentanas.h"
#include "core/Combinatoria.h"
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

// The bets of 1..8 in lexicographic order that the predicate keeps.
std::vector<Apuesta> Esperadas(const std::function<bool(const Apuesta&)>& queda) {
    // The loops count strictly upward, so each bet is sorted and the bets come out in
    // lexicographic order. This gives C(8,5) = 56 bets, and the order matters because they are
    // compared as a vector against the final bets.
    std::vector<Apuesta> todas;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            for (int c = b + 1; c <= 8; ++c)
                for (int d = c + 1; d <= 8; ++d)
                    for (int e = d + 1; e <= 8; ++e) {
                        const Apuesta x{a, b, c, d, e};
                        if (queda(x)) todas.push_back(x);
                    }
    return todas;
}

// This counts how many numbers of the bet are in the list. A list that repeats a value would count
// that value twice.
int Cuantos(const Apuesta& x, std::initializer_list<int> numeros) {
    int n = 0;
    for (int v : x)
        for (int w : numeros) n += v == w;
    return n;
}

// C(8,5) = 56 is every bet that can be made from the 8 numbers marked in Comprobar.
constexpr int kTotal = 56;  // 5 of 8

}  // namespace

class TestEditoresGruposCalculo : public QObject {
    Q_OBJECT
    Estado estado;
    // init() builds a fresh state, recorder and window for each test, so the messages and results
    // of one test never reach the next.
    PlataformaGrabadora plataforma;
    std::unique_ptr<Form1> ventana;

    void Clic(QWidget* raiz, const QString& nombre) {
        QTest::mouseClick(prueba::Control(raiz, nombre), Qt::LeftButton);
    }

    // Sets filter `filtro` in its editor with `editar`, calculates with
    // numbers 1..8 and stars 1 and 2, and compares the final bets.
    void Comprobar(int filtro, const QString& editor, const std::function<void(QWidget*)>& editar,
                   const std::vector<Apuesta>& esperadas) {
        // Labels 0..7 stand for numbers 1..8.
        for (int n = 0; n < 8; ++n) Clic(ventana.get(), NombreIndexado(u"lblNumero"_s, n));
        for (int s = 0; s < 2; ++s) Clic(ventana.get(), NombreIndexado(u"lblEstrella"_s, s));

        bool editado = false;
        // The handler is set up before the filter label is clicked at 746, which opens the editor.
        // editado stays false if cmdVolver did not close the editor.
        EnModal(editor, [&](QWidget* w) {
            editar(w);
            Pulsar(w, u"cmdVolver"_s);
            editado = !w->isVisible();
        });
        Clic(ventana.get(), NombreIndexado(u"lblFiltro"_s, filtro));
        QVERIFY(editado);
        // The checkbox is read through its property. That way the test needs no particular widget
        // class.
        QVERIFY(prueba::Control<QWidget>(ventana.get(), NombreIndexado(u"chkFiltros"_s, filtro))
                    ->property("checked")
                    .toBool());
        QCOMPARE(estado.Activados[static_cast<size_t>(filtro)], 1);

        Clic(ventana.get(), u"lblCalcular"_s);
        // An empty list means "Calcular" showed no message at all.
        QCOMPARE(plataforma.Textos(), QStringList{});
        std::vector<Apuesta> finales;
        for (int32_t k = 0; k < estado.NumApuestasFinales(); ++k) {
            Apuesta x{};
            // Each final bet takes 7 slots, and only the first 5 are compared.
            for (size_t i = 0; i < 5; ++i) x[i] = estado.ApuestasFinales[size_t(k) * 7 + i];
            finales.push_back(x);
        }
        QCOMPARE(finales, esperadas);
        // For example, 16 bets kept means 40 eliminated by this filter.
        QCOMPARE(estado.EliminadasPorFiltro[static_cast<size_t>(filtro)],
                 kTotal - int(esperadas.size()));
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
        // Clicks on a filter label open the editor with the numbers currently marked on the
        // window, here 1..8.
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

    void DistanciaGeneralMaxima5() {
        Comprobar(
            2, u"frmFiltroDISTANCIAS"_s,
            [](QWidget* w) {
                // The value is selected first, so the typed 5 replaces it instead of being
                // appended.
                auto* caja = prueba::Control<QLineEdit>(w, u"txtDistancia15Max"_s);
                caja->selectAll();
                QTest::keyClicks(caja, u"5"_s);
            },
            Esperadas([](const Apuesta& x) { return x[4] - x[0] <= 5; }));
    }

    void GrupoDe1a3ConCeroOUnAcierto() {
        Comprobar(
            3, u"frmFiltroGRUPOS"_s,
            [this](QWidget* w) {
                for (int i = 0; i < 3; ++i) Clic(w, NombreIndexado(u"lblNumero"_s, i));
                // The handler is set up before the click at 807 that opens the picker.
                EnModal(u"frmAciertos"_s, [](QWidget* picker) {
                    Pulsar(picker, u"lblAciertos(0)"_s);
                    Pulsar(picker, u"lblAciertos(1)"_s);
                    Pulsar(picker, u"cmdVolver"_s);
                });
                Clic(w, u"cmdModificar(0)"_s);
            },
            Esperadas([](const Apuesta& x) {
                // Zero numbers of the group gives 1 bet, and one number gives 3×5 = 15. That is 16
                // kept out of 56.
                return Cuantos(x, {1, 2, 3}) <= 1;
            }));
    }

    void GruposRelacionadosCompactadosAlCerrar() {
        // Subgroups 1 {1, 2} and 3 {7, 8}; conditions "2 hits" and "0 hits" in
        // any of them. The editor moves subgroup 3 to slot 2 on closing, so
        // both subgroups take part.
        auto elegir = [this](QWidget* w, const QString& boton, const QString& acierto) {
            // Each call sets up the picker handler first and then clicks the button that opens it.
            EnModal(u"frmAciertos"_s, [acierto](QWidget* picker) {
                Pulsar(picker, acierto);
                Pulsar(picker, u"cmdVolver"_s);
            });
            Clic(w, boton);
        };
        Comprobar(
            8, u"frmFiltroGRURELACIONADOS"_s,
            [&](QWidget* w) {
                Clic(w, u"lblNumero(0)"_s);
                Clic(w, u"lblNumero(1)"_s);
                // Labels 6 and 7 of subgroup 3 are numbers 7 and 8.
                Clic(w, u"lblNumero_G3(6)"_s);
                Clic(w, u"lblNumero_G3(7)"_s);
                elegir(w, u"cmdModificar(0)"_s, u"lblAciertos(2)"_s);
                elegir(w, u"cmdModificar(1)"_s, u"lblAciertos(0)"_s);
            },
            Esperadas([](const Apuesta& x) {
                const int a = Cuantos(x, {1, 2}), b = Cuantos(x, {7, 8});
                // {1,2} with three of 3..6 gives 4 bets, and {7,8} with three of 3..6 gives 4
                // more. That is 8 kept and 48 eliminated.
                return (a == 2 && b == 0) || (a == 0 && b == 2);
            }));
    }
};

// QTEST_MAIN runs the private slots, and init() and cleanup() wrap each of them.
QTEST_MAIN(TestEditoresGruposCalculo)
#include "test_editores_grupos_calculo.moc"
