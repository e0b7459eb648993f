// Helpers of the window tests: read a control's caption or tooltip whatever
// its kind (controls are found with Control, AyudaModal.h), save a screenshot into
// $ZORVANDIA_SHOTS, and ConVentanaPrincipal, the main window that each test function gets anew.
// Modal windows are answered with EnModal (AyudaModal.h).
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "filters/ventanas/EditoresFiltros.h"
#include "tests/apoyo/AyudaModal.h"
#include "ui/TablaTextosForm1.h"
#include "ui/ventanas/Form1.h"

namespace zorvandia::prueba {

using namespace Qt::StringLiterals;

// The caption or tooltip of a control as the user sees it.
inline QString LeerTexto(QObject* raiz, const QString& nombre, Propiedad propiedad) {
    QObject* o = Control<QObject>(raiz, nombre);
    const bool caption = propiedad == Propiedad::Caption;
    if (auto* m = qobject_cast<QMenu*>(o)) return caption ? m->title() : m->toolTip();
    if (auto* a = qobject_cast<QAction*>(o)) return caption ? a->text() : a->toolTip();
    if (auto* l = qobject_cast<QLabel*>(o)) return caption ? l->text() : l->toolTip();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return caption ? b->text() : b->toolTip();
    return qobject_cast<QWidget*>(o)->toolTip();
}

// Saves a picture of the widget as <ZORVANDIA_SHOTS>/<nombre>[-x<scale>].png.
inline QString Captura(QWidget* w, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("ZORVANDIA_SHOTS");
    if (carpeta.isEmpty()) return {};
    QDir().mkpath(carpeta);
    // Let pending layout requests run so that the picture shows the final geometry.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QString escala = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString ruta = QDir(carpeta).filePath(
        nombre + (escala.isEmpty() ? QString() : QStringLiteral("-x") + escala) +
        QStringLiteral(".png"));
    w->grab().save(ruta);
    return ruta;
}

// The main window over a state and a recording platform. A test class
// derives from it after QObject, opens the window in its init() and closes it
// in its cleanup(), so that every test function starts from a new window.
class ConVentanaPrincipal {
  protected:
    using Apuesta = std::array<int, 5>;

    Estado estado;
    PlataformaGrabadora plataforma;
    std::unique_ptr<Form1> ventana;

    // Shows a new window over a new state, first changed by `preparar` when
    // given, and a new platform; true once the window is on screen.
    [[nodiscard]] bool AbrirVentana(const std::function<void(Estado&)>& preparar = {}) {
        estado = Estado{};
        if (preparar) preparar(estado);
        plataforma = PlataformaGrabadora{};
        ventana = std::make_unique<Form1>(estado, plataforma);
        ventana->show();
        return QTest::qWaitForWindowExposed(ventana.get());
    }
    // The filter labels open the real filter editors, as in the program.
    void UsarEditoresDeFiltros() {
        ventana->FijarAbridorFiltro([this](int i, const MarcasNumeros& numeros) {
            AbrirEditorFiltro(FiltroDe(i), estado, numeros, plataforma, ventana.get());
        });
    }
    // The window as its controllers see it: what it shows and the displays
    // they change.
    VistaForm1& Vista() { return *ventana; }
    void CerrarVentana() {
        ventana->CerrarSinPreguntar();
        ventana.reset();
    }

    QWidget* W(const QString& nombre) { return Control(ventana.get(), nombre); }
    QString TextoDe(const QString& nombre) { return W(nombre)->property("text").toString(); }
    void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void Clic(const QString& nombre) { Clic(W(nombre)); }
    void Clic(QWidget* raiz, const QString& nombre) { Clic(Control(raiz, nombre)); }

    // Marks numbers 1..50 and stars 1..11 by clicking their labels.
    void Marcar(const QList<int>& numeros, const QList<int>& estrellas) {
        for (int n : numeros) Clic(NombreIndexado(u"lblNumero"_s, n - 1));
        for (int s : estrellas) Clic(NombreIndexado(u"lblEstrella"_s, s - 1));
    }

    // From an editor to the result: marks `numeros` (ascending) and stars 1
    // and 2, sets filter `filtro` in its editor `editor` (opened from the
    // filter's label) with `editar`, closes it with cmdVolver and calculates.
    // The final bets must be those of the marked numbers, in lexicographic
    // order, that `queda` keeps, and the filter's count the rest.
    void ComprobarEditor(int filtro, const QString& editor, const QList<int>& numeros,
                         const std::function<void(QWidget*)>& editar,
                         const std::function<bool(const Apuesta&)>& queda) {
        std::vector<Apuesta> esperadas;
        int total = 0;
        const auto n = numeros.size();
        for (qsizetype a = 0; a < n; ++a)
            for (qsizetype b = a + 1; b < n; ++b)
                for (qsizetype c = b + 1; c < n; ++c)
                    for (qsizetype d = c + 1; d < n; ++d)
                        for (qsizetype e = d + 1; e < n; ++e) {
                            const Apuesta x{numeros[a], numeros[b], numeros[c], numeros[d],
                                            numeros[e]};
                            ++total;
                            if (queda(x)) esperadas.push_back(x);
                        }

        Marcar(numeros, {1, 2});
        QVERIFY(prueba::EnModal(
            editor, [&] { Clic(NombreIndexado(u"lblFiltro"_s, filtro)); },
            [&](QWidget* w) {
                editar(w);
                prueba::Pulsar(w, u"cmdVolver"_s);
            }));
        QVERIFY(Control(ventana.get(), NombreIndexado(u"chkFiltros"_s, filtro))
                    ->property("checked")
                    .toBool());
        QCOMPARE(estado.Activados[static_cast<size_t>(filtro)], 1);
        QVERIFY(!estado.BaseGuardada);

        Clic(u"lblCalcular"_s);
        QCOMPARE(plataforma.Textos(), QStringList{});
        std::vector<Apuesta> finales;
        for (int32_t k = 0; k < estado.NumApuestasFinales(); ++k) {
            Apuesta x{};
            for (size_t i = 0; i < 5; ++i) x[i] = estado.ApuestasFinales[size_t(k) * 7 + i];
            finales.push_back(x);
        }
        QVERIFY(!esperadas.empty() && esperadas.size() < size_t(total));
        QCOMPARE(finales, esperadas);
        const int eliminadas = total - int(esperadas.size());
        QCOMPARE(estado.EliminadasPorFiltro[static_cast<size_t>(filtro)], eliminadas);
        QCOMPARE(LeerTexto(ventana.get(), NombreIndexado(u"lblNumeroELiminadas"_s, filtro),
                           Propiedad::Caption),
                 QString::number(eliminadas));
    }
};

}  // namespace zorvandia::prueba
