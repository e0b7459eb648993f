/*
 * Tests the algebra, own-system and generate subcommands and several rejection paths of
 * zorvandia-cli, comparing exit codes, stdout, stderr, JSON and written files. The CliHerramientas
 * fixture owns a temporary folder and writes two system files into it before each test: s1 with 3
 * bets and s2 with 2, both with CR LF line ends. Each test runs the CLI through EjecutarCli and
 * inspects the returned SalidaCli. Refusals are expected to exit 2 with a message in the language
 * chosen by --lang, Spanish when --lang is absent.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Members are initialised in declaration order, so carpeta exists before s1 and s2 call Fichero.
// Moving those two fields above carpeta would write into a folder that does not exist yet.
struct CliHerramientas : testing::Test {
    QTemporaryDir carpeta;
    // Writes the bytes and returns the path; the QFile destructor closes the file. EXPECT_TRUE is
    // used rather than ASSERT_TRUE because gtest's ASSERT macros only work in functions returning
    // void.
    QString Fichero(const QString& nombre, const QByteArray& texto) {
        QFile f(carpeta.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        return f.fileName();
    }
    // s1 holds three bets: 1-5 with stars 6,7, then 10-50 with stars 1,2, then 1-5 with stars 8,9.
    // Its 10 distinct numbers and 6 distinct stars are the counts that the own-system refusals
    // below mention.
    QString s1 = Fichero(u"s1.txt"_s,
                         "01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n"
                         "01 02 03 04 05 08 09\r\n");
    // s2 shares the numbers 10 20 30 40 50 with s1 but pairs them with stars 3,4.
    QString s2 = Fichero(u"s2.txt"_s, "10 20 30 40 50 03 04\r\n07 08 09 10 11 01 02\r\n");
};

// The intersection yields 1 bet, the shared 10-50 one, even though its stars differ between s1 and
// s2.
TEST_F(CliHerramientas, AlgebraJsonYApuestas) {
    SalidaCli s = EjecutarCli(
        {u"algebra"_s, u"intersect"_s, u"--system1"_s, s1, u"--system2"_s, s2, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(
        Json(s),
        (QJsonObject{{u"system1_count"_s, 3}, {u"system2_count"_s, 2}, {u"result_count"_s, 1}}));

    // The subtraction also removes the 10-50 bet despite its different stars. The two 1-5 bets
    // both remain and both take stars 3,9 from --result-stars, so the output repeats a line.
    s = EjecutarCli({u"algebra"_s, u"subtract"_s, u"--system1"_s, s1, u"--system2"_s, s2,
                     u"--result-stars"_s, u"3,9"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, u"01 02 03 04 05 03 09\n01 02 03 04 05 03 09\n"_s);

    const QString salida = carpeta.filePath(u"r.txt"_s);
    // A descending sort with --star-rule none and an empty --result-stars writes five numbers per
    // line: 10-50 first, then both 1-5 bets.
    s = EjecutarCli({u"algebra"_s, u"sort"_s, u"--system1"_s, s1, u"--descending"_s,
                     u"--star-rule"_s, u"none"_s, u"--result-stars"_s, u""_s, u"--out"_s, salida});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    // Files get the CR LF line ends of the windows; stdout above got LF.
    QFile f(salida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("10 20 30 40 50\r\n01 02 03 04 05\r\n01 02 03 04 05\r\n"));
}

// An empty algebra result is never saved over --out (Msj::SistemaResultanteVacio, exit 2, the
// file untouched), as the window refuses to save it; to stdout it prints
// nothing and succeeds.
TEST_F(CliHerramientas, AlgebraResultadoVacioNoVaciaLaSalida) {
    // Subtracting a file from itself leaves nothing. With --out pointing at that same file, exit 2
    // must leave its bytes as they were.
    const QByteArray antes = "01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n";
    const QString a = Fichero(u"a.txt"_s, antes);
    SalidaCli s = EjecutarCli({u"algebra"_s, u"subtract"_s, u"--system1"_s, a, u"--system2"_s, a,
                               u"--out"_s, a, u"--lang"_s, u"en"_s});
    EXPECT_EQ(s.codigo, 2) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(Mensaje(Msj::SistemaResultanteVacio, Idioma::Ingles)))
        << s.err.toStdString();
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);

    s = EjecutarCli({u"algebra"_s, u"subtract"_s, u"--system1"_s, a, u"--system2"_s, a});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString());
}

// An empty file name after an option that names a file to write is refused
// (exit 2, with the reason) instead of meaning "stdout" or "nothing".
TEST_F(CliHerramientas, RutasVaciasSeRechazan) {
    // " " is refused like "" (the calc case). Each refusal must write a reason to stderr and
    // nothing to stdout.
    const QList<QStringList> casos = {
        {u"algebra"_s, u"sort"_s, u"--system1"_s, s1, u"--out"_s, u""_s},
        {u"generate"_s, u"--numbers"_s, u"1-6"_s, u"--stars"_s, u"1,2"_s, u"--count"_s, u"2"_s,
         u"--out"_s, u""_s},
        {u"calc"_s, u"--numbers"_s, u"1-6"_s, u"--stars"_s, u"1,2"_s, u"--out"_s, u" "_s},
        {u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1-4"_s,
         u"--out"_s, u""_s},
        {u"guarantees"_s, u"--bets"_s, s1, u"--numbers"_s, u"1-7"_s, u"--holes"_s, u""_s},
        {u"print"_s, u"--bets"_s, s1, u"--pdf"_s, u""_s},
    };
    for (const QStringList& args : casos) {
        const SalidaCli s = EjecutarCli(args);
        EXPECT_EQ(s.codigo, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(s.err.trimmed().isEmpty());
        EXPECT_EQ(s.out, QString());
    }
}

// A count beyond any whole number says it is too large (Msj::ApuestasAGenerarMasQueTotal with the
// system's total), not that it must be greater than 0.
TEST_F(CliHerramientas, GenerateCuentaDemasiadoGrande) {
    // Numbers 1-6 with one star pair give C(6,5) = 6 bets, which is the total the message must
    // name.
    const SalidaCli s =
        EjecutarCli({u"generate"_s, u"--numbers"_s, u"1-6"_s, u"--stars"_s, u"1,2"_s, u"--count"_s,
                     u"99999999999999999999"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains(Mensaje(Msj::ApuestasAGenerarMasQueTotal, Idioma::Ingles) + u"6"_s +
                               Mensaje(Msj::CierreApuestasTotal, Idioma::Ingles)))
        << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(Mensaje(Msj::ApuestasAGenerarCero, Idioma::Ingles)));
}

// Adding s1 and s2 gives 5 lines (3 + 2), so the shared 10-50 numbers appear twice. Two runs with
// seed 42 must draw the same random stars.
TEST_F(CliHerramientas, AlgebraAlAzarRepetibleConSemilla) {
    const QStringList args{u"algebra"_s,        u"add"_s,  u"--system1"_s,   s1,
                           u"--system2"_s,      s2,        u"--star-rule"_s, u"random"_s,
                           u"--result-stars"_s, u"1-11"_s, u"--seed"_s,      u"42"_s};
    const SalidaCli a = EjecutarCli(args), b = EjecutarCli(args);
    ASSERT_EQ(a.codigo, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out.count(u'\n'), 5);
}

// The own-system cases refuse target sizes that differ from the source's 10 numbers and 6 stars, a
// --map that leaves targets without a source, a source repeated in --map or --map-stars, an
// unreadable --base file, and --numbers given without --stars.
TEST_F(CliHerramientas, RechazosSalenCon2YElMensajeEnSuIdioma) {
    struct Caso {
        QStringList args;
        QString error;
    };
    // An empty file makes system 1 empty.
    const QString vacio = Fichero(u"vacio.txt"_s, "");
    const Caso casos[] = {
        {{u"algebra"_s, u"add"_s, u"--system1"_s, s1, u"--lang"_s, u"en"_s},
         Mensaje(Msj::SistemaDosVacio, Idioma::Ingles)},
        {{u"algebra"_s, u"sort"_s, u"--system1"_s, vacio},
         Mensaje(Msj::SistemaUnoVacio, Idioma::Espanol)},
        {{u"algebra"_s, u"sort"_s, u"--system1"_s, s1, u"--result-stars"_s, u"1-3"_s},
         Mensaje(Msj::MasDeDosEstrellas, Idioma::Espanol)},
        {{u"algebra"_s, u"sort"_s, u"--system1"_s, s1, u"--star-rule"_s, u"none"_s},
         Mensaje(Msj::SeleccionarCeroEstrellas, Idioma::Espanol)},
        {{u"algebra"_s, u"merge"_s, u"--system1"_s, s1, u"--lang"_s, u"en"_s}, u"say sort"_s},
        {{u"algebra"_s, u"sort"_s}, u"falta --system1 FILE"_s},
        {{u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-5"_s, u"--stars"_s, u"1-6"_s},
         u"ERROR: 5 números destino y el sistema origen usa 10"_s},
        {{u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1"_s,
          u"--lang"_s, u"en"_s},
         u"ERROR: 1 target stars, but the source system uses 6"_s},
        {{u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1-6"_s,
          u"--map"_s, u"1:1"_s},
         Mensaje(Msj::DestinoSinOrigen, Idioma::Espanol)},
        {{u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1-6"_s,
          u"--map"_s, u"1:1,1:2,2:3,3:4,4:5,5:6,10:7,20:8,30:9,40:10"_s},
         Mensaje(Msj::NumeroOrigenRepetido, Idioma::Espanol)},
        {{u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1-6"_s,
          u"--map-stars"_s, u"1:1,1:2,2:3,6:4,8:5,9:6"_s},
         Mensaje(Msj::EstrellaOrigenRepetida, Idioma::Espanol)},
        {{u"own-system"_s, u"--source"_s, s1, u"--base"_s, Fichero(u"m.xml"_s, "<XML>")},
         Mensaje(Msj::ErrorAbrirFichero, Idioma::Espanol)},
        {{u"own-system"_s, u"--source"_s, s1, u"--numbers"_s, u"1-6"_s, u"--lang"_s, u"en"_s},
         u"go together"_s},
    };
    for (const Caso& c : casos) {
        const SalidaCli s = EjecutarCli(c.args);
        EXPECT_EQ(s.codigo, 2) << c.args.join(u' ').toStdString();
        // The expected text is trimmed before the search.
        EXPECT_TRUE(s.err.contains(c.error.trimmed())) << c.args.join(u' ').toStdString() << "\n"
                                                       << s.err.toStdString();
    }
}

TEST_F(CliHerramientas, SistemaPropioPorDefectoYElegido) {
    // The source uses numbers 3, 8, 15, 22, 40, 41 and stars 1, 2, 3, so six target numbers and
    // three target stars match it.
    const QString origen = Fichero(u"o.txt"_s, "03 08 15 22 40 01 02\r\n08 15 22 40 41 02 03\r\n");
    SalidaCli s = EjecutarCli({u"own-system"_s, u"--source"_s, origen, u"--numbers"_s,
                               u"1,2,5,9,10,12"_s, u"--stars"_s, u"4,6,9"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    // Source -> target pairs, in the numeric order of the sources.
    const auto pares = [](std::initializer_list<std::pair<int, int>> l) {
        QJsonArray a;
        for (const auto& [de, hacia] : l)
            a.append(QJsonObject{{u"source"_s, de}, {u"target"_s, hacia}});
        return a;
    };
    EXPECT_EQ(
        Json(s),
        (QJsonObject{{u"bets_count"_s, 2},
                     {u"numbers"_s, pares({{3, 1}, {8, 2}, {15, 5}, {22, 9}, {40, 10}, {41, 12}})},
                     {u"stars"_s, pares({{1, 4}, {2, 6}, {3, 9}})}}));

    // A chosen number order; the stars keep the default one.
    s = EjecutarCli({u"own-system"_s, u"--source"_s, origen, u"--numbers"_s, u"1,2,5,9,10,12"_s,
                     u"--stars"_s, u"4,6,9"_s, u"--map"_s, u"41:1,40:2,22:5,15:9,8:10,3:12"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    // Under the reversed map, the first bet 3 8 15 22 40 becomes 12 10 9 5 2, printed sorted as 02
    // 05 09 10 12. Its stars 1,2 become 4,6 through the default star order.
    EXPECT_EQ(s.out, u"02 05 09 10 12 04 06\n01 02 05 09 10 06 09\n"_s);
}

// Help for each subcommand exits 0 and opens with its usage line.
TEST(CliAyuda, CadaSubcomandoTieneAyuda) {
    for (const QString& c : {u"algebra"_s, u"own-system"_s}) {
        const SalidaCli s = EjecutarCli({c, u"--help"_s, u"--lang"_s, u"en"_s});
        EXPECT_EQ(s.codigo, 0);
        EXPECT_TRUE(s.out.startsWith(u"usage: zorvandia-cli "_s + c)) << s.out.toStdString();
    }
}

}  // namespace
