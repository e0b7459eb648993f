// The main window's decisions without widgets: row and column toggles, the
// random picks, the change of origin, a new base, leaving, the help and web
// links and the label captions.
#include <gtest/gtest.h>

#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "ui/Enlaces.h"
#include "ui/LogicaForm1.h"
#include "ui/TablaTextosForm1.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Tests the main window's decisions as functions over an Estado and a PlataformaGrabadora. The
// recorder answers questions from its respuestas queue and records each message and opened path,
// so every dialog a decision would show is checked by its text and icon. Numeros builds a
// MarcasNumeros from 1-based numbers by setting bit n-1. The grid helpers map rows and columns of
// the 50 numbers. The random picks use a seeded Aleatorio so the counts repeat from run to run.
// The help and web tests use QStandardPaths test mode, and they remove the settings key and manual
// file they create.
MarcasNumeros Numeros(std::initializer_list<int> lista) {
    MarcasNumeros m;
    for (int n : lista) m.set(static_cast<size_t>(n - 1));
    return m;
}

}  // namespace

TEST(LogicaPrincipal, FilasYColumnasDeLaRejilla) {
    // The grid fills column by column in nines: row r holds r+1, r+10, r+19 and so on. Because 50
    // ends in row 4, rows 5 to 8 have five numbers, and column c holds 9c+1 to 9c+9, the last one
    // only 46 to 50.
    EXPECT_EQ(NumerosDeFila(0), Numeros({1, 10, 19, 28, 37, 46}));
    EXPECT_EQ(NumerosDeFila(4), Numeros({5, 14, 23, 32, 41, 50}));
    EXPECT_EQ(NumerosDeFila(5), Numeros({6, 15, 24, 33, 42}));
    EXPECT_EQ(NumerosDeFila(8), Numeros({9, 18, 27, 36, 45}));
    EXPECT_EQ(NumerosDeColumna(0), Numeros({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(NumerosDeColumna(5), Numeros({46, 47, 48, 49, 50}));
}

TEST(LogicaPrincipal, ElPrimerNumeroDecideElGrupo) {
    const MarcasNumeros fila8 = NumerosDeFila(8);
    // First number marked: the whole row goes, even the unmarked ones stay off.
    EXPECT_EQ(AlternarGrupo(Numeros({9, 27, 3}), fila8), Numeros({3}));
    // First number unmarked: the whole row is marked, others are kept.
    EXPECT_EQ(AlternarGrupo(Numeros({18, 3}), fila8), Numeros({3, 9, 18, 27, 36, 45}));
    // In a group whose first number is marked the whole group is cleared, so column 5 with only 46
    // marked becomes empty.
    EXPECT_EQ(AlternarGrupo(Numeros({46}), NumerosDeColumna(5)), MarcasNumeros{});
}

// Random picks mark k different values, each value as often as any other
// (50 numbers: number 5 used to come up 1.75 times as often as 6..50).
TEST(LogicaPrincipal, AlAzarMarcaKValoresUniformes) {
    for (int total : {50, 11}) {
        // A fixed seed makes the counts, and so the tolerance check, the same on every run.
        Aleatorio a(2024);
        std::vector<int> veces(static_cast<size_t>(total), 0);
        const int k = total == 50 ? 5 : 2;
        constexpr int kRondas = 100000;
        for (int r = 0; r < kRondas; ++r) {
            const std::bitset<64> marcas = ElegirAlAzar(total, k, a);
            ASSERT_EQ(static_cast<int>(marcas.count()), k);
            for (int v = 0; v < total; ++v)
                veces[static_cast<size_t>(v)] += marcas.test(static_cast<size_t>(v));
        }
        // For 50 numbers with k=5 each value should come up 100000*5/50 = 10000 times, and for 11
        // with k=2 about 18182 times. Every count must fall within 6 percent of that.
        const double esperado = static_cast<double>(kRondas) * k / total;
        for (int v = 0; v < total; ++v)
            EXPECT_NEAR(veces[static_cast<size_t>(v)] / esperado, 1.0, 0.06)
                << total << ": " << v + 1;
    }
    Aleatorio a(5);
    EXPECT_EQ(ElegirAlAzar(50, 50, a).count(), 50u);  // "50" marks every number
}

TEST(LogicaPrincipal, CambioDeOrigen) {
    struct Caso {
        bool atender, fichero;
        std::optional<Respuesta> respuesta;  // none: no question asked
        CambioOrigen esperado;
    };
    // No question is asked when the change is not attended to, or when no file is involved. Only
    // with both flags set does ImportadoSeBorrara ask, and a No rejects the change.
    const Caso casos[] = {
        {false, true, std::nullopt, CambioOrigen::Ignorar},
        {true, false, std::nullopt, CambioOrigen::Cambiar},
        {true, true, Respuesta::No, CambioOrigen::Rechazado},
        {true, true, Respuesta::Si, CambioOrigen::Cambiar},
    };
    for (const Caso& c : casos) {
        PlataformaGrabadora p;
        // An answer is queued only when a question is expected, so an unexpected dialog would show
        // up as a recorded message.
        if (c.respuesta) p.respuestas.enqueue(*c.respuesta);
        EXPECT_EQ(DecidirCambioOrigen(c.atender, c.fichero, p, Idioma::Ingles), c.esperado);
        if (c.respuesta) {
            ASSERT_EQ(p.mensajes.size(), 1);
            EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::ImportadoSeBorrara, Idioma::Ingles));
            EXPECT_EQ(p.mensajes[0].icono, Icono::Pregunta);
        } else {
            EXPECT_TRUE(p.mensajes.isEmpty());
        }
    }
}

TEST(LogicaPrincipal, ControlesSegunElOrigen) {
    // From zero the selection, the images and the star mode stay usable, with every pair of stars.
    // From a file they are all disabled and the stars go in sequence; the two origin titles swap
    // which one is enabled.
    const ControlesOrigen cero = ControlesParaOrigen(false);
    EXPECT_FALSE(cero.ficheroVisible);
    EXPECT_TRUE(cero.seleccionHabilitada && cero.imagenesVisibles && cero.modoEstrellasHabilitado);
    EXPECT_EQ(cero.modoEstrellas, kEstrellasTodosLosPares);
    EXPECT_TRUE(cero.tituloCeroHabilitado);
    EXPECT_FALSE(cero.tituloFicheroHabilitado);
    const ControlesOrigen fichero = ControlesParaOrigen(true);
    EXPECT_TRUE(fichero.ficheroVisible);
    EXPECT_FALSE(fichero.seleccionHabilitada || fichero.imagenesVisibles ||
                 fichero.modoEstrellasHabilitado);
    EXPECT_EQ(fichero.modoEstrellas, kEstrellasSecuencial);
    EXPECT_FALSE(fichero.tituloCeroHabilitado);
    EXPECT_TRUE(fichero.tituloFicheroHabilitado);
}

TEST(LogicaPrincipal, UnCalculoDeshabilitaElConjuntoDocumentado) {
    const QStringList& todos = ControlesCalculo();
    for (const QString& n :
         {u"menuArchivo"_s, u"menuAyuda"_s, u"imgInglaterra"_s, u"lblNumero(49)"_s,
          u"lblEstrella(10)"_s, u"imgINIFila(8)"_s, u"imgINIColumna(5)"_s, u"chkFiltros(9)"_s,
          u"lblFiltro(0)"_s, u"picOpcionesReduccion"_s, u"picApuestas"_s, u"picOptionButton"_s,
          u"txtFicheroASCII"_s, u"cboEstrellas"_s, u"imgDesactivarFiltros"_s})
        EXPECT_TRUE(todos.contains(n)) << n.toStdString();
    // From file the selection stays off afterwards; it is part of the whole set.
    for (const QString& n : ControlesSeleccion()) EXPECT_TRUE(todos.contains(n));
    // chkFiltros(0) is disabled during a calculation but is not part of the selection set.
    EXPECT_FALSE(ControlesSeleccion().contains(u"chkFiltros(0)"_s));
    QStringList copia = todos;
    // removeDuplicates returns how many entries it removed, so 0 shows the list has no repeats.
    EXPECT_EQ(copia.removeDuplicates(), 0);
}

TEST(LogicaPrincipal, NuevaBase) {
    Estado e;
    e.BaseGuardada = false;
    PlataformaGrabadora p;
    // With nothing queued the recorder's answer makes the confirmation fail, after a single
    // question.
    EXPECT_FALSE(ConfirmarNuevaBase(e, p));  // No
    ASSERT_EQ(p.mensajes.size(), 1);
    // Estado's default language is Spanish, since the test never sets one.
    EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::BaseSinGuardarInicializar, Idioma::Espanol));
    p.respuestas.enqueue(Respuesta::Si);
    EXPECT_TRUE(ConfirmarNuevaBase(e, p));
    e.BaseGuardada = true;
    EXPECT_TRUE(ConfirmarNuevaBase(e, p));
    EXPECT_EQ(p.mensajes.size(), 2);  // a saved base is not asked about

    e.BaseGuardada = false;
    e.Filtros.SumaMinima[2] = 50;
    e.Filtros.BloqueGrupos = 7;
    e.Activados = {1, 0, 2, 1, 0, 0, 0, 0, 0, 1};
    e.EliminadasPorFiltro[4] = 12;
    e.ApuestasFinales = {1, 2, 3, 4, 5, 6, 7};
    // NuevaBaseEstado resets the filters, activations and per-filter eliminations and marks the
    // base saved. It leaves the bet tables alone: the seven stored numbers still count as one
    // final bet.
    NuevaBaseEstado(e);
    EXPECT_TRUE(e.Filtros == ConfiguracionFiltros{});
    EXPECT_EQ(e.Activados, FiltrosActivados{});
    EXPECT_EQ(e.EliminadasPorFiltro, (std::array<int32_t, 10>{}));
    EXPECT_TRUE(e.BaseGuardada);
    EXPECT_EQ(e.NumApuestasFinales(), 1);  // the tables are kept
}

