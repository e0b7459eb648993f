/*
 * Runs the command-line program as a separate process and checks its JSON and text output against
 * a calculation made in this process or against fixture files. Cli starts the executable named by
 * ZORVANDIA_CLI_PATH, waits for it to end and captures its exit code and both output streams. Json
 * turns standard output into an object. CalculoDirecto builds by hand the session that
 * base_completa.xml describes, so the counts the program prints for that file can be compared with
 * those of cli::CalcularSesion.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "AyudaPruebas.h"
#include "cli/ComandoCalc.h"

using namespace zorvandia;
using namespace zorvandia::pruebas;
using namespace Qt::StringLiterals;

namespace {

// Result of one run. The code stays -1 only until Cli fills it in.
struct Salida {
    int codigo = -1;
    QString out, err;
};

// A run that takes longer than 120000 ms is recorded as a failure without stopping the test, which
// then goes on with whatever the process has written.
Salida Cli(const QStringList& args) {
    QProcess p;
    p.start(QString::fromUtf8(ZORVANDIA_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// If the output is not a JSON object, fromJson gives a null document and object() gives an empty
// one. Every lookup then reads as 0.
QJsonObject Json(const Salida& s) {
    return QJsonDocument::fromJson(s.out.toUtf8()).object();
}

// The calculation of base_completa.xml, set up by hand without the file.
ResultadoCalculo CalculoDirecto() {
    cli::SesionCalc s;
    s.estado.Filtros = FiltrosBaseCompleta();
    // Every filter is switched on, so each of the kNumFiltros eliminated counts exists, as the
    // first test requires.
    s.estado.Activados.fill(1);
    EntradaCalculo& e = s.opciones.entrada;
    e.numeros = NumerosBaseCompleta();
    e.estrellas = EstrellasBaseCompleta();
    e.reduccion = {kGarantia3, u"95"_s, u"12"_s, false, false, false};
    e.modoEstrellas = kEstrellasAlAzar;
    // These receive the timings CalcularSesion reports. They are not used here.
    double segundos = 0, ciclos = 0;
    return cli::CalcularSesion(s, segundos, ciclos);
}

}  // namespace

TEST(CliFicheros, CalcConBaseAplicaSusFiltrosComoUnCalculoDirecto) {
    const ResultadoCalculo r = CalculoDirecto();
    ASSERT_EQ(r.fin, FinCalculo::Hecho);
    const Salida s = Cli({u"calc"_s, u"--base"_s, Datos("base_completa.xml"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial"_s].toInteger(), r.recuentos.iniciales.apuestas);
    EXPECT_EQ(j[u"conditioned"_s].toInteger(), r.recuentos.condicionadas.apuestas);
    EXPECT_EQ(j[u"reduced"_s].toInteger(), r.recuentos.reducidas.apuestas);
    // An absent multiplier becomes -1. A missing JSON key reads as 0, so the two sides match only
    // when both have a value.
    EXPECT_EQ(j[u"multiplier"_s].toInteger(), r.recuentos.multiplicador.value_or(-1));
    // This guards against a trivial match: the filters of the file must really have removed bets.
    EXPECT_LT(r.recuentos.condicionadas.apuestas, r.recuentos.iniciales.apuestas);
    const QJsonArray eliminadas = j[u"eliminated"_s].toArray();
    // The array has one entry per filter, in the same order as r.eliminadas.
    ASSERT_EQ(eliminadas.size(), kNumFiltros);
    for (int k = 0; k < kNumFiltros; ++k) {
        ASSERT_TRUE(r.eliminadas[k].has_value());
        EXPECT_EQ(eliminadas[k].toInt(), *r.eliminadas[k]);
    }

    // Options given after the file override it: the shortcut keeps every candidate.
    const Salida atajo = Cli({u"calc"_s, u"--base"_s, Datos("base_completa.xml"), u"--type"_s,
                              u"0"_s, u"--percent"_s, u"100"_s, u"--json"_s});
    ASSERT_EQ(atajo.codigo, 0) << atajo.err.toStdString();
    // The filters of the file still apply, so the count equals the direct conditioned count rather
    // than the initial one.
    EXPECT_EQ(Json(atajo)[u"reduced"_s].toInteger(), r.recuentos.condicionadas.apuestas);
}

// A refused file exits with kSalidaRechazo and writes its reason to standard error in the language
// that was asked for.
TEST(CliFicheros, FicherosRechazadosSalenCon2YSusMensajesEnElIdioma) {
    const Salida base =
        Cli({u"calc"_s, u"--base"_s, Datos("base_casos.xml"), u"--lang"_s, u"en"_s});
    EXPECT_EQ(base.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(base.err.contains(u"ERRORS found opening XML File:"_s)) << base.err.toStdString();
    EXPECT_TRUE(base.err.contains(u"WINNING NUMBERS : STARS > 11"_s));
    // A refusal prints nothing on standard output.
    EXPECT_TRUE(base.out.isEmpty());

    // Without --lang, the message comes out in Spanish.
    const Salida rota = Cli({u"calc"_s, u"--base"_s, Datos("base_rota.xml")});
    EXPECT_EQ(rota.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(rota.err.contains(u"FICHERO : ERROR AL ABRIR EL FICHERO"_s));

    // --json does not move the refusal message off standard error.
    const Salida ascii = Cli({u"calc"_s, u"--ascii"_s, Datos("base_rota.xml"), u"--json"_s});
    EXPECT_EQ(ascii.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(ascii.err.contains(u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("_s));

    // A report without --base is refused in the same way.
    const Salida sinBase = Cli({u"report"_s, u"summary"_s});
    EXPECT_EQ(sinBase.codigo, cli::kSalidaRechazo);
}

TEST(CliFicheros, CalcDesdeUnFicheroASCII) {
    const Salida s = Cli({u"calc"_s, u"--ascii"_s, Datos("ascii_espacios.txt"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial"_s].toInt(), 4);  // five bets, one repeated
    EXPECT_EQ(j[u"reduced"_s].toInt(), 4);
    EXPECT_EQ(j[u"multiplier"_s].toInt(), 1);
    // Eighteen different numbers appear across the four kept bets.
    EXPECT_EQ(j[u"numbers"_s].toArray().size(), 18);
    // The star question was asked and answered Yes; the repeat warning follows.
    EXPECT_TRUE(s.err.contains(u"SOLO SE TRATARAN LOS NUMEROS"_s));
    EXPECT_TRUE(s.err.contains(u"TOTAL apuestas repetidas: 1"_s));
}

TEST(CliFicheros, InformesTrasElCalculo) {
    const Salida r = Cli({u"calc"_s, u"--base"_s, Datos("base_completa.xml"), u"--json"_s});
    const QJsonObject j = Json(r);
    // This run has no status check, so a failed calc would make every expected count below 0.
    const qint64 iniciales = j[u"initial"_s].toInteger();

    // The summary: the grids and sections of the fixture, after its own header.
    const Salida resumen = Cli(
        {u"report"_s, u"summary"_s, u"--base"_s, Datos("base_completa.xml"), u"--lang"_s, u"en"_s});
    ASSERT_EQ(resumen.codigo, 0) << resumen.err.toStdString();
    QString fixture = QString::fromUtf8(Leer(Datos("informe_resumen_en.txt")));
    // The fixture is normalised to LF line ends, because the program's output is compared with
    // "\n" ends.
    fixture.replace(u"\r\n"_s, u"\n"_s);
    fixture.chop(1);  // the file's extra line end
    // The comparison starts at the COMBINATION line. The header above it is checked separately,
    // line by line.
    const qsizetype desde = fixture.indexOf(u"COMBINATION\n"_s);
    EXPECT_EQ(resumen.out.mid(resumen.out.indexOf(u"COMBINATION\n"_s)), fixture.mid(desde));
    EXPECT_TRUE(resumen.out.startsWith(u"SUMMARY\n\nProgram            : ZORVAN 3.8\n"_s));
    EXPECT_TRUE(resumen.out.contains(u"Name               : base_completa.xml\n"_s));
    // The ticket count is the reduced count, times a multiplier of 1.
    EXPECT_TRUE(resumen.out.contains(u"Tickets            : "_s +
                                     QString::number(j[u"reduced"_s].toInteger()) + u" x 1 = "_s));

    const Salida eliminadas = Cli({u"report"_s, u"eliminated"_s, u"--base"_s,
                                   Datos("base_completa.xml"), u"--lang"_s, u"es"_s});
    ASSERT_EQ(eliminadas.codigo, 0) << eliminadas.err.toStdString();
    const QStringList lineas = eliminadas.out.split(u'\n');
    // Seventeen pieces from the split, including any empty piece after a final line end.
    ASSERT_EQ(lineas.size(), 17);
    EXPECT_EQ(lineas[0], u"TOTAL Apuestas Iniciales: %1 x 1 = %1"_s.arg(iniciales));
    EXPECT_EQ(lineas[5], u"Eliminadas por cada Filtro Activo:"_s);
    const QJsonArray porFiltro = j[u"eliminated"_s].toArray();
    EXPECT_EQ(lineas[6], u"1.BAJOS Y ALTOS: %1 x 1 = %1"_s.arg(porFiltro[0].toInt()));
    EXPECT_EQ(lineas[15], u"10.POSICIONES: %1 x 1 = %1"_s.arg(porFiltro[9].toInt()));
}
