// Steady windows: every modal window keeps one size, the one its row of
// TamanosVentanas gives, in both languages and before and after every option,
// result and panel it shows; and in every one of those states its content fits
// that size (the layout's preferred size is not larger). One row a window.
// A file name too long for its box is elided in the middle.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "config-zorvandia-tests.h"
#include "core/DireccionWeb.h"
#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "engine/ventanas/frmOptimizar.h"
#include "engine/ventanas/frmVentanaProceso.h"
#include "files/DialogosFichero.h"
#include "filters/ventanas/frmAciertos.h"
#include "filters/ventanas/frmFiltroALTOSBAJOS.h"
#include "filters/ventanas/frmFiltroDECENAS.h"
#include "filters/ventanas/frmFiltroDISTANCIAS.h"
#include "filters/ventanas/frmFiltroGRUPOS.h"
#include "filters/ventanas/frmFiltroGRURELACIONADOS.h"
#include "filters/ventanas/frmFiltroPARESIMPARES.h"
#include "filters/ventanas/frmFiltroPOSICIONES.h"
#include "filters/ventanas/frmFiltroSEGUIDOS.h"
#include "filters/ventanas/frmFiltroSUMAS.h"
#include "filters/ventanas/frmFiltroTERMINACIONES.h"
#include "print/ventanas/frmGraficoAyudaReverso.h"
#include "print/ventanas/frmImprimir.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/EstadosProceso.h"
#include "tools/ventanas/PanelHistorial.h"
#include "tools/ventanas/frmAlgebra.h"
#include "tools/ventanas/frmAnalisis.h"
#include "tools/ventanas/frmEscrutar.h"
#include "tools/ventanas/frmEscrutarHistorial.h"
#include "tools/ventanas/frmGarantiasTOTAL.h"
#include "tools/ventanas/frmGeneradorApuestas.h"
#include "tools/ventanas/frmSistemasPropios.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/frmAcercaDe.h"
#include "ui/ventanas/frmAutor.h"
#include "ui/ventanas/frmComprobarVersion.h"
#include "widgets/CajaElidida.h"
#include "widgets/TamanosVentanas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// What a window needs around it, alive as long as the window.
struct Entorno {
    Estado estado;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    ConfiguracionImpresion config;
    std::vector<uint8_t> apuestas;
    QTemporaryDir carpeta;
    OpcionesReduccionTexto opciones;
    // A window that works while it yields records its size and its
    // content's preferred size at every yield.
    QWidget* ventana = nullptr;
    std::vector<std::pair<QSize, QSize>> enMarcha;
    void MedirAlCeder() {
        plataforma.alCeder = [this] {
            if (!ventana) return;
            const std::pair<QSize, QSize> visto{ventana->size(), ventana->sizeHint()};
            if (enMarcha.empty() || enMarcha.back() != visto) enMarcha.push_back(visto);
        };
    }
};

using Abrir = std::function<std::unique_ptr<QWidget>(Entorno&)>;
using Cambio = std::function<void(QWidget*, Entorno&)>;

struct Ventana {
    QString nombre;
    Abrir abrir;
    std::vector<std::pair<QString, Cambio>> cambios;
};

void Clic(QWidget* w, const QString& nombre) {
    QTest::mouseClick(Control(w, nombre), Qt::LeftButton);
}

Cambio Pulsa(const QString& nombre) {
    return [nombre](QWidget* w, Entorno&) { Clic(w, nombre); };
}

Cambio Elige(const QString& combo, int indice) {
    return [combo, indice](QWidget* w, Entorno&) {
        Control<QComboBox>(w, combo)->setCurrentIndex(indice);
    };
}

// Six final bets over the numbers 1..12, stars 1 and 2.
void ConFinales(Estado& e) {
    e.NumNumeros = 12;
    for (uint8_t i = 1; i <= 12; ++i) e.NumerosBase.push_back(i);
    for (uint8_t i = 0; i < 6; ++i)
        e.ApuestasFinales.insert(
            e.ApuestasFinales.end(),
            {uint8_t(1 + i), uint8_t(2 + i), uint8_t(3 + i), uint8_t(4 + i), uint8_t(5 + i), 1, 2});
    e.ApuestasCondicionadas = {1, 2, 3, 4, 5, 1, 2, 3, 4, 6, 2, 3, 4, 5, 6};
}