TEST(LogicaPrincipal, PermisoParaCerrar) {
    struct Caso {
        MotivoCierre motivo;
        bool calculando, guardada;
        Respuesta respuesta;
        bool pregunta, cierra;
    };
    using M = MotivoCierre;
    // From the menu a saved base closes without asking, and an unsaved one closes only on Yes. The
    // title bar refuses during a calculation without asking, even when saved. The program itself
    // closes even while calculating and unsaved, without a question.
    const Caso casos[] = {
        {M::Menu, false, true, Respuesta::No, false, true},
        {M::Menu, false, false, Respuesta::No, true, false},
        {M::Menu, false, false, Respuesta::Si, true, true},
        {M::BarraTitulo, true, false, Respuesta::Si, false, false},
        {M::BarraTitulo, true, true, Respuesta::Si, false, false},
        {M::BarraTitulo, false, false, Respuesta::No, true, false},
        {M::BarraTitulo, false, false, Respuesta::Si, true, true},
        {M::Programa, true, false, Respuesta::No, false, true},
    };
    for (const Caso& c : casos) {
        Estado e;
        e.Calculando = c.calculando;
        e.BaseGuardada = c.guardada;
        PlataformaGrabadora p;
        // An answer is queued in every case, so the message count alone shows whether a question
        // was asked.
        p.respuestas.enqueue(c.respuesta);
        EXPECT_EQ(PermitirCierre(c.motivo, e, p), c.cierra);
        EXPECT_EQ(p.mensajes.size(), c.pregunta ? 1 : 0);
        if (c.pregunta) {
            EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::BaseSinGuardarSalir, Idioma::Espanol));
        }
    }
}

