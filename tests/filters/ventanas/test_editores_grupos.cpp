// Window tests of the distances, groups and related groups editors: what
// opening loads, when the settings are written and the filter switched on,
// block paging, the grids limited to the main window's marked numbers, and the
// closings that validate or are refused.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "filters/GruposRelacionados.h"
#include "filters/ventanas/frmFiltroDISTANCIAS.h"
#include "filters/ventanas/frmFiltroGRUPOS.h"
#include "filters/ventanas/frmFiltroGRURELACIONADOS.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaVentanas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Exercises three filter editors as live Qt widgets, each backed by an Estado and a recording
// platform that keeps the messages it is asked to show. Helpers build the main window's
// marked-number bitset, read a box or label by name, and replace a box's text by typing. Editor
// bundles each group editor's filter index, columns per block, factory and slot accessors, so each
// data-driven test runs once on groups and once on related groups. The distances tests build their
// window directly, and the last ones cover what groups and related groups do differently on
// closing.
std::bitset<kMaxNumeros> Marcados(std::initializer_list<int> numeros) {
    std::bitset<kMaxNumeros> b;
    for (int v : numeros) b.set(static_cast<size_t>(v - 1));
    return b;
}

// Tries a QLineEdit of that name first and falls back to a QLabel, so a test can read either kind
// without knowing which the window uses.
QString Texto(QWidget* w, const QString& nombre) {
    if (auto* caja = w->findChild<QLineEdit*>(nombre)) return caja->text();
    return Control<QLabel>(w, nombre)->text();
}

// Clearing first makes the typed text replace the old value instead of being appended. keyClicks
// sends real key events, so the editor's own key filtering and length limit apply.
void Escribir(QWidget* w, const QString& nombre, const QString& texto) {
    auto* caja = Control<QLineEdit>(w, nombre);
    caja->clear();
    QTest::keyClicks(caja, texto);
}

// Both group editors, built the same way, for the tests of what they share.
using Fabrica = std::function<std::unique_ptr<EditorBloquesGrupos>(Estado&, Plataforma&,
                                                                   std::bitset<kMaxNumeros>)>;
// filtro indexes Estado::Activados (3 for groups, 8 for related groups). columnas is the number of
// grids per block. The two accessors return references into the settings, so tests can both seed
// and inspect them.
struct Editor {
    const char* nombre;
    int filtro;
    int columnas;
    Fabrica crear;
    std::function<FlagsNumeros&(Estado&, int bloque, int columna)> numeros;
    std::function<Flags6&(Estado&, int bloque, int columna)> aciertos;
};

Editor Grupos() {
    return {"GRUPOS",
            3,
            3,
            [](Estado& e, Plataforma& p, std::bitset<kMaxNumeros> m) {
                return std::make_unique<frmFiltroGRUPOS>(e, p, m);
            },
            [](Estado& e, int b, int k) -> FlagsNumeros& {
                // Groups are stored flat and from slot 1: block b, column k is slot 3*(b-1)+k+1.
                // Block 1 uses slots 1..3 and block 40 uses 118..120.
                return e.Filtros.GruposNumeros[3 * (b - 1) + k + 1];
            },
            [](Estado& e, int b, int k) -> Flags6& {
                return e.Filtros.GruposAciertos[3 * (b - 1) + k + 1];
            }};
}

Editor Relacionados() {
    return {"GRURELACIONADOS",
            8,
            4,
            [](Estado& e, Plataforma& p, std::bitset<kMaxNumeros> m) {
                return std::make_unique<frmFiltroGRURELACIONADOS>(e, p, m);
            },
            [](Estado& e, int b, int s) -> FlagsNumeros& {
                // Four subgroups per block: block b, subgroup s is slot 4*(b-1)+s+1. For example,
                // block 2 subgroup 0 is slot 5 and block 40 subgroup 3 is slot 160.
                return e.Filtros.SubgruposNumeros[4 * (b - 1) + s + 1];
            },
            [](Estado& e, int b, int s) -> Flags6& {
                return e.Filtros.CondicionesAciertos[4 * (b - 1) + s + 1];
            }};
}

}  // namespace

// Registering Editor as a metatype lets QTest carry it in a data column and QFETCH copy it back
// out.
Q_DECLARE_METATYPE(Editor)

