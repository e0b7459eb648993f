// The check, analyze and generate subcommands: outputs and exit codes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>
#include <utility>

#include "core/Mensajes.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The categories array of a check as an object keyed by the category's name.
QJsonObject Categorias(const QJsonObject& j) {
    // Folds the categories array into one object keyed by category name, so a test can read a
    // count by name without depending on the array's order. For example,
    // [{"category":"5+2","count":1}] becomes {"5+2":1}. If two entries share a name, QJsonObject
    // keeps the later count.
    QJsonObject c;
    for (const QJsonValue& v : j[u"categories"_s].toArray())
        c[v[u"category"_s].toString()] = v[u"count"_s];
    return c;
}

QString Apuestas() {
    return Datos("apuestas_historial.txt");
}

}  // namespace

// Each case pairs an argument list with its exit code and a piece of text that stderr must
// contain. Help exits 0, refused input exits 2, and an --out file that cannot be written exits 1.
TEST(CliEscrutar, CodigosDeSalida) {
    QTemporaryDir carpeta;
    const QString malo = Escribir(carpeta, u"malo.txt"_s, "d,1,2,3,4,5,1,2\nd,1,2,3\n");
    struct Caso {
        QStringList args;
        int codigo;
        QString enError;  // text expected on stderr
    };
    // --winning and --draws are exclusive even when --winning is empty ("dé --winning o --draws").
    // Giving neither is refused with "either". Malformed combinations report
    // Msj::EscrutarCincoYDos in the language of --lang.
    const Caso casos[] = {
        {{u"check"_s, u"--help"_s}, 0, {}},
        {{u"check"_s, u"--winning"_s, u"1,2,3,4,5+6,7"_s}, 2, u"--bets"_s},
        {{u"check"_s, u"--bets"_s, Apuestas(), u"--lang"_s, u"en"_s}, 2, u"either"_s},
        {{u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u"1,2,3,4+6,7"_s},
         2,
         Mensaje(Msj::EscrutarCincoYDos, Idioma::Espanol)},
        {{u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u"1,2,3,4,5+6"_s, u"--lang"_s,
          u"en"_s},
         2,
         Mensaje(Msj::EscrutarCincoYDos, Idioma::Ingles)},
        {{u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u"1,2,3,4,60+6,7"_s},
         2,
         u"--winning: número fuera de 1..50: 60"_s},
        {{u"check"_s, u"--bets"_s, u"/no/existe.txt"_s, u"--winning"_s, u""_s},
         2,
         Mensaje(Msj::ErrorImportarFichero, Idioma::Espanol)},
        {{u"check"_s, u"--bets"_s, Apuestas(), u"--draws"_s, malo, u"--lang"_s, u"en"_s},
         2,
         u"line 2"_s},
        {{u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u""_s, u"--draws"_s, malo},
         2,
         u"dé --winning o --draws"_s},
        {{u"analyze"_s}, 2, u"--bets"_s},
        {{u"analyze"_s, u"--help"_s}, 0, {}},
        {{u"generate"_s, u"--numbers"_s, u"1-4"_s, u"--stars"_s, u"1,2"_s, u"--count"_s, u"1"_s},
         2,
         Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol)},
        {{u"generate"_s, u"--numbers"_s, u"1-5"_s},
         2,
         Mensaje(Msj::ApuestasAGenerarCero, Idioma::Espanol)},
        {{u"generate"_s, u"--numbers"_s, u"1-5"_s, u"--count"_s, u"1"_s, u"--stars"_s, u"1-3"_s},
         2,
         Mensaje(Msj::SoloDosEstrellas, Idioma::Espanol)},
        {{u"generate"_s, u"--numbers"_s, u"1-5"_s, u"--count"_s, u"2"_s, u"--stars"_s, u"1,2"_s,
          u"--lang"_s, u"en"_s},
         2,
         Mensaje(Msj::ApuestasAGenerarMasQueTotal, Idioma::Ingles) + u"1"_s +
             Mensaje(Msj::CierreApuestasTotal, Idioma::Ingles)},
        {{u"generate"_s, u"--numbers"_s, u"1-60"_s}, 2, u"--numbers: 60 está fuera de 1..50"_s},
        {{u"generate"_s, u"--numbers"_s, u"1-5"_s, u"--count"_s, u"1"_s, u"--stars"_s, u"1,2"_s,
          u"--out"_s, u"/no/existe/x.txt"_s},
         1,
         u"no se puede escribir /no/existe/x.txt"_s},
    };
    for (const Caso& c : casos) {
        const SalidaCli s = EjecutarCli(c.args);
        // The argument list and stderr are streamed so that a failing row of the table can be
        // identified.
        EXPECT_EQ(s.codigo, c.codigo) << c.args.join(u' ').toStdString() << '\n'
                                      << s.err.toStdString();
        // An empty enError marks a case where only the exit code is checked.
        if (!c.enError.isEmpty()) {
            EXPECT_TRUE(s.err.contains(c.enError)) << s.err.toStdString();
        }
    }
}