TEST(LogicaPrincipal, AlDescargarseBorraLasTablasGrandes) {
    Estado e;
    e.ApuestasCondicionadas.assign(50, 1);
    e.ApuestasTotales.assign(50, 1);
    e.ApuestasImportadas.assign(50, 1);
    e.ApuestasFinales.assign(70, 1);
    e.NumerosBase = {1, 2, 3, 4, 5};
    LiberarTablas(e);
    EXPECT_TRUE(e.ApuestasCondicionadas.empty() && e.ApuestasTotales.empty() &&
                e.ApuestasImportadas.empty() && e.ApuestasFinales.empty());
    // A capacity of 0 shows the final bets' storage is released, not just emptied; NumerosBase is
    // kept.
    EXPECT_EQ(e.ApuestasFinales.capacity(), 0u);
    EXPECT_EQ(e.NumerosBase.size(), 5u);
}

TEST(LogicaPrincipal, TextoVisibleDeUnaEtiqueta) {
    const std::pair<QString, QString> casos[] = {
        {u"1.Low && High numbers"_s, u"1.Low & High numbers"_s},
        {u"&Archivo"_s, u"Archivo"_s},
        {u"A&yuda"_s, u"Ayuda"_s},
        {u"    Calcular"_s, u"    Calcular"_s},
        {u"fin&"_s, u"fin"_s},
    };
    // A single '&' is dropped even at the end, "&&" becomes one '&', and leading spaces are kept.
    for (const auto& [caption, visible] : casos) EXPECT_EQ(TextoVisible(caption), visible);
}

