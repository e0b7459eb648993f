/*
 * Tests the text reports and the saving of bets. The summary and the deleted-by-filter report are
 * compared byte for byte with expected files in Spanish and English. The tests also cover the
 * number and star grids, the way filter states and counts change the summary, failures when
 * writing or opening the editor, and GuardarApuestas. Escenario loads base_completa.xml and sets
 * counts per filter, so both reports have content. Reports are written to CarpetaPrograma() and
 * handed to the platform's editor, which records each path in editados.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "core/Version.h"
#include "files/CarpetaPrograma.h"
#include "files/GuardarApuestas.h"
#include "files/ImportarASCII.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// A fixed site string for the summary, so the expected files can hold it verbatim.
const QString kWeb = u"https://zorvandia.example"_s;

// The locale chooses separators: Spanish gives "1.234" and "7404,00", as the summary lines below
// expect.
QLocale LocaleDe(Idioma idioma) {
    return idioma == Idioma::Espanol ? QLocale(QLocale::Spanish, QLocale::Spain)
                                     : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// The setting of base_completa.xml (every filter on) after a calculation.
struct Escenario {
    VistaBase vista;
    Estado estado;
    // With reducidas at 0, the summary shows the 1234 and the 3 as "1.234 x 3".
    CuentasVista cuentas{2118760, 1234, 1500, 3};
    PlataformaGrabadora plataforma;

    explicit Escenario(Idioma idioma) {
        CargarBase(Datos("base_completa.xml"), vista, estado);
        vista.ficheroBASE = u"base_completa.xml"_s;
        estado.Idioma = idioma;
        // One deletion count per filter, in filter order. The fifth, 50000, appears in the deleted
        // report as "50.000 x 3 = 150.000".
        estado.EliminadasPorFiltro = {100, 2000, 30, 4, 50000, 6, 70, 8, 900, 10};
    }
};

// Report names are constants relative to the program's folder, so the checks look where the
// reports are written.
QString EnCarpeta(const char16_t* nombre) {
    return CarpetaPrograma() + u'/' + QString::fromUtf16(nombre);
}

}  // namespace

TEST(Informes, ResumenYEliminadasConTodosLosFiltrosEnAmbosIdiomas) {
    const struct {
        Idioma idioma;
        const char* resumen;
        const char* eliminadas;
    } casos[] = {{Idioma::Espanol, "informe_resumen_es.txt", "informe_eliminadas_es.txt"},
                 {Idioma::Ingles, "informe_resumen_en.txt", "informe_eliminadas_en.txt"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.resumen);
        Escenario e(caso.idioma);
        // Both reports are written for the same scenario. The editor opens them in call order,
        // summary first, as editados expects.
        ASSERT_TRUE(InformeResumen(e.vista, e.estado, e.cuentas, kWeb, LocaleDe(caso.idioma),
                                   e.plataforma));
        ASSERT_TRUE(InformeEliminadas(e.estado, e.cuentas, LocaleDe(caso.idioma), e.plataforma));
        const QString resumen = EnCarpeta(kFicheroInformeResumen);
        const QString eliminadas = EnCarpeta(kFicheroInformeEliminadas);
        // Guards against a missing or empty fixture, which would make the comparison meaningless.
        ASSERT_FALSE(Leer(Datos(caso.resumen)).isEmpty());
        EXPECT_EQ(e.plataforma.editados, (QStringList{resumen, eliminadas}));
        // The expected summary names the program's version as @VERSION@.
        EXPECT_EQ(QString::fromUtf8(Leer(resumen)),
                  QString::fromUtf8(Leer(Datos(caso.resumen)))
                      .replace(u"@VERSION@"_s, QString::fromUtf16(kVersionPrograma)));
        EXPECT_EQ(QString::fromUtf8(Leer(eliminadas)),
                  QString::fromUtf8(Leer(Datos(caso.eliminadas))));
        EXPECT_TRUE(e.plataforma.mensajes.isEmpty());
    }
}

TEST(Informes, RejillaDeNumerosYEstrellas) {
    // Marks are zero-based bits: bits 0, 11 and 49 show as 1, 12 and 50, and every other cell
    // shows "--".
    const QStringList numeros =
        RejillaNumerosInforme(MarcasNumeros().set(0).set(11).set(49)).split(u"\r\n"_s);
    ASSERT_EQ(numeros.size(), 10);
    EXPECT_EQ(numeros[0], u" 1  -- -- -- -- --"_s);
    EXPECT_EQ(numeros[2], u" -- 12 -- -- -- --"_s);
    EXPECT_EQ(numeros[4], u" -- -- -- -- -- 50"_s);
    EXPECT_EQ(numeros[8], u" -- -- -- -- --"_s);
    // Star bits 3, 7 and 10 show as 4, 8 and 11 across four CRLF-ended rows.
    EXPECT_EQ(RejillaEstrellasInforme(MarcasEstrellas().set(3).set(7).set(10)),
              u" -- -- --\r\n -- -- --\r\n -- -- 11\r\n 4  8 \r\n"_s);
}

TEST(Informes, FiltrosGrisesSinFiltrosYCuentaDelResumen) {
    Escenario e(Idioma::Espanol);
    // Value 0 in every filter's state means no filter is checked.
    e.estado.Activados.fill(0);
    const QLocale es = LocaleDe(Idioma::Espanol);
    // No filter checked: the summary ends after the star grid.
    QString texto = TextoInformeResumen(e.vista, e.estado, e.cuentas, kWeb, es);
    EXPECT_TRUE(texto.endsWith(u" -- --\r\n\r\n"_s));
    EXPECT_FALSE(texto.contains(u"FILTROS"_s));
    // A grey check box gives the header but no section; it counts in the other report.
    e.estado.Activados[4] = 2;
    texto = TextoInformeResumen(e.vista, e.estado, e.cuentas, kWeb, es);
    EXPECT_TRUE(texto.endsWith(u" -- --\r\n\r\nFILTROS\r\n\r\n"_s));
    // The grey filter is listed among the deletions: its 50000 times the multiplier 3 gives
    // 150.000.
    EXPECT_TRUE(
        TextoInformeEliminadas(e.estado, e.cuentas, es)
            .endsWith(
                u"Eliminadas por cada Filtro Activo:\r\n5.PARES E IMPARES: 50.000 x 3 = 150.000\r\n"_s));
    // The origin from file adds its line.
    e.vista.desdeFichero = true;
    e.vista.rutaASCII = u"/datos/s.txt"_s;
    EXPECT_TRUE(
        TextoInformeResumen(e.vista, e.estado, e.cuentas, kWeb, es)
            .contains(u" -- --\r\n\r\nBase desde Fichero : /datos/s.txt\r\n\r\nFILTROS\r\n"_s));

    // The bet count: reduced once there is one or a system is imported, else filtered.
    const struct {
        int64_t reducidas;
        int32_t importadas;
        QString linea;
    } cuentas[] = {
        {0, 0, u"Nº de Apuestas     : 1.234 x 3 = 3.702\r\nImporte            : 7404,00 Euros"_s},
        {0, 5, u"Nº de Apuestas     : 0 x 3 = 0\r\nImporte            : 0,00 Euros"_s},
        {7, 0, u"Nº de Apuestas     : 7 x 3 = 21\r\nImporte            : 42,00 Euros"_s}};
    // Every case sets both fields, so no value from the previous case carries over. Traced: 1234 ×
    // 3 = 3702 bets at 2 each gives 7404,00. Importing with no reduced bets gives 0. Seven reduced
    // bets give 21 and 42,00.
    for (const auto& c : cuentas) {
        e.cuentas.reducidas = c.reducidas;
        e.estado.NumApuestasImportadas = c.importadas;
        EXPECT_TRUE(TextoInformeResumen(e.vista, e.estado, e.cuentas, kWeb, es).contains(c.linea))
            << c.linea.toStdString();
    }
}

TEST(Informes, FallosDeEscrituraODelEditorMuestranElMensaje8) {
    Escenario e(Idioma::Espanol);
    // The editor fails to open: the report returns false and shows ErrorBlocDeNotas with the Error
    // icon.
    e.plataforma.abrirTieneExito = false;
    EXPECT_FALSE(InformeEliminadas(e.estado, e.cuentas, LocaleDe(Idioma::Espanol), e.plataforma));
    ASSERT_EQ(e.plataforma.mensajes.size(), 1);
    EXPECT_EQ(e.plataforma.mensajes[0].texto, Mensaje(Msj::ErrorBlocDeNotas, Idioma::Espanol) +
                                                  u" (no se puede abrir el editor de textos)"_s);
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Error);

    // The report's name taken by a folder: the file cannot be written.
    const QString ocupado = EnCarpeta(kFicheroInformeResumen);
    // Removes any report left by earlier tests, then puts a folder in its place, so writing the
    // summary fails before the editor is reached.
    QFile::remove(ocupado);
    ASSERT_TRUE(QDir().mkpath(ocupado));
    e.plataforma.abrirTieneExito = true;
    EXPECT_FALSE(InformeResumen(e.vista, e.estado, e.cuentas, kWeb, LocaleDe(Idioma::Espanol),
                                e.plataforma));
    EXPECT_TRUE(e.plataforma.mensajes.last().texto.startsWith(
        Mensaje(Msj::ErrorBlocDeNotas, Idioma::Espanol) + u" ("_s));
    EXPECT_EQ(e.plataforma.editados.size(), 1);  // only the first attempt reached the editor
    // Removes the folder so later tests can write the summary again.
    QDir(ocupado).removeRecursively();
}

// kGuardarEnFichero takes the path queued in rutasGuardar and asks before overwriting. It writes
// two-digit values with CRLF, and re-importing that file gives back the same seven values per bet.
// kVerEnEditor writes to the program's folder, adds a trailing blank line and opens the editor.
TEST(GuardarApuestas, FicheroElegidoSeReimportaYVistaEnElEditor) {
    Estado estado;
    estado.ApuestasFinales = {1, 2, 3, 4, 5, 1, 2, 10, 20, 30, 40, 50, 10, 11};

    QTemporaryDir carpeta;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    p.rutasGuardar.enqueue(carpeta.filePath(u"apuestas.txt"_s));
    ASSERT_TRUE(GuardarApuestas(kGuardarEnFichero, 2, estado, dialogos, p));
    EXPECT_TRUE(p.dialogos[0].preguntarSobrescribir);
    EXPECT_EQ(Leer(carpeta.filePath(u"apuestas.txt"_s)),
              "01 02 03 04 05 01 02\r\n10 20 30 40 50 10 11\r\n");
    std::vector<uint8_t> leidas;
    ContadoresASCII contadores;
    EXPECT_EQ(ImportarASCII(carpeta.filePath(u"apuestas.txt"_s), leidas, true, contadores,
                            Idioma::Espanol, p),
              2);
    EXPECT_EQ(leidas, estado.ApuestasFinales);

    ASSERT_TRUE(GuardarApuestas(kVerEnEditor, 2, estado, dialogos, p));
    EXPECT_EQ(p.editados, QStringList{EnCarpeta(kFicheroApuestas)});
    EXPECT_EQ(Leer(EnCarpeta(kFicheroApuestas)),
              "01 02 03 04 05 01 02\r\n10 20 30 40 50 10 11\r\n\r\n");
    EXPECT_TRUE(p.mensajes.isEmpty());
}

TEST(GuardarApuestas, SinApuestasOFalloDeEscritura) {
    Estado estado;
    estado.ApuestasFinales = {1, 2, 3, 4, 5, 1, 2};
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    // With a count of 0, both modes fail with SinApuestasGeneradas and show no dialog.
    for (const int modo : {kGuardarEnFichero, kVerEnEditor})
        EXPECT_FALSE(GuardarApuestas(modo, 0, estado, dialogos, p));
    ASSERT_EQ(p.mensajes.size(), 2);
    EXPECT_EQ(p.mensajes[1].texto, Mensaje(Msj::SinApuestasGeneradas, Idioma::Espanol));
    EXPECT_EQ(p.mensajes[1].icono, Icono::Error);
    EXPECT_TRUE(p.dialogos.isEmpty());

    // With no queued path, the dialog counts as cancelled: the call fails and adds no message.
    EXPECT_FALSE(GuardarApuestas(kGuardarEnFichero, 1, estado, dialogos, p));  // cancelled
    EXPECT_EQ(p.mensajes.size(), 2);
    // A path in a folder that does not exist makes the write fail with ErrorGuardarReduccion plus
    // a detail.
    p.rutasGuardar.enqueue(u"/no/existe/apuestas.txt"_s);
    EXPECT_FALSE(GuardarApuestas(kGuardarEnFichero, 1, estado, dialogos, p));
    EXPECT_TRUE(p.mensajes.last().texto.startsWith(
        Mensaje(Msj::ErrorGuardarReduccion, Idioma::Espanol) + u" ("_s));
}
