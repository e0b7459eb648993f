// The print settings file: reading with its partial-failure rule, and writing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <utility>

#include "print/ConfiguracionImpresion.h"
#include "tests/apoyo/AyudaPruebas.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

struct CasoLectura {
    const char* nombre;
    const char* contenido;
    ConfiguracionImpresion esperada;
};

void PrintTo(const CasoLectura& c, std::ostream* os) {
    *os << c.nombre;
}

class LecturaConfiguracion : public ::testing::TestWithParam<CasoLectura> {};

// Each case writes its bytes to config_imp.txt in a fresh temporary folder, so no case sees
// another's file. The expected values show the rule: lines convert in order, and at the first bad
// line that line and every later one keep their defaults. For example, "200\r\nabc\r\n1" keeps the
// top value 200 and then stops, giving {200, 1000, 0}.
TEST_P(LecturaConfiguracion, ConvierteLasLineasEnOrdenHastaElPrimerFallo) {
    QTemporaryDir carpeta;
    const QString ruta =
        prueba::Escribir(carpeta, u"config_imp.txt"_s, QByteArray(GetParam().contenido));
    EXPECT_EQ(LeerConfiguracionImpresion(ruta), GetParam().esperada);
}

// Worked cases: 99999999999 does not fit an int, so the first line fails and all three values stay
// at their defaults. An orientation of 5 is refused, so it falls back to 0 while the two margins
// are kept. A missing third line leaves orientation 0. Spaces around a number, LF-only endings and
// a last line without an ending are all accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaConfiguracion,
    ::testing::Values(CasoLectura{"completo", "500\r\n-300\r\n1\r\n", {500, -300, 1}},
                      CasoLectura{"espacios_y_sin_fin", " 7 \r\n  -8\r\n1", {7, -8, 1}},
                      CasoLectura{"solo_lf", "20\n30\n1\n", {20, 30, 1}},
                      CasoLectura{"dos_lineas", "200\r\n300\r\n", {200, 300, 0}},
                      CasoLectura{"segunda_no_numero", "200\r\nabc\r\n1\r\n", {200, 1000, 0}},
                      CasoLectura{"primera_no_numero", "x\r\n300\r\n1\r\n", {1000, 1000, 0}},
                      CasoLectura{"vacio", "", {1000, 1000, 0}},
                      CasoLectura{"orientacion_fuera", "1\r\n2\r\n5\r\n", {1, 2, 0}},
                      CasoLectura{"desborda", "99999999999\r\n2\r\n1\r\n", {1000, 1000, 0}},
                      // A CR standing alone is a damaged file: the defaults,
                      // never one line read as the margin 5006001.
                      CasoLectura{"solo_cr", "500\r600\r1\r", {1000, 1000, 0}},
                      CasoLectura{"cr_suelto_en_medio", "500\r\n600\r1\r\n", {1000, 1000, 0}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// A line with a NUL byte or another character inside its number is damaged,
// never read up to that byte.
TEST(ConfiguracionImpresion, LineaConBytesExtranosEsDanada) {
    QTemporaryDir carpeta;
    // QByteArrayLiteral keeps the embedded NUL bytes that a plain C string would cut off. The
    // second literal is split after \x00 because a \x escape swallows every hex digit that
    // follows, so "\x0000" would be one byte. A leading '+', a trailing 'x', an inner space and a
    // lone '-' all count as damaged lines.
    const std::pair<QByteArray, ConfiguracionImpresion> casos[] = {
        {QByteArrayLiteral("5\0 00\r\n600\r\n1\r\n"), {1000, 1000, 0}},
        {QByteArrayLiteral("500\r\n6\x00"
                           "00\r\n1\r\n"),
         {500, 1000, 0}},
        {"5 00\r\n600\r\n1\r\n", {1000, 1000, 0}},
        {"500\r\n+600\r\n1\r\n", {500, 1000, 0}},
        {"500\r\n600\r\n1x\r\n", {500, 600, 0}},
        {"-\r\n600\r\n1\r\n", {1000, 1000, 0}},
    };
    for (const auto& [bytes, esperada] : casos) {
        const QString ruta = prueba::Escribir(carpeta, u"config_imp.txt"_s, bytes);
        // The raw bytes go into the failure message, so a failure shows which case broke.
        EXPECT_EQ(LeerConfiguracionImpresion(ruta), esperada) << bytes.toStdString();
    }
}

TEST(ConfiguracionImpresion, SinFicheroDaLosValoresPorDefecto) {
    QTemporaryDir carpeta;
    // The path names a file never created, so the reader has nothing to open. The test proves that
    // a missing file gives the three defaults and does not fail.
    EXPECT_EQ(LeerConfiguracionImpresion(carpeta.filePath(u"no_existe.txt"_s)),
              (ConfiguracionImpresion{1000, 1000, 0}));
}

// A FIFO nobody writes to, or an endless device, gives the defaults at once
// (printing starts instead of waiting).
TEST(ConfiguracionImpresion, FifoSinEscritorYDispositivoDanLosValoresPorDefecto) {
    QTemporaryDir carpeta;
    const QString fifo = carpeta.filePath(u"config_imp.txt"_s);
    // A named pipe with no writer: under POSIX, opening it for reading blocks until a writer
    // appears unless it is opened non-blocking. A reader that waited would hang this test instead
    // of returning the defaults.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(LeerConfiguracionImpresion(fifo), (ConfiguracionImpresion{1000, 1000, 0}));
    EXPECT_EQ(LeerConfiguracionImpresion(u"/dev/zero"_s), (ConfiguracionImpresion{1000, 1000, 0}));
}

TEST(ConfiguracionImpresion, GuardaTresLineasConCrLfYSeReleeIgual) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"config_imp.txt"_s);
    // Longer old content is written first, so the exact-bytes check below proves the save replaces
    // the whole file rather than overwriting only its start.
    prueba::Escribir(carpeta, u"config_imp.txt"_s, "viejo contenido mucho mas largo\r\n");
    const ConfiguracionImpresion config{-300, 250, 1};
    QString error;
    ASSERT_TRUE(GuardarConfiguracionImpresion(ruta, config, error)) << error.toStdString();
    EXPECT_EQ(prueba::Leer(ruta), QByteArray("-300\r\n250\r\n1\r\n"));
    // The file just written reads back equal to what was saved.
    EXPECT_EQ(LeerConfiguracionImpresion(ruta), config);
}

TEST(ConfiguracionImpresion, UnFalloAlGuardarSeDiceYNoDejaFichero) {
    QTemporaryDir carpeta;
    // The parent folder does not exist, so the save must fail, give a non-empty reason and leave
    // no file behind.
    const QString ruta = carpeta.filePath(u"no_hay_carpeta/config_imp.txt"_s);
    QString error;
    EXPECT_FALSE(GuardarConfiguracionImpresion(ruta, {}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST(ConfiguracionImpresion, ViveEnLaCarpetaDelPrograma) {
    EXPECT_TRUE(RutaConfiguracionImpresion().endsWith(u"/config_imp.txt"_s));
    // section(u'/', 0, -2) keeps everything before the last '/', that is, the folder holding the
    // file.
    EXPECT_TRUE(QDir(RutaConfiguracionImpresion().section(u'/', 0, -2)).exists());
}

}  // namespace
}  // namespace zorvandia