TEST(Enlaces, AyudaYDireccionWeb) {
    // Test mode and the test names point QSettings and the standard paths at test-only locations,
    // so real user settings are untouched.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u"ZorvandiaPruebas"_s);
    QCoreApplication::setApplicationName(u"test_logica_principal"_s);
    QSettings().remove(QString::fromUtf16(kClaveDireccionWeb));
    // With the key absent, DireccionWeb falls back to kDireccionWebPorDefecto; AbrirWeb then opens
    // whatever address is stored.
    EXPECT_EQ(DireccionWeb(), QString::fromUtf16(kDireccionWebPorDefecto));
    QSettings().setValue(QString::fromUtf16(kClaveDireccionWeb), u"http://127.0.0.1:8080/"_s);
    PlataformaGrabadora p;
    AbrirWeb(p);
    EXPECT_EQ(p.abiertos, QStringList{u"http://127.0.0.1:8080/"_s});
    QSettings().remove(QString::fromUtf16(kClaveDireccionWeb));

    // Help: Msj::ErrorFicheroAyuda while the document is missing, opened once it is there.
    QFile::remove(RutaAyuda());
    EXPECT_FALSE(AbrirAyuda(p, Idioma::Ingles));
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::ErrorFicheroAyuda, Idioma::Ingles));
    EXPECT_EQ(p.mensajes[0].icono, Icono::Error);
    // The folder is created first; an empty file is then enough for AbrirAyuda to treat the manual
    // as present.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(RutaAyuda()).path()));
    QFile pdf(RutaAyuda());
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    EXPECT_TRUE(AbrirAyuda(p, Idioma::Ingles));
    EXPECT_EQ(p.abiertos.last(), RutaAyuda());
    QFile::remove(RutaAyuda());
}

