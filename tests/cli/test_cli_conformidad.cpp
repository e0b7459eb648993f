// Every subcommand answers the same way: --help, an unknown option, a
// missing value (also followed by --json), a bad --lang, an empty path and a
// full stdout, each with its exit code, its message on stderr and, with
// --json, one object on stdout; in every language (English as written here,
// the others as their translation of the same Spanish source gives it).
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "cli/Subcomando.h"
#include "core/Idioma.h"
#include "core/Traduccion.h"
#include "core/Version.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

struct Subcomando {
    QStringList nombre;  // with its word, if any
    QString conValor;    // an option that takes a value
    QString ruta;        // an option that takes a path
};

const Subcomando kSubcomandos[] = {
    {{u"calc"_s}, u"--out"_s, u"--out"_s},
    {{u"report"_s, u"summary"_s}, u"--base"_s, u"--base"_s},
    {{u"check"_s}, u"--winning"_s, u"--bets"_s},
    {{u"analyze"_s}, u"--bets"_s, u"--bets"_s},
    {{u"generate"_s}, u"--count"_s, u"--out"_s},
    {{u"guarantees"_s}, u"--level"_s, u"--holes"_s},
    {{u"algebra"_s, u"sort"_s}, u"--system1"_s, u"--out"_s},
    {{u"own-system"_s}, u"--map"_s, u"--source"_s},
    {{u"print"_s}, u"--printer"_s, u"--pdf"_s},
    {{u"version"_s}, u"--site"_s, u"--site"_s},
};

struct Caso {
    const char* nombre;
    QStringList extra;  // after the subcommand
    bool lleno;         // stdout to /dev/full
    int codigo;
    QString enError;  // on stderr, after "zorvandia-cli NAME: " unless empty
    bool json;        // one error object on stdout
};

// The messages of the table in a language: English as the program has always
// written them; any other language's from its translation.
struct Textos {
    QString desconocida, sinValor, vacio, noValido, noEscribe, uso;
};

Textos TextosEn(Idioma idioma) {
    if (idioma == Idioma::Ingles)
        return {u"unknown option: "_s,
                u": missing value"_s,
                u": empty value"_s,
                u"invalid value: "_s,
                u"cannot write the standard output"_s,
                u"usage: "_s};
    const Traductor t = En(idioma);
    return {t.translate("Opciones", "opción desconocida: "),
            t.translate("Opciones", ": falta el valor"),
            t.translate("Opciones", ": valor vacío"),
            t.translate("Opciones", "valor no válido: "),
            t.translate("Contexto", "no se puede escribir ") +
                t.translate("Contexto", "la salida estándar"),
            t.translate("Ayuda", "uso: ")};
}

std::vector<Caso> Casos(const Subcomando& s, Idioma idioma) {
    const QStringList en{u"--lang"_s, CodigoIdioma(idioma)};
    const Textos t = TextosEn(idioma);
    return {
        {"ayuda", QStringList{u"--help"_s} + en, false, 0, {}, false},
        {"desconocida", QStringList{u"--x\x1by"_s} + en, false, 2, t.desconocida + u"--x?y"_s,
         false},
        {"sin_valor", en + QStringList{s.conValor}, false, 2, s.conValor + t.sinValor, false},
        {"sin_valor_json", en + QStringList{s.conValor, u"--json"_s}, false, 2,
         s.conValor + t.sinValor, true},
        // An unknown code: the language of the run is the saved one (Spanish).
        {"idioma_malo",
         {u"--lang"_s, u"it"_s},
         false,
         2,
         u"--lang: valor no válido: it (es, en, fr, pt, de)"_s,
         false},
        {"ruta_vacia", QStringList{s.ruta, QString()} + en, false, 2, s.ruta + t.vacio, false},
        {"salida_llena", QStringList{u"--help"_s} + en, true, 1, t.noEscribe, false},
    };
}

TEST(CliConformidad, CadaSubcomandoRespondeIgual) {
    // The table covers every subcommand the program declares.
    QStringList declarados, probados;
    for (const cli::Subcomando& s : cli::Subcomandos()) declarados << s.nombre;
    for (const Subcomando& s : kSubcomandos) probados << s.nombre.first();
    EXPECT_EQ(probados, declarados);

    for (const Idioma idioma : kIdiomas)
        for (const Subcomando& s : kSubcomandos) {
            for (const Caso& c : Casos(s, idioma)) {
                SCOPED_TRACE(CodigoIdioma(idioma).toStdString() + " / " +
                             s.nombre.join(u' ').toStdString() + " / " + c.nombre);
                const SalidaCli r =
                    EjecutarCli(s.nombre + c.extra, c.lleno ? u"/dev/full"_s : QString());
                EXPECT_EQ(r.codigo, c.codigo) << r.err.toStdString();
                if (c.codigo == 0) {
                    EXPECT_TRUE(r.out.startsWith(TextosEn(idioma).uso + u"zorvandia-cli "_s +
                                                 s.nombre.first()))
                        << r.out.left(80).toStdString();
                    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
                    continue;
                }
                const QString prefijo = u"zorvandia-cli "_s + s.nombre.first() + u": "_s;
                EXPECT_TRUE(r.err.contains(prefijo + c.enError)) << r.err.toStdString();
                if (!c.json) {
                    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
                    continue;
                }
                // One object on one line: the code and the message of stderr.
                ASSERT_EQ(r.out.count(u'\n'), 1) << r.out.toStdString();
                const QJsonObject error = Json(r)[u"error"_s].toObject();
                EXPECT_EQ(error[u"code"_s].toInt(), c.codigo);
                EXPECT_EQ(error[u"message"_s].toString() + u'\n', r.err);
            }
        }
}

