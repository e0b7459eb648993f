#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "cli/Opciones.h"
#include "cli/PlataformaCli.h"
#include "cli/Subcomando.h"
#include "core/Mensajes.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

TEST(Cli, AtajoDeSieteNumeros) {
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial_count"_s].toInt(), 21);
    EXPECT_EQ(j[u"conditioned_count"_s].toInt(), 21);
    EXPECT_EQ(j[u"reduced_count"_s].toInt(), 21);
    EXPECT_EQ(j[u"multiplier"_s].toInt(), 1);
    EXPECT_EQ(j[u"lines_count"_s].toInt(), 21);
    EXPECT_EQ(j[u"price"_s].toDouble(), 42.0);
    EXPECT_EQ(j[u"numbers"_s].toArray().size(), 7);
    // No filter is active: no entry, and never a null.
    EXPECT_TRUE(j[u"eliminated"_s].isArray());
    EXPECT_TRUE(j[u"eliminated"_s].toArray().isEmpty());
}

TEST(Cli, RechazosConSuMensajeYCodigo2) {
    struct Caso {
        QStringList args;
        QString error;
    };
    const Caso casos[] = {
        {{u"calc"_s, u"--numbers"_s, u"1-4"_s, u"--stars"_s, u"1,2"_s},
         Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol)},
        {{u"calc"_s, u"--numbers"_s, u"1-4"_s, u"--lang"_s, u"en"_s},
         Mensaje(Msj::MinimoCincoNumeros, Idioma::Ingles)},
        {{u"calc"_s, u"--numbers"_s, u"1-9"_s, u"--stars"_s, u"3"_s},
         Mensaje(Msj::MinimoDosEstrellas, Idioma::Espanol)},
        // Errors name the command, the option and, for a range, the range.
        {{u"calc"_s, u"--numbers"_s, u"1-60"_s, u"--lang"_s, u"en"_s},
         u"zorvandia-cli calc: --numbers: 60 is outside 1..50\n"_s},
        {{u"calc"_s, u"--numbers"_s, u"1-60"_s}, u"--numbers: 60 está fuera de 1..50"_s},
        {{u"calc"_s, u"--lang"_s, u"en"_s, u"--type"_s, u"4"_s}, u"--type: 4 is outside 0..3"_s},
        {{u"calc"_s, u"--frobnicate"_s, u"--lang"_s, u"en"_s},
         u"zorvandia-cli calc: unknown option: --frobnicate"_s},
        {{u"calc"_s, u"--out"_s, u"--lang"_s, u"en"_s}, u"--out: missing value"_s},
        // calc's number of bets is --target-bets; --bets (a file elsewhere) says so.
        {{u"calc"_s, u"--bets"_s, u"5"_s, u"--lang"_s, u"en"_s},
         u"--bets: now written --target-bets 5"_s},
        {{u"calc"_s, u"--target-bets"_s, u"0"_s, u"--lang"_s, u"en"_s},
         u"--target-bets: 0 is outside 1..2118760"_s},
        // An option is never taken as a value: no file named "--json".
        {{u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--out"_s, u"--quiet"_s},
         u"--out: falta el valor"_s},
        // NaN would switch the time limit off; infinity never ends.
        {{u"calc"_s, u"--seconds"_s, u"nan"_s, u"--lang"_s, u"en"_s},
         u"--seconds: bad value: nan"_s},
        {{u"calc"_s, u"--seconds"_s, u"inf"_s, u"--lang"_s, u"en"_s},
         u"--seconds: bad value: inf"_s},
        {{u"calc"_s, u"--seconds"_s, u"-1"_s, u"--lang"_s, u"en"_s},
         u"--seconds: -1 is outside (0, 1000000000]"_s},
        {{u"calc"_s, u"--threads"_s, u"300"_s, u"--lang"_s, u"en"_s},
         u"--threads: 300 is outside 0..256"_s},
        // An echoed value is cut to a readable length.
        {{u"calc"_s, u"--lang"_s, u"en"_s, u"--type"_s, QString(5000, u'9')},
         u"--type: bad value: "_s + QString(40, u'9') + u"…\n"_s},
    };
    for (const Caso& c : casos) {
        const SalidaCli s = EjecutarCli(c.args);
        EXPECT_EQ(s.codigo, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(s.err.contains(c.error)) << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
}

// The command line's platform asks nobody: a question gets the command's
// decision (No unless decided, the earlier answer back after the step), every
// message is passed on, dialogs cancel and nothing is opened.
TEST(PlataformaCli, RespondeLoQueDecideElComando) {
    cli::PlataformaCli p;
    QStringList vistos;
    p.alMostrar = [&](const QString& t, Icono) { vistos << t; };
    EXPECT_EQ(p.MostrarMensaje(u"¿seguir?"_s, Icono::Pregunta), Respuesta::No);
    {
        const cli::RespuestaDecidida si(p, Respuesta::Si);
        EXPECT_EQ(p.MostrarMensaje(u"¿seguir?"_s, Icono::Pregunta), Respuesta::Si);
        EXPECT_EQ(p.MostrarMensaje(u"¿otra?"_s, Icono::Pregunta), Respuesta::Si);
        EXPECT_EQ(p.MostrarMensaje(u"aviso"_s, Icono::Aviso), Respuesta::Aceptar);
    }
    EXPECT_EQ(p.MostrarMensaje(u"¿seguir?"_s, Icono::Pregunta), Respuesta::No);
    EXPECT_EQ(vistos,
              (QStringList{u"¿seguir?"_s, u"¿seguir?"_s, u"¿otra?"_s, u"aviso"_s, u"¿seguir?"_s}));
    EXPECT_TRUE(p.DialogoAbrir({}).ruta.isEmpty());
    EXPECT_TRUE(p.DialogoGuardar({}).ruta.isEmpty());
    EXPECT_FALSE(p.AbrirEnEditor(u"/tmp/informe.txt"_s));
    EXPECT_FALSE(p.AbrirDocumento(u"https://www.kestrova.com/"_s));
}

// --target-bets K stops a pass without cycles at K bets, short of the covering.
TEST(Cli, ApuntarAUnNumeroDeApuestas) {
    const QStringList calculo{u"calc"_s,   u"--numbers"_s, u"1-12"_s,        u"--stars"_s, u"1,2"_s,
                              u"--type"_s, u"1"_s,         u"--no-cycles"_s, u"--json"_s};
    const QJsonObject cubierto = Json(EjecutarCli(calculo));
    const QJsonObject cinco = Json(EjecutarCli(calculo + QStringList{u"--target-bets"_s, u"5"_s}));
    EXPECT_GT(cubierto[u"reduced_count"_s].toInt(), 5);
    EXPECT_EQ(cinco[u"reduced_count"_s].toInt(), 5);
}

// --threads sets the worker threads of the run; the result does not depend on them.
TEST(Cli, HilosNoCambianElResultado) {
    const QStringList calculo{u"calc"_s, u"--numbers"_s, u"1-16"_s, u"--stars"_s,
                              u"1,2"_s,  u"--type"_s,    u"2"_s,    u"--max-cycles"_s,
                              u"2"_s,    u"--json"_s};
    QJsonObject uno = Json(EjecutarCli(calculo + QStringList{u"--threads"_s, u"1"_s}));
    QJsonObject todos = Json(EjecutarCli(calculo + QStringList{u"--threads"_s, u"0"_s}));
    ASSERT_TRUE(uno.contains(u"reduced_count"_s));
    uno.remove(u"seconds"_s);
    todos.remove(u"seconds"_s);
    EXPECT_EQ(uno, todos);
}

TEST(Cli, EscribeLasApuestasConSusEstrellas) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"apuestas.txt"_s);
    const SalidaCli s = EjecutarCli(
        {u"calc"_s, u"--numbers"_s, u"1-6"_s, u"--stars"_s, u"1-3"_s, u"--out"_s, ruta});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(u"reducidas:     6"_s)) << s.out.toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Bet files have the CR LF line ends of the program's windows.
    const QList<QByteArray> lineas = f.readAll().split('\n');
    // 6 bets x 3 star pairs, then the empty piece after the last line end.
    ASSERT_EQ(lineas.size(), 19);
    for (qsizetype i = 0; i < 18; ++i) EXPECT_TRUE(lineas[i].endsWith('\r')) << i;
    EXPECT_EQ(lineas[0], "01 02 03 04 05 01 02\r");
    EXPECT_EQ(lineas[17], "02 03 04 05 06 02 03\r");
}