template <typename V>
Abrir Filtro() {
    return [](Entorno& x) { return std::make_unique<V>(x.estado); };
}

std::bitset<kMaxNumeros> Marcados() {
    std::bitset<kMaxNumeros> m;
    for (int i = 0; i < 12; ++i) m.set(static_cast<size_t>(i));
    return m;
}

const std::vector<Ventana>& Ventanas() {
    static const std::vector<Ventana> ventanas{
        {u"frmImprimir"_s,
         [](Entorno& x) {
             for (uint8_t i = 1; i <= 23; ++i)
                 x.apuestas.insert(x.apuestas.end(), {1, 2, 3, 4, uint8_t(5 + i), 1, 2});
             return std::make_unique<frmImprimir>(
                 x.config, EntradaImprimir{kOrigenPrincipal, 23, &x.apuestas, u"Base"_s, {}},
                 x.estado.Idioma, x.plataforma);
         },
         {{u"intervalo"_s, Pulsa(u"optImBoletos(1)"_s)},
          {u"un boleto"_s, Pulsa(u"optImBoletos(2)"_s)},
          {u"modelo 830"_s, Elige(u"cboTipoBoleto"_s, 1)},
          {u"una apuesta por boleto"_s, Elige(u"cboApuestasPorBoleto"_s, 0)},
          {u"sin estrellas"_s, Pulsa(u"chkImprimirEstrellas"_s)},
          {u"nombre largo"_s,
           [](QWidget* w, Entorno&) {
               Control<QLineEdit>(w, u"txtNombreQuinielaBase"_s)->setText(QString(80, u'N'));
           }},
          {u"todos"_s, Pulsa(u"optImBoletos(0)"_s)}}},
        {u"frmAnalisis"_s,
         [](Entorno& x) {
             ConFinales(x.estado);
             return std::make_unique<frmAnalisis>(x.estado, x.plataforma, 6);
         },
         {{u"porcentajes"_s, Pulsa(u"cmdSwitch"_s)},
          {u"parejas"_s, Pulsa(u"cmdVerParejas"_s)},
          {u"ordenado"_s, Pulsa(u"chkOrdenarGrafico"_s)},
          {u"sin parejas"_s, Pulsa(u"cmdCerrar"_s)}}},
        {u"frmEscrutar"_s,
         [](Entorno& x) {
             ConFinales(x.estado);
             return std::make_unique<frmEscrutar>(x.estado, x.plataforma, x.dialogos, 6,
                                                  MarcasEstrellas{});
         },
         {{u"al azar"_s, Pulsa(u"cmdAlazar"_s)},
          {u"siguiente boleto"_s, Pulsa(u"cmdAvanzar"_s)},
          {u"modo fichero"_s, Pulsa(u"optModo(1)"_s)},
          {u"fichero importado"_s,
           [](QWidget* w, Entorno& x) {
               x.plataforma.rutasAbrir.enqueue(Datos("apuestas_historial.txt"));
               Clic(w, u"cmdDesdeFichero"_s);
           }}}},
        {u"frmGarantiasTOTAL"_s,
         [](Entorno& x) {
             ConFinales(x.estado);
             return std::make_unique<frmGarantiasTOTAL>(x.estado, x.plataforma, x.dialogos, 3,
                                                        false);
         },
         {{u"calculado"_s, Pulsa(u"cmdCalcularGarantias"_s)}}},
        {u"frmGeneradorApuestas"_s,
         [](Entorno& x) {
             return std::make_unique<frmGeneradorApuestas>(
                 x.estado, x.plataforma, [](const std::vector<uint8_t>&) { return true; });
         },
         {{u"generadas"_s,
           [](QWidget* w, Entorno&) {
               for (int i = 0; i < 6; ++i) Clic(w, NombreIndexado(u"lblNumero"_s, i));
               for (int i : {2, 8}) Clic(w, NombreIndexado(u"lblEstrella"_s, i));
               Control<QLineEdit>(w, u"txtApuestas"_s)->setText(u"6"_s);
               Clic(w, u"cmdGenerar"_s);
           }}}},
        {u"frmAlgebra"_s,
         [](Entorno& x) {
             return std::make_unique<frmAlgebra>(x.estado.Idioma, x.plataforma, x.dialogos);
         },
         {{u"sistemas cargados y calculado"_s,
           [](QWidget* w, Entorno& x) {
               for (int i : {0, 1}) {
                   x.plataforma.rutasAbrir.enqueue(
                       Escribir(x.carpeta, u"s%1.txt"_s.arg(i),
                                i == 0 ? "01 02 03 04 05 01 02\r\n01 02 03 04 06 01 02\r\n"
                                       : "01 02 03 04 05 01 02\r\n"));
                   Clic(w, NombreIndexado(u"cmdDesdeFichero"_s, i));
               }
               Clic(w, u"cmdCalcular"_s);
           }}}},
        {u"frmSistemasPropios"_s,
         [](Entorno& x) {
             return std::make_unique<frmSistemasPropios>(x.estado.Idioma, x.plataforma, x.dialogos);
         },
         {{u"origen cargado"_s,
           [](QWidget* w, Entorno& x) {
               x.plataforma.rutasAbrir.enqueue(Escribir(
                   x.carpeta, u"origen.txt"_s, "07 10 20 30 40 01 02\r\n08 10 20 30 40 01 03\r\n"));
               Clic(w, u"cmdDesdeFichero"_s);
           }}}},
        {u"frmAciertos"_s, Filtro<frmAciertos>(), {}},
        {u"frmFiltroALTOSBAJOS"_s, Filtro<frmFiltroALTOSBAJOS>(), {}},
        {u"frmFiltroDECENAS"_s, Filtro<frmFiltroDECENAS>(), {}},
        {u"frmFiltroPARESIMPARES"_s, Filtro<frmFiltroPARESIMPARES>(), {}},
        {u"frmFiltroSEGUIDOS"_s, Filtro<frmFiltroSEGUIDOS>(), {}},
        {u"frmFiltroDISTANCIAS"_s,
         [](Entorno& x) { return std::make_unique<frmFiltroDISTANCIAS>(x.estado, x.plataforma); },
         {}},
        {u"frmFiltroSUMAS"_s,
         [](Entorno& x) { return std::make_unique<frmFiltroSUMAS>(x.estado, x.plataforma); },
         {}},
        {u"frmFiltroTERMINACIONES"_s,
         [](Entorno& x) {
             return std::make_unique<frmFiltroTERMINACIONES>(x.estado, x.plataforma);
         },
         {}},
        {u"frmFiltroGRUPOS"_s,
         [](Entorno& x) {
             return std::make_unique<frmFiltroGRUPOS>(x.estado, x.plataforma, Marcados());
         },
         {}},
        {u"frmFiltroGRURELACIONADOS"_s,
         [](Entorno& x) {
             return std::make_unique<frmFiltroGRURELACIONADOS>(x.estado, x.plataforma, Marcados());
         },
         {}},
        {u"frmFiltroPOSICIONES"_s,
         [](Entorno& x) { return std::make_unique<frmFiltroPOSICIONES>(x.estado, Marcados()); },
         {}},
        {u"frmAutor"_s, [](Entorno& x) { return std::make_unique<frmAutor>(x.estado.Idioma); }, {}},
        {u"frmAcercaDe"_s,
         [](Entorno& x) { return std::make_unique<frmAcercaDe>(x.estado.Idioma, x.plataforma); },
         {}},
        {u"Form1"_s,
         [](Entorno& x) { return std::make_unique<Form1>(x.estado, x.plataforma); },
         {{u"inglés"_s, Pulsa(u"imgInglaterra"_s)},
          {u"calculado"_s,
           [](QWidget* w, Entorno&) {
               for (int i = 0; i < 12; ++i) Clic(w, NombreIndexado(u"lblNumero"_s, i));
               for (int i : {0, 1}) Clic(w, NombreIndexado(u"lblEstrella"_s, i));
               Clic(w, u"lblCalcular"_s);
           }},
          {u"español"_s, Pulsa(u"imgEspana"_s)}}},
        {u"frmVentanaProceso"_s,
         [](Entorno& x) {
             x.estado = AntesDeReducir(12, x.estado.Idioma);
             x.opciones.tipo = kGarantia4;
             x.opciones.ciclos = false;  // one pass: the run ends by itself
             x.MedirAlCeder();
             return std::make_unique<frmVentanaProceso>(x.estado, x.plataforma, x.opciones,
                                                        EnlaceVentanaProceso{});
         },
         {}},
        {u"frmOptimizar"_s,
         [](Entorno& x) {
             x.estado = DoceReducidos(x.estado.Idioma);
             x.MedirAlCeder();
             return std::make_unique<frmOptimizar>(
                 x.estado, x.plataforma,
                 EntradaOptimizar{kGarantia4, MarcasEstrellas(0b11), kEstrellasTodosLosPares});
         },
         {{u"optimizado"_s,
           [](QWidget* w, Entorno&) {
               qobject_cast<frmOptimizar*>(w)->FijarMovimientos(20000);
               Clic(w, u"cmdEmpezar"_s);
           }}}},
        {u"frmComprobarVersion"_s,
         [](Entorno& x) {
             // Nothing listens on port 1: the check ends at once in its error state.
             QSettings().setValue(QString::fromUtf16(kClaveDireccionWeb), u"http://127.0.0.1:1"_s);
             return std::make_unique<frmComprobarVersion>(x.estado.Idioma);
         },
         {{u"comprobado"_s, Pulsa(u"cmdComprobar"_s)}}},
        {u"frmGraficoAyudaReverso"_s,
         [](Entorno& x) { return std::make_unique<frmGraficoAyudaReverso>(x.estado.Idioma); },
         {}},
        {u"frmHistorial"_s,
         [](Entorno& x) {
             return std::make_unique<frmHistorial>(x.estado.Idioma,
                                                   u"ACIERTOS 5+2 : 0\nACIERTOS 5+1 : 0"_s);
         },
         {{u"sorteo a sorteo"_s,
           [](QWidget* w, Entorno& x) {
               std::vector<FilaHistorial> filas{
                   {u"2024-01-02"_s, u"01 02 03 04 05 + 06 07"_s, 0, 1},
                   {u"2024-01-05"_s, u"10 20 30 40 50 + 01 11"_s, -1, 0},
                   {u"2024-01-09"_s, u"07 14 21 28 35 + 03 09"_s, 12, 4}};
               auto* historial = qobject_cast<frmHistorial*>(w);
               historial->AnadirLateral(
                   new PanelHistorial(std::move(filas), x.estado.Idioma, x.plataforma, historial));
           }}}},
    };
    return ventanas;
}

}  // namespace

