// The main window opens the algebra from menuAlgebra and own systems from
// imgSistemasPropios and menuSistemasPropios, in the window's language; these
// entries are enabled and no longer say "coming soon".
#include <QAction>
#include <QTest>

#include "core/Mensajes.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaVentanas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

class TestForm1Algebra : public QObject, private ConVentanaPrincipal {
    Q_OBJECT

    // Clicks `lanzador` and expects the modal window `nombre` with `titulo`;
    // closes it with cmdVolver.
    void ComprobarApertura(const std::function<void()>& lanzador, const QString& nombre,
                           const QString& titulo) {
        QString visto;
        QVERIFY(EnModal(
            nombre, [&] { lanzador(); },
            [&visto](QWidget* w) {
                visto = w->windowTitle();
                Pulsar(w, u"cmdVolver"_s);
            }));
        QCOMPARE(visto, titulo);
        QCOMPARE(plataforma.Textos(), QStringList{});
    }

  private Q_SLOTS:
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void AbreLasDosHerramientasEnSuIdioma() {
        auto* menuAlgebra = Control<QAction>(ventana.get(), u"menuAlgebra"_s);
        auto* menuPropios = Control<QAction>(ventana.get(), u"menuSistemasPropios"_s);
        QVERIFY(menuAlgebra->isEnabled() && menuPropios->isEnabled());
        QVERIFY(W(u"imgSistemasPropios"_s)->isEnabled());
        QCOMPARE(W(u"imgSistemasPropios"_s)->toolTip(), u"Sistemas Propios"_s);
        ComprobarApertura([&] { menuAlgebra->trigger(); }, u"frmAlgebra"_s,
                          u"ALGEBRA DE COMBINACIONES"_s);
        ComprobarApertura([&] { Clic(u"imgSistemasPropios"_s); }, u"frmSistemasPropios"_s,
                          u"SISTEMAS PROPIOS"_s);
        Clic(u"imgInglaterra"_s);
        QCOMPARE(W(u"imgSistemasPropios"_s)->toolTip(), u"Systems"_s);
        ComprobarApertura([&] { menuPropios->trigger(); }, u"frmSistemasPropios"_s, u"SYSTEMS"_s);
        ComprobarApertura([&] { menuAlgebra->trigger(); }, u"frmAlgebra"_s, u"ALGEBRA"_s);
    }
};

QTEST_MAIN(TestForm1Algebra)
#include "test_form1_algebra.moc"