// A failed output is an internal failure (exit 1) with its reason; a device
// named by --out is written where it is, never replaced.
TEST(Cli, FallosDeSalidaSalenCon1) {
    QTemporaryDir dir;
    const QStringList calculo{u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s};

    const SalidaCli lleno = EjecutarCli(calculo, u"/dev/full"_s);
    EXPECT_EQ(lleno.codigo, 1);
    EXPECT_TRUE(lleno.err.contains(u"no se puede escribir la salida estándar"_s))
        << lleno.err.toStdString();

    const SalidaCli carpeta =
        EjecutarCli(calculo + QStringList{u"--out"_s, dir.path(), u"--lang"_s, u"en"_s});
    EXPECT_EQ(carpeta.codigo, 1);
    EXPECT_TRUE(carpeta.err.contains(u"cannot write "_s + dir.path() + u": "_s))
        << carpeta.err.toStdString();

    const SalidaCli nulo = EjecutarCli(calculo + QStringList{u"--out"_s, u"/dev/null"_s});
    EXPECT_EQ(nulo.codigo, 0) << nulo.err.toStdString();
    EXPECT_FALSE(QFileInfo(u"/dev/null"_s).isFile());

    // The build's man page and completion go through the same safe writer.
    for (const QString& opcion : {u"--write-man"_s, u"--write-completion"_s}) {
        for (const QString& destino : {dir.path(), u"/dev/full"_s}) {
            const SalidaCli s = EjecutarCli({opcion, destino});
            EXPECT_EQ(s.codigo, 1) << opcion.toStdString() << ' ' << destino.toStdString();
            EXPECT_TRUE(s.err.startsWith(u"zorvandia-cli "_s + opcion + u": "_s + destino))
                << s.err.toStdString();
        }
    }
}