class TestEditoresGrupos : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // ---- distances ----------------------------------------------------------

    void DistanciasAlAbrirCargaLosAjustes() {
        Estado e;
        e.Filtros.Distancia12Minima = 1, e.Filtros.Distancia12Maxima = 5;
        e.Filtros.Distancia23Minima = 2, e.Filtros.Distancia23Maxima = 9;
        // A minimum above its maximum is loaded without complaint on opening, and pair 3-4 is left
        // at 0/0.
        e.Filtros.Distancia45Minima = 7, e.Filtros.Distancia45Maxima = 3;
        e.Filtros.Distancia15Minima = 10, e.Filtros.Distancia15Maxima = 45;
        e.Filtros.DistanciasOrdenadas = 1;
        PlataformaGrabadora p;
        frmFiltroDISTANCIAS f(e, p);
        QCOMPARE(f.windowTitle(), u"DISTANCIAS"_s);
        QCOMPARE(Texto(&f, u"lbl23"_s), u"Números 2 y 3 :         -"_s);
        QCOMPARE(Texto(&f, u"lbl15"_s), u"General (números del 1 al 5) :         -"_s);
        QCOMPARE(Texto(&f, u"txtDistancia12Min"_s), u"1"_s);
        QCOMPARE(Texto(&f, u"txtDistancia34Max"_s), u"0"_s);
        QCOMPARE(Texto(&f, u"txtDistancia15Max"_s), u"45"_s);
        QVERIFY(Control<QCheckBox>(&f, u"chkOrdenadas"_s)->isChecked());
        // Each width is maximum minus minimum: 5-1=4, 9-2=7, 0-0=0 and 3-7=-4. A negative width is
        // shown as it is.
        const QStringList anchos{u"4"_s, u"7"_s, u"0"_s, u"-4"_s};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Texto(&f, NombreIndexado(u"lblDiferencia"_s, k)), anchos[k]);
        QCOMPARE(e.Activados[2], 0);  // opening writes nothing and switches nothing on
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        prueba::Captura(&f, u"frmFiltroDISTANCIAS"_s);

        // The language is read when a window is built, so a second window is needed to see the
        // English texts. Both windows share the same Estado and recorder.
        e.Idioma = Idioma::Ingles;
        frmFiltroDISTANCIAS g(e, p);
        QCOMPARE(g.windowTitle(), u"DISTANCES"_s);
        QCOMPARE(Texto(&g, u"lbl15"_s), u"General(numbers from 1 to 5) :       - "_s);
        QCOMPARE(Texto(&g, u"lblDistanciasOrdenadas"_s), u"Ordered Distances :"_s);
        QCOMPARE(Control<QPushButton>(&g, u"cmdVolver"_s)->text(), u"&Back"_s);
    }

    void DistanciasTeclasSoloDigitosYActivanElFiltro() {
        Estado e;
        PlataformaGrabadora p;
        frmFiltroDISTANCIAS f(e, p);
        int pitidos = 0;
        // The beep is replaced by a counter so the refused key can be counted.
        f.FijarPitido([&] { ++pitidos; });
        f.show();
        auto* caja = Control<QLineEdit>(&f, u"txtDistancia34Min"_s);
        caja->clear();
        // A letter is refused and leaves the box empty.
        QTest::keyClick(caja, Qt::Key_A);
        QCOMPARE(caja->text(), QString());
        QCOMPARE(pitidos, 1);
        QCOMPARE(e.Activados[2], 1);  // switched on although the key was refused
        QTest::keyClicks(caja, u"123"_s);
        QCOMPARE(caja->text(), u"12"_s);           // two characters at most
        QCOMPARE(e.Filtros.Distancia34Minima, 0);  // nothing stored while open
    }

    void DistanciasValorCargadoLargoNoSeRecorta() {
        // A bound of three digits can only come from a file; closing must not
        // store it cut to the two characters the user may type.
        Estado e;
        e.Filtros.Distancia15Minima = 10, e.Filtros.Distancia15Maxima = 123;
        PlataformaGrabadora p;
        frmFiltroDISTANCIAS f(e, p);
        f.show();
        QCOMPARE(Texto(&f, u"txtDistancia15Max"_s), u"123"_s);
        // close() returns true only when the closing validation passes. The three-digit value then
        // goes back into the settings unchanged.
        QVERIFY(f.close());
        QCOMPARE(e.Filtros.Distancia15Maxima, 123);
        QVERIFY(p.mensajes.isEmpty());
    }

    void DistanciasAnchoAlSalirDeUnaCaja() {
        Estado e;
        PlataformaGrabadora p;
        frmFiltroDISTANCIAS f(e, p);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* minimo = Control<QLineEdit>(&f, u"txtDistancia23Min"_s);
        auto* maximo = Control<QLineEdit>(&f, u"txtDistancia23Max"_s);
        // Pair 2-3 is given 3 and 11, so its width should become 8.
        Escribir(&f, u"txtDistancia23Min"_s, u"3"_s);
        Escribir(&f, u"txtDistancia23Max"_s, u"11"_s);
        QCOMPARE(Texto(&f, u"lblDiferencia(1)"_s), u"0"_s);  // not before leaving
        minimo->setFocus();
        // Moving focus from the minimum to the maximum makes the width recompute. QTRY waits until
        // the focus events have been processed.
        maximo->setFocus();
        QTRY_COMPARE(Texto(&f, u"lblDiferencia(1)"_s), u"8"_s);
        // An empty box leaves the width as it was.
        maximo->clear();
        minimo->setFocus();
        // Focus is waited for first, so the unchanged width is read after the focus change has
        // been handled.
        QTRY_VERIFY(minimo->hasFocus());
        QCOMPARE(Texto(&f, u"lblDiferencia(1)"_s), u"8"_s);
    }

    void DistanciasCierreValidaYGuardaAlFinal() {
        Estado e;
        e.Idioma = Idioma::Espanol;
        PlataformaGrabadora p;
        frmFiltroDISTANCIAS f(e, p);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Escribir(&f, u"txtDistancia23Min"_s, u"5"_s);
        // A maximum of 3 below a minimum of 5 makes the closing fail.
        Escribir(&f, u"txtDistancia23Max"_s, u"3"_s);
        Control<QCheckBox>(&f, u"chkOrdenadas"_s)->setChecked(true);

        Pulsar(&f, u"cmdVolver"_s);
        // The message is the shared text with the pair's name appended. It has an error icon, and
        // the window stays open with nothing stored, not even the checkbox.
        QCOMPARE(p.Textos(),
                 QStringList{Mensaje(Msj::DistanciaMaximaMenorQueMinima, Idioma::Espanol) +
                             u"(números 2 y 3)"_s});
        QCOMPARE(p.mensajes.last().icono, Icono::Error);
        QVERIFY(f.isVisible());
        QCOMPARE(e.Filtros.Distancia23Minima, 0);
        QCOMPARE(e.Filtros.DistanciasOrdenadas, 0);

        // The title bar's close runs the same validation.
        Escribir(&f, u"txtDistancia23Max"_s, u"9"_s);
        // With 5..9 now valid for pair 2-3 and ordered distances checked, the empty pairs are
        // refused. The checkbox is stored before that check, but no bound is stored yet.
        QVERIFY(!f.close());
        QCOMPARE(p.Textos().last(), Mensaje(Msj::DistanciasIntervaloSinValores, Idioma::Espanol));
        QCOMPARE(e.Filtros.DistanciasOrdenadas, 1);  // stored before the ordered checks
        QCOMPARE(e.Filtros.Distancia23Maxima, 0);

        Control<QCheckBox>(&f, u"chkOrdenadas"_s)->setChecked(false);
        // With ordered distances off, the close passes and only now are the bounds written. Two
        // messages in total means the successful close added none.
        QVERIFY(f.close());
        QCOMPARE(e.Filtros.DistanciasOrdenadas, 0);
        QCOMPARE(e.Filtros.Distancia23Minima, 5);
        QCOMPARE(e.Filtros.Distancia23Maxima, 9);
        QCOMPARE(p.mensajes.size(), 2);
    }

    void DistanciasOrdenadasUsaLosAnchosMostrados() {
        Estado e;
        e.Filtros.Distancia12Minima = 1, e.Filtros.Distancia12Maxima = 6;   // width 5
        e.Filtros.Distancia23Minima = 1, e.Filtros.Distancia23Maxima = 4;   // 3
        e.Filtros.Distancia34Minima = 1, e.Filtros.Distancia34Maxima = 9;   // 8
        e.Filtros.Distancia45Minima = 1, e.Filtros.Distancia45Maxima = 10;  // 9
        e.Filtros.DistanciasOrdenadas = 1;
        PlataformaGrabadora p;
        frmFiltroDISTANCIAS f(e, p);
        f.show();
        Pulsar(&f, u"cmdVolver"_s);
        // The widths 5, 3, 8, 9 drop at the second pair, so the ordered check refuses the loaded
        // settings without any typing.
        QCOMPARE(p.Textos(), QStringList{Mensaje(Msj::DistanciasNoAscendentes, Idioma::Espanol)});
        QVERIFY(f.isVisible());
    }

    // ---- what both group editors share ---------------------------------------

    void Bloques_data() {
        // The two rows are shared by every _data slot below, so each of those checks runs once per
        // editor.
        QTest::addColumn<Editor>("editor");
        QTest::newRow("grupos") << Grupos();
        QTest::newRow("relacionados") << Relacionados();
    }

    void AlMostrarUnBloqueQuitaLosNumerosNoMarcados_data() { Bloques_data(); }
    void AlMostrarUnBloqueQuitaLosNumerosNoMarcados() {
        QFETCH(Editor, editor);
        Estado e;
        // FlagsNumeros is indexed by the number itself, while grid labels count from 0, so number
        // 3 is label 2 and number 50 is label 49.
        for (int k = 0; k < editor.columnas; ++k) {
            editor.numeros(e, 1, k)[3] = 1;  // marked on the main window
            editor.numeros(e, 1, k)[7] = 1;  // not marked
            editor.numeros(e, 2, k)[7] = 1;  // block 2: not shown yet
        }
        editor.aciertos(e, 1, 1) = {1, 0, 1, 0, 0, 1};
        PlataformaGrabadora p;
        // Only 3, 12 and 50 are marked, so in every grid just labels 2, 11 and 49 may be enabled.
        auto f = editor.crear(e, p, Marcados({3, 12, 50}));

        for (int k = 0; k < editor.columnas; ++k) {
            RejillaNumeros* r = f->Rejilla(k);
            for (int i = 0; i < kMaxNumeros; ++i)
                QCOMPARE(r->Etiqueta(i)->isEnabled(), i == 2 || i == 11 || i == 49);
            // The first column keeps the plain lblNumero names. Later columns add _G and their
            // column number counted from 1, as in lblNumero_G2(2).
            QCOMPARE(r->Etiqueta(2)->objectName(),
                     k == 0 ? u"lblNumero(2)"_s
                            : NombreIndexado(u"lblNumero_G"_s + QString::number(k + 1), 2));
            QVERIFY(r->EstaMarcado(2) && r->Opaco(2));
            // A stored, marked number is shown marked, opaque and on a yellow background. The
            // dropped number 7 keeps the text colour of an unmarked label.
            QCOMPARE(r->ColorFondo(2), QColor(255, 255, 128));
            QVERIFY(!r->EstaMarcado(6));
            QCOMPARE(r->ColorTexto(6), QColor(0, 0, 192));
            QCOMPARE(editor.numeros(e, 1, k)[3], 1);
            QCOMPARE(editor.numeros(e, 1, k)[7], 0);  // dropped from the settings
            QCOMPARE(editor.numeros(e, 2, k)[7], 1);  // kept until its block is shown
        }
        // Column 1's counts {1,0,1,0,0,1} show as 0,2,5. Column 0 has none and shows an empty box.
        QCOMPARE(Texto(f.get(), u"txtAciertos(1)"_s), u"0,2,5"_s);
        QCOMPARE(Texto(f.get(), u"txtAciertos(0)"_s), QString());

        // Paging to block 2 is what drops that block's unmarked numbers. Nothing is removed from a
        // block until it is shown.
        Pulsar(f.get(), u"cmdMASBloque"_s);
        for (int k = 0; k < editor.columnas; ++k) QCOMPARE(editor.numeros(e, 2, k)[7], 0);
        QCOMPARE(e.Activados[static_cast<size_t>(editor.filtro)], 0);  // showing is no edit
    }

    void PulsarUnNumeroLoGuardaYActivaElFiltro_data() { Bloques_data(); }
    void PulsarUnNumeroLoGuardaYActivaElFiltro() {
        QFETCH(Editor, editor);
        Estado e;
        PlataformaGrabadora p;
        auto f = editor.crear(e, p, Marcados({5, 20}));
        f->show();
        const int ultima = editor.columnas - 1;
        QTest::mouseClick(f->Rejilla(ultima)->Etiqueta(6), Qt::LeftButton);  // 7: disabled
        QCOMPARE(e.Activados[static_cast<size_t>(editor.filtro)], 0);
        // Label 19 is number 20. A click stores it in the settings at once and switches the filter
        // on.
        QTest::mouseClick(f->Rejilla(ultima)->Etiqueta(19), Qt::LeftButton);
        QVERIFY(f->Rejilla(ultima)->EstaMarcado(19));
        QCOMPARE(editor.numeros(e, 1, ultima)[20], 1);
        QCOMPARE(e.Activados[static_cast<size_t>(editor.filtro)], 1);
        // A second click clears the number, and the label loses its opaque look.
        QTest::mouseClick(f->Rejilla(ultima)->Etiqueta(19), Qt::LeftButton);
        QCOMPARE(editor.numeros(e, 1, ultima)[20], 0);
        QVERIFY(!f->Rejilla(ultima)->Opaco(19));
    }

    void LimpiarUnaColumnaNoTocaLaActivacion_data() { Bloques_data(); }
    void LimpiarUnaColumnaNoTocaLaActivacion() {
        QFETCH(Editor, editor);
        // Runs with the filter off and on, to show that clearing a column keeps whichever state it
        // found.
        for (uint8_t activado : {uint8_t{0}, uint8_t{1}}) {
            Estado e;
            e.Activados[static_cast<size_t>(editor.filtro)] = activado;
            editor.numeros(e, 1, 1)[5] = 1;
            editor.numeros(e, 1, 1)[9] = 1;
            editor.numeros(e, 1, 0)[9] = 1;
            PlataformaGrabadora p;
            auto f = editor.crear(e, p, Marcados({5, 9}));
            f->show();
            // imgININumeros(1) clears only column 1, both in the grid and in the settings.
            Pulsar(f.get(), u"imgININumeros(1)"_s);
            QCOMPARE(f->Rejilla(1)->NumMarcados(), 0);
            QCOMPARE(editor.numeros(e, 1, 1), FlagsNumeros{});
            QCOMPARE(editor.numeros(e, 1, 0)[9], 1);  // other columns untouched
            QCOMPARE(e.Activados[static_cast<size_t>(editor.filtro)], activado);
        }
    }

    void PaginarEntreLosBloques1Y40_data() { Bloques_data(); }
    void PaginarEntreLosBloques1Y40() {
        QFETCH(Editor, editor);
        Estado e;
        // Block 40, column 0 gets count 4, so the box text after paging to the last block proves
        // the counts were reloaded.
        editor.aciertos(e, 40, 0)[4] = 1;
        PlataformaGrabadora p;
        auto f = editor.crear(e, p, Marcados({1}));
        f->show();
        auto* menos = Control<QPushButton>(f.get(), u"cmdMENOSBloque"_s);
        auto* mas = Control<QPushButton>(f.get(), u"cmdMASBloque"_s);
        // A reference to the stored block, so each read sees the value the editor writes while
        // paging.
        const int16_t& bloque =
            editor.filtro == 3 ? e.Filtros.BloqueGrupos : e.Filtros.BloqueGruposRelacionados;
        QVERIFY(!menos->isEnabled() && mas->isEnabled());

        // Each press of plus stores the new block at once. Minus is enabled from block 2, and plus
        // turns off only at block 40.
        for (int b = 2; b <= kNumBloques; ++b) {
            QTest::mouseClick(mas, Qt::LeftButton);
            QCOMPARE(bloque, b);
            QCOMPARE(menos->isEnabled(), true);
            QCOMPARE(mas->isEnabled(), b != kNumBloques);
        }
        QCOMPARE(Texto(f.get(), u"txtAciertos(0)"_s), u"4"_s);
        if (editor.filtro == 3) {
            // Block 40 of groups holds groups 118..120. For related groups it is group 40 with
            // subgroups 157..160.
            QCOMPARE(Texto(f.get(), u"lblTitGrupo(0)"_s), u"GRUPO 118"_s);
            QCOMPARE(Texto(f.get(), u"lblTitGrupo(2)"_s), u"GRUPO 120"_s);
        } else {
            QCOMPARE(Texto(f.get(), u"lblNumeroGrupo"_s), u"GRUPO 40"_s);
            QCOMPARE(Texto(f.get(), u"lblTitGrupo(3)"_s), u"SUBGRUPO 160"_s);
        }
        QTest::mouseClick(mas, Qt::LeftButton);  // disabled at 40
        QCOMPARE(bloque, kNumBloques);

        for (int b = kNumBloques - 1; b >= 1; --b) {
            QTest::mouseClick(menos, Qt::LeftButton);
            QCOMPARE(bloque, b);
            QCOMPARE(menos->isEnabled(), b != 1);
            QVERIFY(mas->isEnabled());
        }
        // Minus is disabled at block 1, so this extra click leaves the block where it is.
        QTest::mouseClick(menos, Qt::LeftButton);
        QCOMPARE(bloque, 1);
        // Back on block 1, the second title is group or subgroup 2, which shows the titles were
        // rebuilt on the way down.
        QCOMPARE(Texto(f.get(), u"lblTitGrupo(1)"_s),
                 editor.filtro == 3 ? u"GRUPO 2"_s : u"SUBGRUPO 2"_s);
    }

    void AbrirEnUnBloqueIntermedioHabilitaAmbos_data() { Bloques_data(); }
    void AbrirEnUnBloqueIntermedioHabilitaAmbos() {
        QFETCH(Editor, editor);
        // 40 and 7 are in range. 0 and 99 are outside it and are clamped to 1 and 40.
        for (int16_t inicial : {int16_t{40}, int16_t{7}, int16_t{0}, int16_t{99}}) {
            Estado e;
            e.Filtros.BloqueGrupos = inicial;
            e.Filtros.BloqueGruposRelacionados = inicial;
            PlataformaGrabadora p;
            auto f = editor.crear(e, p, Marcados({1}));
            // Read right after construction, before the window is shown, so the clamping happens
            // in the constructor and is written back to the settings.
            const int16_t bloque =
                editor.filtro == 3 ? e.Filtros.BloqueGrupos : e.Filtros.BloqueGruposRelacionados;
            // Out-of-range blocks are brought back to 1..40.
            QCOMPARE(bloque, std::clamp<int16_t>(inicial, 1, 40));
            QCOMPARE(Control<QPushButton>(f.get(), u"cmdMENOSBloque"_s)->isEnabled(), bloque != 1);
            QCOMPARE(Control<QPushButton>(f.get(), u"cmdMASBloque"_s)->isEnabled(), bloque != 40);
        }
    }

    void ModificarEligeLosAciertosConElSelector_data() { Bloques_data(); }
    void ModificarEligeLosAciertosConElSelector() {
        QFETCH(Editor, editor);
        Estado e;
        // Both editors open on block 2, so the picker must change block 2's slots.
        e.Filtros.BloqueGrupos = e.Filtros.BloqueGruposRelacionados = 2;
        editor.aciertos(e, 2, 1) = {0, 1, 0, 0, 0, 0};
        PlataformaGrabadora p;
        auto f = editor.crear(e, p, Marcados({1}));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QCOMPARE(Control<QPushButton>(f.get(), u"cmdModificar(1)"_s)->text(), u"Modificar"_s);
        // Column 1 of block 2 starts with count 1 alone.
        QCOMPARE(Texto(f.get(), u"txtAciertos(1)"_s), u"1"_s);

        QStringList vistos;
        // The picker is modal, so its checks run in the callback given to EnModal while the press
        // that opened it is still pending.
        QVERIFY(EnModal(
            u"frmAciertos"_s, [&] { Pulsar(f.get(), u"cmdModificar(1)"_s); },
            [&](QWidget* w) {
                auto* r0 = Control<QLabel>(w, u"lblAciertos(0)"_s);
                vistos << QString::number(r0->isEnabled());
                // Clicking 0 and 4 adds them to the stored 1, giving {0,1,4}. After the picker
                // closes, the box text is rebuilt from the stored set.
                Pulsar(w, u"lblAciertos(0)"_s);
                Pulsar(w, u"lblAciertos(4)"_s);
                Pulsar(w, u"cmdVolver"_s);
            }));
        QCOMPARE(vistos, QStringList{u"1"_s});  // range 0..5
        QCOMPARE(editor.aciertos(e, 2, 1), (Flags6{1, 1, 0, 0, 1, 0}));
        QCOMPARE(Texto(f.get(), u"txtAciertos(1)"_s), u"0,1,4"_s);
        QCOMPARE(e.Activados[static_cast<size_t>(editor.filtro)], 1);
        QCOMPARE(editor.aciertos(e, 1, 1), Flags6{});  // the block shown, not block 1
    }

    // ---- groups ------------------------------------------------------------------

    void GruposTitulosYResumen() {
        Estado e;
        e.Filtros.GruposAciertos[2][1] = 1;
        e.Filtros.GruposAciertos[77][0] = 1;  // no numbers, still counted
        PlataformaGrabadora p;
        frmFiltroGRUPOS f(e, p, Marcados({1}));
        // The title counts the groups with any hit count: groups 2 and 77 give 2/120, even though
        // group 77 has no numbers.
        QCOMPARE(f.windowTitle(), u"GRUPOS DE NUMEROS (2/120)"_s);
        QCOMPARE(Texto(&f, u"lblTitGrupo(0)"_s), u"GRUPO 1"_s);
        QCOMPARE(Texto(&f, u"lblTitGrupo(2)"_s), u"GRUPO 3"_s);
        // Each label shows its number, one more than its index.
        QCOMPARE(f.Rejilla(0)->Etiqueta(49)->text(), u"50"_s);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        prueba::Captura(&f, u"frmFiltroGRUPOS"_s);

        e.Idioma = Idioma::Ingles;
        frmFiltroGRUPOS g(e, p, Marcados({1}));
        QCOMPARE(g.windowTitle(), u"GROUPS OF NUMBERS (2/120)"_s);
        QCOMPARE(Texto(&g, u"lblTitGrupo(1)"_s), u"GROUP 2"_s);
        QCOMPARE(Control<QPushButton>(&g, u"cmdModificar(0)"_s)->text(), u"Modify"_s);
    }

    void GruposCierreValidaTodosLosGrupos() {
        Estado e;
        e.Filtros.GruposNumeros[50][10] = 1;  // block 17, never shown: no hit counts
        PlataformaGrabadora p;
        frmFiltroGRUPOS f(e, p, Marcados({10}));
        f.show();
        Pulsar(&f, u"cmdVolver"_s);
        // The message names the group by its slot, 50, even though block 17 was never shown on
        // screen. Closing checks every slot, not only the shown block.
        QCOMPARE(p.Textos(),
                 QStringList{u"ERROR en GRUPO50 : Debe rellenar al menos un acierto"_s});
        QCOMPARE(p.mensajes.last().icono, Icono::Error);
        QVERIFY(f.isVisible());

        // From the title bar too; a fault elsewhere is reported first.
        e.Filtros.GruposAciertos[4][2] = 1;
        QVERIFY(!f.close());
        QCOMPARE(p.Textos().last(),
                 u"ERROR en GRUPO4 : No ha marcado ningún número y hay aciertos seleccionados"_s);

        // Clearing group 4 and giving group 50 a count leaves every group valid, and the close
        // adds no further message.
        e.Filtros.GruposAciertos[4] = {};
        e.Filtros.GruposAciertos[50][1] = 1;
        QVERIFY(f.close());
        QCOMPARE(p.mensajes.size(), 2);
    }

    void GruposConNumerosDesmarcadosFallaAlCerrar() {
        // The only number of group 2 is no longer marked: showing block 1 drops
        // it, and the group's hit counts are left without numbers.
        Estado e;
        e.Filtros.GruposNumeros[2][33] = 1;
        e.Filtros.GruposAciertos[2][1] = 1;
        PlataformaGrabadora p;
        frmFiltroGRUPOS f(e, p, Marcados({1, 2, 3, 4, 5}));
        f.show();
        Pulsar(&f, u"cmdVolver"_s);
        // The text is ErrorEnGrupo, then the group number, then GrupoSinNumeros.
        QCOMPARE(p.Textos(), QStringList{Mensaje(Msj::ErrorEnGrupo, Idioma::Espanol) + u"2"_s +
                                         Mensaje(Msj::GrupoSinNumeros, Idioma::Espanol)});
    }

    // ---- related groups -----------------------------------------------------------

    void RelacionadosTitulosYResumen() {
        Estado e;
        e.Filtros.SubgruposNumeros[SlotRelacionado(3, 2)][8] = 1;
        e.Filtros.CondicionesAciertos[SlotRelacionado(4, 0)][1] = 1;  // conditions only
        e.Idioma = Idioma::Ingles;
        PlataformaGrabadora p;
        frmFiltroGRURELACIONADOS f(e, p, Marcados({1}));
        QCOMPARE(f.windowTitle(), u"RELATED GROUPS (1/40)"_s);
        QCOMPARE(Texto(&f, u"lblNumeroGrupo"_s), u"GROUP 1"_s);
        QCOMPARE(Texto(&f, u"lblTitGrupo(3)"_s), u"SUBGROUP 4"_s);
        QCOMPARE(Texto(&f, u"lblTitAciertos"_s), u"SUCCESSES IN ANYONE OF THE SUBGROUPS"_s);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        prueba::Captura(&f, u"frmFiltroGRURELACIONADOS-en"_s);
        // Paging to block 2 renumbers the subgroup titles from 5, matching the four-per-block
        // slots.
        Pulsar(&f, u"cmdMASBloque"_s);
        QCOMPARE(Texto(&f, u"lblNumeroGrupo"_s), u"GROUP 2"_s);
        QCOMPARE(Texto(&f, u"lblTitGrupo(0)"_s), u"SUBGROUP 5"_s);

        e.Idioma = Idioma::Espanol;
        e.Filtros.BloqueGruposRelacionados = 1;  // as the main window opens it
        frmFiltroGRURELACIONADOS g(e, p, Marcados({1}));
        QCOMPARE(g.windowTitle(), u"GRUPOS RELACIONADOS (1/40)"_s);
        QCOMPARE(Texto(&g, u"lblTitGrupo(0)"_s), u"SUBGRUPO 1"_s);
        QCOMPARE(Texto(&g, u"lblTitAciertos"_s), u"ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"_s);
    }

    void RelacionadosSoloSeCierraConVolver() {
        Estado e;
        e.Filtros.SubgruposNumeros[1][4] = 1;  // a subgroup without conditions
        PlataformaGrabadora p;
        frmFiltroGRURELACIONADOS f(e, p, Marcados({4}));
        f.show();
        // There is no close button. A direct close() is refused without validating, so no message
        // is recorded.
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QVERIFY(p.mensajes.isEmpty());  // refused outright, not validated

        // Escape presses cmdVolver: the closing step validates and keeps it open.
        QTest::keyClick(&f, Qt::Key_Escape);
        // Slot 1 has a number but no condition, which the Volver step refuses. The window stays
        // visible.
        QCOMPARE(p.Textos(), QStringList{u"ERROR en GRUPO1 : "_s +
                                         Mensaje(Msj::SubgrupoSinCondicion, Idioma::Espanol)});
        QVERIFY(f.isVisible());
    }

    void RelacionadosVolverValidaYCompacta() {
        Estado e;
        // Block 1: subgroups 1 and 3, conditions 1 and 2. Block 2: three
        // conditions and two subgroups.
        e.Filtros.SubgruposNumeros[1][4] = 1;
        e.Filtros.SubgruposNumeros[3][9] = 1;
        e.Filtros.CondicionesAciertos[1][1] = 1;
        e.Filtros.CondicionesAciertos[2][2] = 1;
        e.Filtros.SubgruposNumeros[5][4] = 1;
        e.Filtros.SubgruposNumeros[6][9] = 1;
        // Block 2 has conditions in slots 5, 6 and 8 but subgroups only in 5 and 6: three
        // conditions for two subgroups.
        for (int slot : {5, 6, 8}) e.Filtros.CondicionesAciertos[static_cast<size_t>(slot)][0] = 1;
        PlataformaGrabadora p;
        frmFiltroGRURELACIONADOS f(e, p, Marcados({4, 9}));
        f.show();
        Pulsar(&f, u"cmdVolver"_s);
        QCOMPARE(p.Textos(),
                 QStringList{Mensaje(Msj::ErrorEnGrupo, Idioma::Espanol) + u"2 : "_s +
                             Mensaje(Msj::MasCondicionesQueSubgrupos, Idioma::Espanol)});
        QVERIFY(f.isVisible());
        QCOMPARE(e.Filtros.SubgruposNumeros[3][9], 1);  // nothing compacted on a failure

        // Dropping the third condition makes block 2 valid, so Volver accepts and compacts the
        // settings.
        e.Filtros.CondicionesAciertos[8] = {};
        Pulsar(&f, u"cmdVolver"_s);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // Subgroup 3's numbers moved down to slot 2, and slot 3 is now empty. The conditions in
        // slots 1 and 2 stay where they were, and slot 3 has none.
        QCOMPARE(e.Filtros.SubgruposNumeros[2][9], 1);
        QCOMPARE(e.Filtros.SubgruposNumeros[3], FlagsNumeros{});
        QCOMPARE(e.Filtros.CondicionesAciertos[1][1], 1);
        QCOMPARE(e.Filtros.CondicionesAciertos[2][2], 1);
        QCOMPARE(e.Filtros.CondicionesAciertos[3], Flags6{});
    }
};

QTEST_MAIN(TestEditoresGrupos)
#include "test_editores_grupos.moc"