// A failure the program reports with its own message also answers in JSON.
TEST(CliConformidad, FalloDelProgramaEnJson) {
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--numbers"_s, u"1-4"_s, u"--stars"_s, u"1,2"_s, u"--json"_s});
    EXPECT_EQ(s.codigo, 2);
    const QJsonObject error = Json(s)[u"error"_s].toObject();
    EXPECT_EQ(error[u"code"_s].toInt(), 2);
    EXPECT_EQ(error[u"message"_s].toString(), Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol));
    EXPECT_EQ(s.err, Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol) + u'\n');
}

// The usage lists every subcommand on one line with what it does; --version
// prints the program's version; an unknown command is refused.
TEST(CliConformidad, UsoVersionYOrdenDesconocida) {
    const SalidaCli uso = EjecutarCli({u"--help"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(uso.codigo, 0);
    for (const cli::Subcomando& s : cli::Subcomandos())
        EXPECT_TRUE(uso.out.contains(u"\n  "_s + s.nombre.leftJustified(12) + u' ' +
                                     s.resumen.En(Idioma::Ingles) + u'\n'))
            << s.nombre.toStdString();
    const SalidaCli version = EjecutarCli({u"--version"_s});
    EXPECT_EQ(version.codigo, 0);
    EXPECT_EQ(version.out, u"zorvandia-cli "_s + QString::fromUtf16(kVersionPrograma) + u'\n');
    const SalidaCli desconocida = EjecutarCli({u"frobnicate"_s, u"--json"_s});
    EXPECT_EQ(desconocida.codigo, 2);
    EXPECT_EQ(Json(desconocida)[u"error"_s][u"message"_s].toString(),
              u"zorvandia-cli: orden desconocida: frobnicate"_s);
}

// Common options may stand before the command; a mistyped command is named
// first, with the nearest one; the readable summary keeps a blank after every
// label and says "-" when no filter ran.
TEST(CliConformidad, OpcionesDelanteYOrdenMalEscrita) {
    const SalidaCli ayuda = EjecutarCli({u"--lang"_s, u"en"_s, u"--help"_s});
    EXPECT_EQ(ayuda.codigo, 0) << ayuda.err.toStdString();
    EXPECT_TRUE(ayuda.out.startsWith(u"usage: zorvandia-cli COMMAND"_s)) << ayuda.out.toStdString();
    const QStringList siete{u"calc"_s, u"--numbers"_s, u"1-7"_s, u"--stars"_s, u"1,2"_s};
    const SalidaCli delante = EjecutarCli(QStringList{u"--json"_s, u"--lang"_s, u"en"_s} + siete);
    EXPECT_EQ(delante.codigo, 0) << delante.err.toStdString();
    EXPECT_EQ(Json(delante)[u"reduced_count"_s].toInt(), 21);
    const SalidaCli solas = EjecutarCli({u"--lang"_s, u"en"_s});
    EXPECT_EQ(solas.codigo, 2);
    EXPECT_TRUE(solas.err.startsWith(u"usage: zorvandia-cli"_s)) << solas.err.toStdString();

    const SalidaCli mal = EjecutarCli({u"calk"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(mal.codigo, 2);
    EXPECT_TRUE(
        mal.err.startsWith(u"zorvandia-cli: unknown command: calk (did you mean calc?)\n"_s))
        << mal.err.toStdString();
    const SalidaCli lejos = EjecutarCli({u"zzzzzz"_s});
    EXPECT_TRUE(lejos.err.startsWith(u"zorvandia-cli: orden desconocida: zzzzzz\n"_s))
        << lejos.err.toStdString();

    const SalidaCli legible = EjecutarCli(siete);
    ASSERT_EQ(legible.codigo, 0) << legible.err.toStdString();
    for (const QString& l : legible.out.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(l.section(u':', 0, 0).size() + 1 < 15 && l.at(15 - 1) == u' ' &&
                    l.at(15) != u' ')
            << l.toStdString();
    EXPECT_TRUE(legible.out.contains(u"\ncondicionadas: 21\n"_s)) << legible.out.toStdString();
    EXPECT_TRUE(legible.out.contains(u"\neliminadas:    -\n"_s)) << legible.out.toStdString();
}

// Without --lang the texts follow the language the desktop program saved.
TEST(CliConformidad, IdiomaGuardadoPorElPrograma) {
    GuardarAjusteCli(u"interfaz/idioma"_s, 2);
    const SalidaCli ingles = EjecutarCli({u"calc"_s, u"--nope"_s});
    GuardarAjusteCli(u"interfaz/idioma"_s, QVariant());
    EXPECT_TRUE(ingles.err.contains(u"unknown option: --nope"_s)) << ingles.err.toStdString();
    const SalidaCli espanol = EjecutarCli({u"calc"_s, u"--nope"_s});
    EXPECT_TRUE(espanol.err.contains(u"opción desconocida: --nope"_s)) << espanol.err.toStdString();
}

}  // namespace
