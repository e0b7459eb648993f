// docs/cli.md against the program: every subcommand's options are described
// in its section, and what each prints with --json has the shape of the
// section's example, without nulls. The man page and the completion script
// made by the build carry every option too.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "cli/Subcomando.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tests/cli/DocumentoCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The document text is built in as a UTF-8 string, so the test reads no file at run time to find
// its sections.
const QString kDocumento = QString::fromUtf8(ZORVANDIA_DOC_CLI);

TEST(CliDocumentado, CadaOpcionEstaEnSuSeccion) {
    const auto secciones = LeerDocumentoCli(kDocumento);
    ASSERT_FALSE(secciones.empty()) << kDocumento.toStdString();
    for (const cli::Subcomando& s : cli::Subcomandos()) {
        ASSERT_TRUE(secciones.contains(s.nombre)) << s.nombre.toStdString();
        const QString& texto = secciones.at(s.nombre).texto;
        // An option counts as described only where it appears right after a backtick, as a code
        // span, anywhere in its command's section.
        for (const cli::Opcion& o : s.tabla())
            EXPECT_TRUE(texto.contains(u'`' + o.nombre))
                << s.nombre.toStdString() << ' ' << o.nombre.toStdString();
    }
    // OpcionesComunes is handed a Comunes to build its table from; only the option names are used
    // here, and they must sit in the section titled Common.
    cli::Comunes comunes;
    for (const cli::Opcion& o : cli::OpcionesComunes(comunes))
        EXPECT_TRUE(secciones.at(u"Common"_s).texto.contains(u'`' + o.nombre))
            << o.nombre.toStdString();
}

TEST(CliDocumentado, ElJsonTieneLaFormaDelEjemplo) {
    QTemporaryDir carpeta;
    const QString propio =
        Escribir(carpeta, u"o.txt"_s, "03 08 15 22 40 01 02\r\n08 15 22 40 41 02 03\r\n");
    const QString finales = Escribir(carpeta, u"f.txt"_s, "01 02 03 04 05 01 02\r\n");
    const QString apuestas = Datos("apuestas_historial.txt");
    const struct {
        QString seccion;
        // Which of the section's examples, in order, the run's JSON is compared with; check and
        // generate each have two.
        size_t ejemplo;
        QStringList args;
    } casos[] = {
        {u"calc"_s,
         0,
         {u"calc"_s, u"--numbers"_s, u"1-12"_s, u"--stars"_s, u"1,2"_s, u"--type"_s, u"1"_s,
          u"--no-cycles"_s, u"--optimize"_s, u"60"_s, u"--moves"_s, u"2000"_s}},
        {u"report"_s, 0, {u"report"_s, u"summary"_s, u"--base"_s, Datos("base_calculo.xml")}},
        {u"check"_s, 0, {u"check"_s, u"--bets"_s, apuestas, u"--winning"_s, u"1,2,3,4,5+6,7"_s}},
        {u"check"_s,
         1,
         {u"check"_s, u"--bets"_s, apuestas, u"--draws"_s, Datos("sorteos_historial.txt")}},
        {u"analyze"_s, 0, {u"analyze"_s, u"--bets"_s, apuestas}},
        {u"generate"_s,
         0,
         {u"generate"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s, u"--count"_s, u"3"_s}},
        {u"generate"_s,
         1,
         {u"generate"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s, u"--count"_s, u"3"_s,
          u"--out"_s, carpeta.filePath(u"g.txt"_s)}},
        {u"guarantees"_s,
         0,
         {u"guarantees"_s, u"--bets"_s, finales, u"--numbers"_s, u"1-7"_s, u"--holes"_s,
          carpeta.filePath(u"h.txt"_s)}},
        {u"algebra"_s,
         0,
         {u"algebra"_s, u"add"_s, u"--system1"_s, apuestas, u"--system2"_s, finales}},
        {u"own-system"_s,
         0,
         {u"own-system"_s, u"--source"_s, propio, u"--numbers"_s, u"1,2,5,9,10,12"_s, u"--stars"_s,
          u"4,6,9"_s}},
        {u"print"_s,
         0,
         {u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, carpeta.filePath(u"p.pdf"_s)}},
        {u"Errors"_s, 0, {u"calc"_s, u"--numbers"_s, u"1-4"_s}},
    };
    const auto secciones = LeerDocumentoCli(kDocumento);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        ASSERT_TRUE(secciones.contains(c.seccion));
        // Stops before indexing the examples out of range when a section has fewer examples than a
        // case names.
        ASSERT_LT(c.ejemplo, secciones.at(c.seccion).ejemplos.size());
        // Every case adds --json; the Errors case fails on purpose (four numbers) and is still
        // held to its example's shape.
        const SalidaCli s = EjecutarCli(c.args + QStringList{u"--json"_s});
        // The JSON answer is exactly one line, whatever the outcome.
        EXPECT_EQ(s.out.count(u'\n'), 1) << s.err.toStdString();
        const QJsonObject real = Json(s);
        QString diferencia;
        // MismaForma fills diferencia with where the shapes part, and it is printed only when the
        // check fails.
        EXPECT_TRUE(MismaForma(secciones.at(c.seccion).ejemplos[c.ejemplo], real, diferencia))
            << diferencia.toStdString();
        EXPECT_TRUE(SinNulos(real));
    }
}