// For 3 bets the summary reports 1 slip and 6.00, the same 2.00 per bet that test_escrutar shows
// for 6 bets (12.00). The stdout text expected here ends its lines with LF.
TEST(CliEscrutar, CheckResumenYJson) {
    const SalidaCli texto =
        EjecutarCli({u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u"1,2,3,10,11+3,4"_s});
    ASSERT_EQ(texto.codigo, 0) << texto.err.toStdString();
    EXPECT_TRUE(
        texto.out.startsWith(u"Boletos : 1\nApuestas : 3\nImporte : 6.00\nDe 5 + 2 :  1\n"_s));
    EXPECT_TRUE(texto.out.endsWith(u"De 0 + 0 :  1\n"_s));

    // "none" marks nothing, so all 3 bets score 0+0. The JSON lists 18 distinct categories, one
    // per "De" line of the text summary.
    const SalidaCli s =
        EjecutarCli({u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u"none"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"bets_count"_s].toInt(), 3);
    EXPECT_EQ(j[u"slips_count"_s].toInt(), 1);
    EXPECT_EQ(j[u"price"_s].toDouble(), 6.0);
    const QJsonObject c = Categorias(j);
    EXPECT_EQ(c.size(), 18);
    EXPECT_EQ(c[u"0+0"_s].toInt(), 3);
}

// --winning is exactly five different numbers and two different stars, or
// "none" or nothing at all; anything else is refused (exit 2) with its
// reason, in the run's language.
TEST(CliEscrutar, CheckGanadoraEstricta) {
    // enError is the fragment expected on stderr. It stays empty for the combinations that are
    // accepted.
    struct Caso {
        QString ganadora;
        int codigo;
        QString enError;
    };
    // "0x5" is refused as a number and not read as hex. A raw escape sequence is echoed with '?'
    // in place of ESC. A second '+' or a leading '+' before a number is refused as a malformed
    // combination. A non-numeric star "x" is reported as out of range.
    const Caso casos[] = {
        {u"1,1,2,3,4,5+6,7"_s, 2, u"repeated number: 1"_s},
        {u"1,2,3,4,5+6,6,7"_s, 2, u"repeated star: 6"_s},
        {u"1,2,3,4,5+6,6"_s, 2, u"repeated star: 6"_s},
        {u"+"_s, 2, Mensaje(Msj::EscrutarCincoYDos, Idioma::Ingles)},
        {u"1,2,3,4,5"_s, 2, Mensaje(Msj::EscrutarCincoYDos, Idioma::Ingles)},
        {u"1,2,3,4,5+6,7,8"_s, 2, Mensaje(Msj::EscrutarCincoYDos, Idioma::Ingles)},
        {u"1,2,3,4,5+6+7"_s, 2, Mensaje(Msj::EscrutarCincoYDos, Idioma::Ingles)},
        {u"1,2,3,4,5+6,12"_s, 2, u"star out of 1..11: 12"_s},
        {u"1,2,3,4,5+6,x"_s, 2, u"star out of 1..11: x"_s},
        {u"1,2,3,4,+5+6,7"_s, 2, Mensaje(Msj::EscrutarCincoYDos, Idioma::Ingles)},
        {u"1,2,3,4,0x5+6,7"_s, 2, u"number out of 1..50: 0x5"_s},
        {u"1,2,3,4,\x1b[2J+6,7"_s, 2, u"number out of 1..50: ?[2J"_s},
        {u" 11, 10,3,2,1 + 4 , 3 "_s, 0, {}},
        {u"NONE"_s, 0, {}},
        {u""_s, 0, {}},
        {u"  "_s, 0, {}},
    };
    // --lang en is passed so that the English fragments above can match.
    for (const Caso& c : casos) {
        const SalidaCli s = EjecutarCli({u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s,
                                         c.ganadora, u"--json"_s, u"--lang"_s, u"en"_s});
        EXPECT_EQ(s.codigo, c.codigo) << c.ganadora.toStdString() << '\n' << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(c.enError)) << s.err.toStdString();
        // No ESC character may reach stderr, even when the combination holds one (the ?[2J case).
        EXPECT_FALSE(s.err.contains(QChar(0x1b)));
    }
    // Nothing marked scores every bet 0 + 0, as "none" does.
    const SalidaCli vacia =
        EjecutarCli({u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, u""_s, u"--json"_s});
    // An empty --winning must score exactly like "none": all 3 bets land in 0+0.
    EXPECT_EQ(Categorias(Json(vacia))[u"0+0"_s].toInt(), 3);
    // The refusals follow --lang, as every other text does.
    for (const auto& [ganadora, error] :
         {std::pair{u"1,2,3,4,5+6,12"_s, u"--winning: estrella fuera de 1..11: 12"_s},
          std::pair{u"1,1,2,3,4,5+6,7"_s, u"--winning: número repetido: 1"_s}}) {
        // The same refusals with --lang es must show the Spanish text and still exit 2.
        const SalidaCli es = EjecutarCli(
            {u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s, ganadora, u"--lang"_s, u"es"_s});
        EXPECT_EQ(es.codigo, 2);
        EXPECT_TRUE(es.err.contains(error)) << es.err.toStdString();
    }
    // Order and spaces do not matter: the same scoring as "1,2,3,10,11+3,4".
    const SalidaCli s = EjecutarCli({u"check"_s, u"--bets"_s, Apuestas(), u"--winning"_s,
                                     u" 11, 10,3,2,1 + 4 , 3 "_s, u"--json"_s});
    // The first entry of the categories array is the top category, 5+2. Its count of 1 matches the
    // "De 5 + 2 :  1" line of the text summary for the same combination.
    const QJsonArray categorias = Json(s)[u"categories"_s].toArray();
    ASSERT_FALSE(categorias.isEmpty());
    EXPECT_EQ(categorias[0].toObject()[u"category"_s].toString(), u"5+2"_s);
    EXPECT_EQ(categorias[0].toObject()[u"count"_s].toInt(), 1);
}