class TestTamanosEstables : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Settings of its own: the version window's address set here must not
    // reach the other tests.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"test_tamanos_estables"_s);
    }
    void cleanupTestCase() { QSettings().remove(QString::fromUtf16(kClaveDireccionWeb)); }

    // Every window with a steady size has its row here, and the other way round.
    void CadaVentanaTieneSuFila() {
        QStringList listadas, probadas;
        for (const TamanoVentana& t : TamanosVentanas()) listadas << t.ventana;
        for (const Ventana& v : Ventanas()) probadas << v.nombre;
        listadas.sort();
        probadas.sort();
        QCOMPARE(probadas, listadas);
    }

    // A long file name is shown elided in the middle (its start and its ".txt"
    // stay), the box keeping the whole name and the path in the tooltip; a
    // short one is shown whole.
    void NombreLargoRecortadoEnMedio() {
        Entorno x;
        x.estado.Idioma = Idioma::Ingles;
        frmEscrutar f(x.estado, x.plataforma, x.dialogos, 0, {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* caja = Control<CajaElidida>(&f, u"txtFicheroASCII"_s);
        const QString nombre = u"apuestas_"_s + QString(120, u'x') + u"_final.txt"_s;
        const QString largo = Escribir(x.carpeta, nombre, Leer(Datos("apuestas_historial.txt")));
        x.plataforma.rutasAbrir.enqueue(largo);
        Clic(&f, u"cmdDesdeFichero"_s);
        const QString visible = caja->TextoVisible();
        QVERIFY(visible.startsWith(u"apuestas_x"_s));
        QVERIFY(visible.endsWith(u"_final.txt"_s));
        QVERIFY(visible.contains(QChar(0x2026)));
        QVERIFY(caja->fontMetrics().horizontalAdvance(visible) < caja->width());
        QCOMPARE(caja->text(), nombre);
        QCOMPARE(caja->toolTip(), largo);
        QCOMPARE(f.size(), TamanoEstable(u"frmEscrutar"_s));

        caja->MostrarFichero(u"/tmp/corto.txt"_s);
        QCOMPARE(caja->text(), u"corto.txt"_s);
        QCOMPARE(caja->TextoVisible(), u"corto.txt"_s);
        QCOMPARE(caja->toolTip(), u"/tmp/corto.txt"_s);
    }

    void MismoTamanoEnCadaEstadoEIdioma_data() {
        QTest::addColumn<int>("fila");
        for (size_t i = 0; i < Ventanas().size(); ++i)
            QTest::newRow(qPrintable(Ventanas()[i].nombre)) << static_cast<int>(i);
    }
    void MismoTamanoEnCadaEstadoEIdioma() {
        QFETCH(int, fila);
        const Ventana& v = Ventanas()[static_cast<size_t>(fila)];
        const QSize estable = TamanoEstable(v.nombre);
        QVERIFY2(estable.isValid(), qPrintable(v.nombre + u" has no steady size"_s));
        QSize necesario;  // the largest preferred size met, for the message
        QStringList fallos;
        for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
            Entorno x;
            x.estado.Idioma = idioma;
            std::unique_ptr<QWidget> w = v.abrir(x);
            x.ventana = w.get();
            w->show();
            // The reduction window runs as soon as it is shown and closes
            // itself at the end, maybe before it is exposed: it must have
            // been measured while it ran.
            QVERIFY(QTest::qWaitForWindowExposed(w.get()) ||
                    (!w->isVisible() && !x.enMarcha.empty()));
            auto medir = [&](const QString& estado) {
                QApplication::processEvents();
                const QSize preferido = w->sizeHint();
                necesario = necesario.expandedTo(preferido);
                const QString donde = CodigoIdioma(idioma) + u", "_s + estado;
                if (w->size() != estable)
                    fallos << u"%1: size %2x%3"_s.arg(donde).arg(w->width()).arg(w->height());
                if (preferido.width() > estable.width() || preferido.height() > estable.height())
                    fallos << u"%1: content needs %2x%3"_s.arg(donde)
                                  .arg(preferido.width())
                                  .arg(preferido.height());
            };
            // The sizes met while the window worked, as states of their own.
            auto medirEnMarcha = [&](const QString& estado) {
                for (const auto& [tamano, preferido] : x.enMarcha) {
                    const QString donde = CodigoIdioma(idioma) + u", running before "_s + estado;
                    necesario = necesario.expandedTo(preferido);
                    if (tamano != estable)
                        fallos << u"%1: size %2x%3"_s.arg(donde)
                                      .arg(tamano.width())
                                      .arg(tamano.height());
                    if (preferido.width() > estable.width() ||
                        preferido.height() > estable.height())
                        fallos << u"%1: content needs %2x%3"_s.arg(donde)
                                      .arg(preferido.width())
                                      .arg(preferido.height());
                }
                x.enMarcha.clear();
            };
            medirEnMarcha(u"opened"_s);
            medir(u"opened"_s);
            for (const auto& [nombre, cambio] : v.cambios) {
                cambio(w.get(), x);
                medirEnMarcha(nombre);
                medir(nombre);
            }
            Captura(w.get(), u"estable-"_s + v.nombre + u'-' + CodigoIdioma(idioma));
            x.plataforma.respuestas.clear();
        }
        QVERIFY2(fallos.isEmpty(),
                 qPrintable(u"steady %1x%2, largest content %3x%4:\n"_s.arg(estable.width())
                                .arg(estable.height())
                                .arg(necesario.width())
                                .arg(necesario.height()) +
                            fallos.join(u'\n')));
    }
};

QTEST_MAIN(TestTamanosEstables)
#include "test_tamanos_estables.moc"