TEST(CliDocumentado, ManualYCompletadoGenerados) {
    QFile man(QString::fromUtf8(ZORVANDIA_CLI_MAN));
    ASSERT_TRUE(man.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(man.readAll());
    const QString completado = QString::fromUtf8(Leer(QString::fromUtf8(ZORVANDIA_CLI_COMPLETADO)));
    EXPECT_TRUE(pagina.startsWith(u".TH ZORVANDIA\\-CLI 1"_s));
    for (const cli::Subcomando& s : cli::Subcomandos()) {
        // Takes the text after the command's case label up to the next quote and splits it on
        // blanks; a line `    calc) opts="--numbers --stars"` gives the list --numbers, --stars.
        const QStringList opciones = completado.section(u"    "_s + s.nombre + u") opts=\""_s, 1)
                                         .section(u'"', 0, 0)
                                         .split(u' ');
        // The command's part of the page, up to the next command.
        const QString parte =
            pagina.section(u".SS \""_s + QString(s.nombre).replace(u'-', u"\\-"_s) + u'"', 1)
                .section(u".SS "_s, 0, 0);
        for (const cli::Opcion& o : s.tabla()) {
            // Hyphens are escaped as roff writes them: --no-cycles becomes \-\-no\-cycles.
            const QString roff = QString(o.nombre).replace(u'-', u"\\-"_s);
            // An option without a value is a .B line holding just its name; one with a value is a
            // quoted .BI starting with the name and a blank.
            EXPECT_TRUE(parte.contains(u".TP\n.B "_s + roff + u'\n') ||
                        parte.contains(u".TP\n.BI \""_s + roff + u' '))
                << s.nombre.toStdString() << ' ' << o.nombre.toStdString();
            EXPECT_TRUE(opciones.contains(o.nombre))
                << s.nombre.toStdString() << ' ' << o.nombre.toStdString();
        }
    }
    // The script is valid bash.
    QProcess bash;
    // With -n, bash only parses the script, so a syntax error fails the test without running any
    // of it.
    bash.start(u"bash"_s, {u"-n"_s, QString::fromUtf8(ZORVANDIA_CLI_COMPLETADO)});
    // Sixty seconds at most; a bash that never ends fails here instead of hanging the suite.
    ASSERT_TRUE(bash.waitForFinished(60000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
}

// What the completion offers, asked of bash as the shell asks it: an option's
// closed set of values, and a command's words before its options.
TEST(CliDocumentado, CompletadoComoLoPideBash) {
    struct Caso {
        QStringList palabras;  // the line typed so far, the word being completed last
        QString ofrece;        // COMPREPLY, sorted
    };
    const Caso casos[] = {
        {{u"calc"_s, u"--type"_s, QString()}, u"0 1 2 3"_s},
        {{u"calc"_s, u"--star-mode"_s, u"1"_s}, u"1"_s},
        {{u"report"_s, QString()}, u"eliminated summary"_s},
        {{u"report"_s, u"s"_s}, u"summary"_s},
        {{u"calc"_s, u"--lang"_s, QString()}, u"de en es fr pt"_s},
    };
    for (const Caso& c : casos) {
        const QString linea = c.palabras.join(u' ');
        SCOPED_TRACE(linea.toStdString());
        QStringList entre;
        for (const QString& p : c.palabras) entre << u'"' + p + u'"';
        QProcess bash;
        // Inside -c, $0 is "bash" and $1 the completion file; COMP_WORDS[0] is the program name,
        // so COMP_CWORD equal to the word count points at the last word, as in {calc, --type, ""}
        // giving 3 and the empty word.
        bash.start(u"bash"_s,
                   {u"-c"_s,
                    u"source \"$1\"; COMP_WORDS=(zorvandia-cli "_s + entre.join(u' ') +
                        u"); COMP_CWORD=%1; _zorvandia_cli; "
                        u"printf '%s\\n' \"${COMPREPLY[@]}\" | sort | paste -sd' '"_s.arg(
                            c.palabras.size()),
                    u"bash"_s, QString::fromUtf8(ZORVANDIA_CLI_COMPLETADO)});
        ASSERT_TRUE(bash.waitForFinished(60000));
        // The replies are sorted and joined by single blanks, so the expected text does not depend
        // on the order the function offers them in.
        EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()).trimmed(), c.ofrece)
            << bash.readAllStandardError().toStdString();
    }
}

}  // namespace