// The manual is there but the desktop cannot show it: the message says why
// (never "not found") and where it is; without a PDF viewer it offers the
// folder, opened on Yes; without a launcher (or when it fails) it only tells.
TEST(Enlaces, AyudaSinVisorLoDiceYOfreceLaCarpeta) {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(RutaAyuda()).path()));
    QFile pdf(RutaAyuda());
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    const QString ruta = RutaAyudaDisponible();
    // The folder offered in the messages is the one that holds the path RutaAyudaDisponible
    // returns.
    const QString carpeta = QFileInfo(ruta).absolutePath();
    const struct {
        VisorPdf visor;
        bool abrirTieneExito;
        Respuesta respuesta;
        QString comienzo;
        Icono icono;
        QStringList abiertos;
    } casos[] = {
        {VisorPdf::SinVisor,
         true,
         Respuesta::Si,
         u"No PDF viewer is installed"_s,
         Icono::Pregunta,
         {carpeta}},
        {VisorPdf::SinVisor,
         true,
         Respuesta::No,
         u"No PDF viewer is installed"_s,
         Icono::Pregunta,
         {}},
        {VisorPdf::SinLanzador,
         true,
         Respuesta::Si,
         u"The system has no program"_s,
         Icono::Aviso,
         {}},
        {VisorPdf::Disponible,
         false,
         Respuesta::Si,
         u"The system has no program"_s,
         Icono::Aviso,
         {ruta}},
    };
    // AbrirAyuda returns false in all four cases. Only SinVisor asks, and a Yes opens the folder.
    // SinLanzador only warns. With a viewer available but a failing open, the attempted path is
    // still recorded.
    for (const auto& c : casos) {
        PlataformaGrabadora p;
        p.visorPdf = c.visor;
        p.abrirTieneExito = c.abrirTieneExito;
        p.respuestas.enqueue(c.respuesta);
        EXPECT_FALSE(AbrirAyuda(p, Idioma::Ingles));
        ASSERT_EQ(p.mensajes.size(), 1);
        const QString& texto = p.mensajes[0].texto;
        EXPECT_TRUE(texto.startsWith(c.comienzo)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"The manual is at:\r\n"_s + ruta)) << texto.toStdString();
        EXPECT_NE(texto, Mensaje(Msj::ErrorFicheroAyuda, Idioma::Ingles));
        EXPECT_EQ(p.mensajes[0].icono, c.icono);
        EXPECT_EQ(p.abiertos, c.abiertos);
    }
    PlataformaGrabadora p;
    p.visorPdf = VisorPdf::SinVisor;
    // The Spanish text starts with its own sentence, so the reason is given in both languages.
    AbrirAyuda(p, Idioma::Espanol);
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_TRUE(p.mensajes[0].texto.startsWith(u"No hay ningún visor de PDF"_s));
    QFile::remove(RutaAyuda());
}

TEST(TextosPrincipal, TablaCompletaSinRepeticiones) {
    std::set<std::pair<QString, int>> vistos;
    for (const auto& t : TextosPrincipal()) {
        // Each control and property pair must appear once, with text in both languages.
        EXPECT_TRUE(vistos.insert({t.control, static_cast<int>(t.propiedad)}).second)
            << t.control.toStdString();
        EXPECT_FALSE(t.EnIdioma(Idioma::Espanol).isEmpty());
        EXPECT_FALSE(t.EnIdioma(Idioma::Ingles).isEmpty());
    }
    auto buscar = [](const QString& control, Propiedad p) {
        for (const auto& t : TextosPrincipal())
            if (t.control == control && t.propiedad == p) return t;
        // A pair that is not found yields a default TextoControl.
        return TextoControl{};
    };
    EXPECT_EQ(buscar(u"lblFiltro(9)"_s, Propiedad::Caption).EnIdioma(Idioma::Ingles),
              u"10.Positions"_s);
    // The caption is stored with "&&", which TextoVisible shows as a single '&'.
    EXPECT_EQ(buscar(u"lblFiltro(0)"_s, Propiedad::Caption).EnIdioma(Idioma::Ingles),
              u"1.Low && High numbers"_s);
    EXPECT_EQ(buscar(u"imgINIFila(8)"_s, Propiedad::Tooltip).EnIdioma(Idioma::Espanol),
              u"Marca/Desmarca esta fila"_s);
    EXPECT_EQ(buscar(u"lblCalcular"_s, Propiedad::Caption).EnIdioma(Idioma::Espanol),
              u"    Calcular"_s);
    EXPECT_EQ(buscar(u"lblCalcular"_s, Propiedad::Tooltip).EnIdioma(Idioma::Ingles),
              u"Generate Combination"_s);
    EXPECT_EQ(buscar(u"cmdAlazar"_s, Propiedad::Caption).EnIdioma(Idioma::Ingles), u"Rand"_s);
    EXPECT_EQ(TextosPrincipalIniciales().size(), 3u);
}
