/*
 * Tests the command-line program when its input comes from files: a base XML, an ASCII bet file
 * and the report and --out commands. A run of calc with --base is checked against a hand-built
 * session computed in-process by cli::CalcularSesion. Report text is checked against what
 * TextoInformeResumen and TextoInformeEliminadas produce for the same counts. Refused files and
 * inputs must exit with cli::kSalidaRechazo and a message in the chosen language. Each EjecutarCli
 * result carries the exit code in codigo and the two output streams in out and err, and Json reads
 * the JSON summary from it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli/ComandoCalc.h"
#include "core/Mensajes.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"
#include "ui/Enlaces.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The calculation of base_calculo.xml, set up by hand without the file.
cli::SesionCalc SesionDirecta() {
    // Every value here must match base_calculo.xml. If one side changes without the other, the
    // count comparisons in the first test fail.
    cli::SesionCalc s;
    ConfiguracionFiltros& f = s.estado.Filtros;
    f.Bajos = {0, 0, 1, 1, 1, 0};
    f.Decena0109[0] = 1;  // switched off
    for (int v = 1; v <= 5; ++v) f.GruposNumeros[1][v] = 1;
    f.GruposAciertos[1] = {1, 1, 1, 0, 0, 0};
    f.ParesActivos = {0, 1, 1, 1, 1, 0};
    f.NumerosSeguidos = {0, 1, 1, 0, 0, 0};
    f.SumaMinima[1] = 90, f.SumaMaxima[1] = 180;
    f.SumaTerminacionesMinimo = 40;  // switched off
    for (int v = 1; v <= 6; ++v) f.Posiciones[1][v] = 1;
    // One flag per filter. Six are on (indices 0, 3, 4, 5, 6 and 9), so the direct result and the
    // JSON "eliminated" array should each hold six entries.
    s.estado.Activados = {1, 0, 0, 1, 1, 1, 1, 0, 0, 1};
    EntradaCalculo& e = s.peticion.entrada;
    for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50})
        e.numeros.set(v - 1);
    // Bits 0, 1 and 2 mark stars 1, 2 and 3.
    e.estrellas = MarcasEstrellas().set(0).set(1).set(2);
    e.reduccion = {kGarantia4, u"100"_s, u"1"_s, false, false, false};
    e.modoEstrellas = kEstrellasTodosLosPares;
    return s;
}

}  // namespace

TEST(CliFicheros, CalcConBaseAplicaSusFiltrosComoUnCalculoDirecto) {
    cli::SesionCalc directa = SesionDirecta();
    double segundos = 0, ciclos = 0;
    // The time and cycle outputs are not checked; only the counts and the per-filter eliminations
    // are compared with the file-driven run.
    const ResultadoCalculo r = cli::CalcularSesion(directa, segundos, ciclos);
    ASSERT_EQ(r.fin, FinCalculo::Hecho);
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_calculo.xml"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial_count"_s].toInteger(), r.recuentos.iniciales.apuestas);
    EXPECT_EQ(j[u"conditioned_count"_s].toInteger(), r.recuentos.condicionadas.apuestas);
    EXPECT_EQ(j[u"reduced_count"_s].toInteger(), r.recuentos.reducidas.apuestas);
    EXPECT_EQ(j[u"multiplier"_s].toInteger(), r.recuentos.multiplicador.value_or(-1));
    // This guards against a base whose filters remove nothing, which would make the count
    // comparisons pass trivially.
    EXPECT_LT(r.recuentos.condicionadas.apuestas, r.recuentos.iniciales.apuestas);
    // One entry per active filter, in filter order.
    const QJsonArray eliminadas = j[u"eliminated"_s].toArray();
    // e walks the JSON array while k walks the filters, so a missing, extra or out-of-order entry
    // shows up as a mismatch.
    qsizetype e = 0;
    for (int k = 0; k < kNumFiltros; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.eliminadas[k].has_value(), directa.estado.Activados[k] == 1);
        if (!r.eliminadas[k]) continue;
        ASSERT_LT(e, eliminadas.size());
        EXPECT_EQ(eliminadas[e][u"filter"_s].toInt(), k);
        EXPECT_EQ(eliminadas[e++][u"count"_s].toInt(), *r.eliminadas[k]);
    }
    // This catches JSON entries left over after the last active filter.
    EXPECT_EQ(e, eliminadas.size());

    // Options given after the file override it: the shortcut keeps every candidate.
    const SalidaCli atajo = EjecutarCli(
        {u"calc"_s, u"--base"_s, Datos("base_calculo.xml"), u"--type"_s, u"0"_s, u"--json"_s});
    ASSERT_EQ(atajo.codigo, 0) << atajo.err.toStdString();
    // Type 0 after the file replaces the file's reduction, so the reduced count equals the direct
    // conditioned count.
    EXPECT_EQ(Json(atajo)[u"reduced_count"_s].toInteger(), r.recuentos.condicionadas.apuestas);

    // All ten filters of base_completa.xml together leave no bet of its ten numbers.
    const SalidaCli vacia = EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_completa.xml")});
    // No --lang is given, so the expected message is taken in Spanish.
    EXPECT_EQ(vacia.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(vacia.err.contains(Mensaje(Msj::CeroApuestasTrasFiltrar, Idioma::Espanol)))
        << vacia.err.toStdString();
}

TEST(CliFicheros, FicherosRechazadosSalenCon2YSusMensajesEnElIdioma) {
    const SalidaCli base =
        EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_casos.xml"), u"--lang"_s, u"en"_s});
    EXPECT_EQ(base.codigo, cli::kSalidaRechazo);
    // With --lang en the header and the per-field error both come out in English.
    EXPECT_TRUE(base.err.contains(u"ERRORS found opening XML File:"_s)) << base.err.toStdString();
    EXPECT_TRUE(base.err.contains(u"WINNING NUMBERS : STARS > 11"_s));
    // A refused file must write nothing to stdout.
    EXPECT_TRUE(base.out.isEmpty());

    const SalidaCli rota = EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_rota.xml")});
    EXPECT_EQ(rota.codigo, cli::kSalidaRechazo);
    // Without --lang the file error is reported in Spanish.
    EXPECT_TRUE(rota.err.contains(u"FICHERO : ERROR AL ABRIR EL FICHERO"_s));

    // The same broken file imported as ASCII is refused by the ASCII reader, and --json does not
    // turn the failure into output.
    const SalidaCli ascii =
        EjecutarCli({u"calc"_s, u"--ascii"_s, Datos("base_rota.xml"), u"--json"_s});
    EXPECT_EQ(ascii.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(ascii.err.contains(u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("_s));

    // A report needs a base to describe, so running it without --base is refused.
    const SalidaCli sinBase = EjecutarCli({u"report"_s, u"summary"_s});
    EXPECT_EQ(sinBase.codigo, cli::kSalidaRechazo);

    // An option where the file name should be is no file name.
    const SalidaCli opcion =
        EjecutarCli({u"calc"_s, u"--base"_s, u"--json"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(opcion.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(opcion.err.contains(u"--base: missing value"_s)) << opcion.err.toStdString();

    // A later --numbers that leaves out a number of the imported bets is a
    // refused input, for the calculation and the reports alike.
    for (const QString& comando : {u"calc"_s, u"report"_s}) {
        // For report the base comes first, so the only fault left is the --numbers clash.
        QStringList args{comando};
        if (comando == u"report"_s)
            args << u"summary"_s << u"--base"_s << Datos("base_calculo.xml");
        // The ASCII file uses 18 different numbers, so 1-10 cannot cover all of them.
        args << u"--ascii"_s << Datos("ascii_espacios.txt") << u"--numbers"_s << u"1-10"_s
             << u"--lang"_s << u"en"_s;
        const SalidaCli s = EjecutarCli(args);
        EXPECT_EQ(s.codigo, cli::kSalidaRechazo) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(u"which --numbers does not mark"_s)) << s.err.toStdString();
    }
}

TEST(CliFicheros, CalcDesdeUnFicheroASCII) {
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--ascii"_s, Datos("ascii_espacios.txt"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial_count"_s].toInt(), 4);  // five bets, one repeated
    EXPECT_EQ(j[u"reduced_count"_s].toInt(), 4);
    EXPECT_EQ(j[u"multiplier"_s].toInt(), 1);
    // The four distinct bets together use 18 different numbers.
    EXPECT_EQ(j[u"numbers"_s].toArray().size(), 18);
    // The star question was asked and answered Yes; the repeat warning follows.
    EXPECT_TRUE(s.err.contains(u"SOLO SE TRATARAN LOS NUMEROS"_s));
    EXPECT_TRUE(s.err.contains(u"TOTAL apuestas repetidas: 1"_s));
}

TEST(CliFicheros, InformesTrasElCalculo) {
    const SalidaCli calculo =
        EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_calculo.xml"), u"--json"_s});
    const QJsonObject j = Json(calculo);
    // What the window would show for the same file and counts.
    VistaBase vista;
    Estado estado;
    // The window's loader reads the same file into vista and estado, which the report functions
    // need.
    CargarBase(Datos("base_calculo.xml"), vista, estado);
    // The loaded name is replaced with the bare file name so the expected text names the file the
    // same way as the command's output.
    vista.ficheroBASE = u"base_calculo.xml"_s;
    // The counts come from the JSON run, so both report texts are built from the same numbers.
    const CuentasVista cuentas{j[u"initial_count"_s].toInteger(),
                               j[u"conditioned_count"_s].toInteger(),
                               j[u"reduced_count"_s].toInteger(), j[u"multiplier"_s].toInt()};
    // Only the filters listed in the JSON get an elimination count.
    for (const QJsonValue& f : j[u"eliminated"_s].toArray())
        estado.EliminadasPorFiltro[f[u"filter"_s].toInt()] = f[u"count"_s].toInt();
    const QLocale locale = QLocale::system();

    // estado.Idioma is switched on each pass, so both report texts are rebuilt in the language
    // passed as --lang.
    for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        const QString lang = CodigoIdioma(idioma);
        SCOPED_TRACE(lang.toStdString());
        estado.Idioma = idioma;
        const SalidaCli resumen = EjecutarCli(
            {u"report"_s, u"summary"_s, u"--base"_s, Datos("base_calculo.xml"), u"--lang"_s, lang});
        ASSERT_EQ(resumen.codigo, 0) << resumen.err.toStdString();
        // The report functions write CR LF line ends while the command's stdout is compared with
        // LF line ends.
        EXPECT_EQ(resumen.out, TextoInformeResumen(vista, estado, cuentas, DireccionWeb(), locale)
                                   .replace(u"\r\n"_s, u"\n"_s));
        // --lang comes before --base here, showing that report accepts its options in either
        // order.
        const SalidaCli eliminadas = EjecutarCli({u"report"_s, u"eliminated"_s, u"--lang"_s, lang,
                                                  u"--base"_s, Datos("base_calculo.xml")});
        ASSERT_EQ(eliminadas.codigo, 0) << eliminadas.err.toStdString();
        EXPECT_EQ(eliminadas.out,
                  TextoInformeEliminadas(estado, cuentas, locale).replace(u"\r\n"_s, u"\n"_s));
    }
}

namespace {

// The bet lines of a file written by --out (CR LF, one bet a line).
QStringList LineasEscritas(const QString& ruta) {
    QString texto = QString::fromUtf8(Leer(ruta));
    texto.replace(u"\r\n"_s, u"\n"_s);
    // SkipEmptyParts drops the empty piece after the final line end, so the size is the number of
    // bets.
    return texto.split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

// Options given in any order describe one job: the game is decided once, by
// the last --max-star, before any star is read; with the origin from a file
// the stars go in sequence whatever --star-mode says (with a note), and the
// summary describes the file written.
TEST(CliFicheros, OrdenDeOpcionesDeJuegoYEstrellas) {
    QTemporaryDir carpeta;
    const QString ascii =
        Escribir(carpeta, u"tres.txt"_s,
                 "01 02 03 04 05 01 02\r\n06 07 08 09 10 01 02\r\n11 12 13 14 15 01 02\r\n");
    const QString salida = carpeta.filePath(u"salida.txt"_s);
    struct Caso {
        const char* nombre;
        QStringList args;
        int codigo;
        QString enError;        // on stderr
        int lineas;             // lines_count, and lines in the file written
        QString estrellaFinal;  // the first bet's stars in the file
    };
    // Numbers 1-5 make exactly one bet, and type 0 keeps it unreduced.
    const QStringList doce{u"--numbers"_s, u"1-5"_s, u"--type"_s, u"0"_s};
    // Case 3: stars 1, 2 and 12 in all-pairs mode give C(3,2) = 3 lines, starting with the pair 01
    // 02. Cases 4 and 5: the three file bets keep their own stars, with the note shown only when
    // --star-mode follows --ascii.
    const Caso casos[] = {
        {"12 y luego 11: se juega el 11 y la estrella 12 se rechaza",
         doce + QStringList{u"--max-star"_s, u"12"_s, u"--stars"_s, u"1,12"_s, u"--max-star"_s,
                            u"11"_s},
         2,
         u"--stars: 12 is outside 1..11"_s,
         0,
         {}},
        {"11 y luego 12: se juega el 12",
         doce + QStringList{u"--max-star"_s, u"11"_s, u"--stars"_s, u"1,12"_s, u"--max-star"_s,
                            u"12"_s},
         0,
         {},
         1,
         u"01 12"_s},
        {"tres estrellas en el 12, todos los pares",
         doce + QStringList{u"--max-star"_s, u"12"_s, u"--stars"_s, u"1,2,12"_s, u"--star-mode"_s,
                            u"0"_s},
         0,
         {},
         3,
         u"01 02"_s},
        {"--star-mode tras --ascii",
         {u"--ascii"_s, ascii, u"--numbers"_s, u"1-15"_s, u"--stars"_s, u"1-6"_s, u"--type"_s,
          u"0"_s, u"--star-mode"_s, u"0"_s},
         0,
         u"star mode 3 is used, not 0"_s,
         3,
         u"01 02"_s},
        {"--star-mode antes de --ascii",
         {u"--star-mode"_s, u"0"_s, u"--ascii"_s, ascii, u"--numbers"_s, u"1-15"_s, u"--stars"_s,
          u"1-6"_s, u"--type"_s, u"0"_s},
         0,
         {},
         3,
         u"01 02"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removing the file first keeps a file left by an earlier case from passing the exists
        // check or the line count.
        QFile::remove(salida);
        const SalidaCli s =
            EjecutarCli(QStringList{u"calc"_s} + c.args +
                        QStringList{u"--out"_s, salida, u"--json"_s, u"--lang"_s, u"en"_s});
        EXPECT_EQ(s.codigo, c.codigo) << s.err.toStdString();
        if (!c.enError.isEmpty()) {
            EXPECT_TRUE(s.err.contains(c.enError)) << s.err.toStdString();
        }
        if (c.codigo != 0) {
            // A refused run must leave no output file behind.
            EXPECT_FALSE(QFile::exists(salida));
            continue;
        }
        const QStringList lineas = LineasEscritas(salida);
        EXPECT_EQ(Json(s)[u"lines_count"_s].toInt(), c.lineas);
        ASSERT_EQ(lineas.size(), c.lineas);
        EXPECT_TRUE(lineas.first().endsWith(c.estrellaFinal)) << lineas.first().toStdString();
    }
}

// report --out writes the final bets as calc --out does; a file it cannot
// write is a failure with its reason, never a success.
TEST(CliFicheros, InformeConOutEscribeLasApuestasFinales) {
    QTemporaryDir carpeta;
    const QString calc = carpeta.filePath(u"calc.txt"_s), informe = carpeta.filePath(u"i.txt"_s);
    const QStringList base{u"--base"_s, Datos("base_calculo.xml")};
    ASSERT_EQ(EjecutarCli(QStringList{u"calc"_s} + base + QStringList{u"--out"_s, calc}).codigo, 0);
    const SalidaCli s = EjecutarCli(QStringList{u"report"_s, u"summary"_s} + base +
                                    QStringList{u"--out"_s, informe});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_FALSE(Leer(informe).isEmpty());
    // The report's --out file must match calc's byte for byte.
    EXPECT_EQ(Leer(informe), Leer(calc));
    const SalidaCli mala =
        EjecutarCli(QStringList{u"report"_s, u"eliminated"_s} + base +
                    QStringList{u"--out"_s, u"/nonexistent/x.txt"_s, u"--lang"_s, u"en"_s});
    // A write failure exits with 1, apart from the 2 used for refused input.
    EXPECT_EQ(mala.codigo, 1);
    EXPECT_TRUE(mala.err.contains(u"cannot write /nonexistent/x.txt"_s)) << mala.err.toStdString();
}