// Scoring against the history file: 5 draws, of which 4 give some prize. "best" holds the top
// category reached and the draws that reached it, here 2 draws.
TEST(CliEscrutar, CheckHistorialJson) {
    const SalidaCli s = EjecutarCli({u"check"_s, u"--bets"_s, Apuestas(), u"--draws"_s,
                                     Datos("sorteos_historial.txt"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"draws_count"_s].toInt(), 5);
    EXPECT_EQ(j[u"draws_with_prize_count"_s].toInt(), 4);
    EXPECT_EQ(Categorias(j)[u"3+0"_s].toInt(), 3);
    const QJsonObject mejor = j[u"best"_s].toObject();
    EXPECT_EQ(mejor[u"category"_s].toString(), u"5+2"_s);
    const QJsonArray sorteos = mejor[u"draws"_s].toArray();
    ASSERT_EQ(sorteos.size(), 2);
    EXPECT_EQ(sorteos[1].toObject()[u"date"_s].toString(), u"2024-01-16"_s);
    // The expected stars are 4 then 3, not ascending, so sorting the stars on output would break
    // this check.
    EXPECT_EQ(sorteos[1].toObject()[u"stars"_s].toArray(), (QJsonArray{4, 3}));
}

// The numbers array has 50 entries and the stars array 11. The pairs array has 55 entries, one per
// unordered pair of the 11 stars (11·10/2).
TEST(CliEscrutar, AnalyzeJsonYTexto) {
    const SalidaCli s = EjecutarCli({u"analyze"_s, u"--bets"_s, Apuestas(), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"bets_count"_s].toInt(), 3);
    // Arrays indexed by the number: element k is number k + 1.
    EXPECT_EQ(j[u"numbers"_s].toArray()[0].toInt(), 2);
    EXPECT_EQ(j[u"numbers"_s].toArray().size(), 50);
    EXPECT_EQ(j[u"stars"_s].toArray()[10].toInt(), 0);
    const QJsonArray parejas = j[u"pairs"_s].toArray();
    ASSERT_EQ(parejas.size(), 55);
    // -1 tells a missing {3,4} pair apart from a pair counted zero times.
    int tresCuatro = -1;
    for (const QJsonValue& p : parejas)
        if (p[u"stars"_s].toArray() == QJsonArray{3, 4}) tresCuatro = p[u"count"_s].toInt();
    EXPECT_EQ(tresCuatro, 1);
    const SalidaCli t = EjecutarCli({u"analyze"_s, u"--bets"_s, Apuestas(), u"--lang"_s, u"en"_s});
    // The text lists star pairs ranked, and numbers by frequency with a percentage. Number 1, in 2
    // of 3 bets, shows 2/3 = 66.67 %.
    EXPECT_TRUE(t.out.contains(u"\n 1. 01 - 02: 1\n"_s));
    EXPECT_TRUE(
        t.out.contains(u"Numbers (from most to least frequent)\n  01 :         2   66.67 %\n"_s));
}

// Numbers 1-6 and 20 are 7 numbers, so C(7,5) = 21 number combinations with the single star pair
// 3,11. --count 21 therefore takes every bet once, and the stars print ascending as " 03 11".
TEST(CliEscrutar, GenerateRepetibleConSemillaEnFormatoDeListado) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"g.txt"_s);
    const QStringList args{u"generate"_s, u"--numbers"_s, u"1-6,20"_s, u"--stars"_s, u"11,3"_s,
                           u"--count"_s,  u"21"_s,        u"--seed"_s, u"42"_s};
    const SalidaCli a = EjecutarCli(args);
    ASSERT_EQ(a.codigo, 0) << a.err.toStdString();
    // stdout has LF line ends, the file the CR LF of the windows.
    const QStringList lineas = a.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lineas.size(), 21);
    EXPECT_EQ(QSet<QString>(lineas.begin(), lineas.end()).size(), 21);
    for (const QString& l : lineas) EXPECT_TRUE(l.endsWith(u" 03 11"_s)) << l.toStdString();
    // The same seed and arguments must reproduce the same output.
    EXPECT_EQ(EjecutarCli(args).out, a.out);
    const SalidaCli f = EjecutarCli(args + QStringList{u"--out"_s, ruta, u"--json"_s});
    ASSERT_EQ(f.codigo, 0) << f.err.toStdString();
    EXPECT_EQ(Json(f)[u"count"_s].toInt(), 21);
    EXPECT_EQ(Json(f)[u"total_count"_s].toInt(), 21);
    // The saved file is stdout with each LF turned into CR LF. It is read as Latin-1, which is
    // enough for its digits and spaces.
    EXPECT_EQ(QString::fromLatin1(Leer(ruta)), QString(a.out).replace(u"\n"_s, u"\r\n"_s));
}