TEST(Cli, ListasDeNumeros) {
    std::bitset<64> m;
    ASSERT_EQ(cli::LeerLista(u"1-3,7, 9-10"_s, 50, m, Idioma::Ingles), QString());
    EXPECT_EQ(m.to_ullong(), 0b1101000111ull);
    const struct {
        QString lista;
        int maximo;
        QString error;
    } casos[] = {
        {u"0-3"_s, 50, u"0 is outside 1..50"_s}, {u"5-2"_s, 50, u"bad value: 5-2"_s},
        {u"1-2-3"_s, 50, u"bad value: 1-2-3"_s}, {u"a"_s, 50, u"bad value: a"_s},
        {u"12"_s, 11, u"12 is outside 1..11"_s}, {u"3,60"_s, 50, u"60 is outside 1..50"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cli::LeerLista(c.lista, c.maximo, m, Idioma::Ingles), c.error)
            << c.lista.toStdString();
}

// A refused input names the option and the file it came from; a failed
// output names its target; a failure is told once.
TEST(Cli, LosFallosNombranSuFichero) {
    QTemporaryDir dir;
    const QString bueno = Escribir(dir, u"bueno.txt"_s, "01 02 03 04 05 01 02\r\n");
    const QString malo = Escribir(dir, u"malo.txt"_s, "01 02 03 04 51 01 02\r\n");
    const QString pdf = dir.filePath(u"s.pdf"_s);
    struct Caso {
        QStringList args;
        QString enError;
    };
    const Caso casos[] = {
        {{u"check"_s, u"--bets"_s, malo, u"--winning"_s, u"none"_s}, u"--bets "_s + malo + u": "_s},
        {{u"analyze"_s, u"--bets"_s, malo}, u"--bets "_s + malo + u": "_s},
        {{u"guarantees"_s, u"--bets"_s, bueno, u"--reference"_s, malo},
         u"--reference "_s + malo + u": "_s},
        {{u"guarantees"_s, u"--bets"_s, malo, u"--numbers"_s, u"1-10"_s},
         u"--bets "_s + malo + u": "_s},
        {{u"algebra"_s, u"sort"_s, u"--system1"_s, malo}, u"--system1 "_s + malo + u": "_s},
        {{u"own-system"_s, u"--source"_s, malo, u"--numbers"_s, u"1-10"_s, u"--stars"_s, u"1-4"_s},
         u"--source "_s + malo + u": "_s},
        {{u"print"_s, u"--bets"_s, malo, u"--pdf"_s, pdf}, u"--bets "_s + malo + u": "_s},
        {{u"print"_s, u"--bets"_s, bueno, u"--pdf"_s, u"/nonexistent/x.pdf"_s},
         u"zorvandia-cli print: --pdf /nonexistent/x.pdf: "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const SalidaCli s = EjecutarCli(c.args + QStringList{u"--lang"_s, u"en"_s});
        EXPECT_NE(s.codigo, 0);
        EXPECT_TRUE(s.err.contains(c.enError)) << s.err.toStdString();
    }
    // A full standard output is told once, with its reason.
    for (const QStringList& args : {QStringList{u"generate"_s, u"--numbers"_s, u"1-10"_s,
                                                u"--stars"_s, u"1,2"_s, u"--count"_s, u"5"_s},
                                    QStringList{u"algebra"_s, u"sort"_s, u"--system1"_s, bueno}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const SalidaCli s = EjecutarCli(args + QStringList{u"--lang"_s, u"en"_s}, u"/dev/full"_s);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_EQ(s.err.count(u"cannot write the standard output"_s), 1) << s.err.toStdString();
        EXPECT_FALSE(s.err.contains(u"Unknown error"_s)) << s.err.toStdString();
    }
}

// The back-test's draws of the best category are written as they are reached:
// 600,000 draws that all reach it need no more memory than the draws
// themselves (a few bytes each), in JSON as in text.
TEST(Cli, MejoresSorteosSinAcumularlos) {
    QTemporaryDir dir;
    const QString apuestas = Escribir(dir, u"a.txt"_s, "01 02 03 04 05 01 02\r\n");
    QByteArray sorteos;
    for (int i = 0; i < 600000; ++i) sorteos += "2024-01-02,1,2,3,4,5,1,2\n";
    const QString ruta = Escribir(dir, u"sorteos.csv"_s, sorteos);
    for (const bool json : {true, false}) {
        SCOPED_TRACE(json ? "json" : "texto");
        const int codigo = EnProcesoHijo([&] {
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(nulo, 1);
            QTextStream out(stdout), err(stderr);
            QStringList args{u"check"_s, u"--bets"_s,    apuestas, u"--draws"_s,
                             ruta,       u"--threads"_s, u"1"_s,   u"--quiet"_s};
            if (json) args << u"--json"_s;
            LimitarMemoriaExtra(64L << 20);
            try {
                return cli::EjecutarPrograma(args, out, err);
            } catch (...) {
                return 100;
            }
        });
        EXPECT_EQ(codigo, 0);
    }
}