// The bets on stdout are streamed: the JSON parses, holds the bets of the
// listing of the same draw, in order, with the count and the total.
TEST(CliEscrutar, GenerateJsonEnFlujoIgualAlListado) {
    // Numbers 1-12 give C(12,5) = 792 combinations with the one star pair 2,9. That 792 is
    // total_count, and 700 of those bets are drawn.
    const QStringList args{u"generate"_s, u"--numbers"_s, u"1-12"_s,   u"--stars"_s, u"2,9"_s,
                           u"--count"_s,  u"700"_s,       u"--seed"_s, u"5"_s};
    const SalidaCli listado = EjecutarCli(args);
    const SalidaCli json = EjecutarCli(args + QStringList{u"--json"_s});
    ASSERT_EQ(listado.codigo, 0) << listado.err.toStdString();
    ASSERT_EQ(json.codigo, 0) << json.err.toStdString();
    // The exact start and end pin the streamed layout: no spaces, the bets array first and
    // total_count last.
    EXPECT_TRUE(json.out.startsWith(u"{\"bets\":[["_s) &&
                json.out.endsWith(u"\"total_count\":792}\n"_s));
    const QJsonObject j = Json(json);
    EXPECT_EQ(j[u"count"_s].toInt(), 700);
    EXPECT_EQ(j[u"total_count"_s].toInt(), 792);
    QStringList lineas;
    for (const QJsonValue& b : j[u"bets"_s].toArray()) {
        QStringList valores;
        for (const QJsonValue& v : b.toArray())
            valores << u"%1"_s.arg(v.toInt(), 2, 10, QChar(u'0'));
        lineas << valores.join(u' ');
    }
    EXPECT_EQ(lineas.join(u"\n"_s) + u"\n"_s, listado.out);
}
