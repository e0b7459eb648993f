/*
 * Tests the import of bets from plain text through ImportarASCII. Six fixture layouts must give
 * the same matrix and counters. Malformed files each give one message and zero bets. Files without
 * stars and files with decimal values are accepted. A file one line past the limit is cut at
 * kMaxApuestasImportadas, with progress reported along the way. Each case collects its outputs in
 * an Importacion, whose recording platform keeps every message shown and every yield for the
 * checks.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The five bets of the format fixtures, in file order.
const std::vector<uint8_t> kApuestasFixture = {10, 20, 30, 40, 50, 1, 11,  //
                                               1,  2,  3,  4,  5,  6, 7,   //
                                               5,  12, 23, 34, 45, 3, 3,   //
                                               10, 20, 30, 40, 50, 1, 11,  //
                                               7,  8,  9,  10, 11, 2, 4};

// Gathers one import's outputs: the returned count, the matrix, the counters and the platform that
// records messages. The loops declare a new one per case, so no counters or messages carry over
// from an earlier case.
struct Importacion {
    int32_t apuestas = 0;
    std::vector<uint8_t> matriz;
    ContadoresASCII contadores;
    PlataformaGrabadora plataforma;
};

void Importar(const QString& ruta, Importacion& r, bool conEstrellas = true,
              Idioma idioma = Idioma::Espanol) {
    r.apuestas = ImportarASCII(ruta, r.matriz, conEstrellas, r.contadores, idioma, r.plataforma);
}

}  // namespace

// Every fixture holds the same five bets in a different layout, and only FormatoCompacto changes
// between them.
TEST(ImportarASCII, LosFormatosYFinalesDeLineaDanLaMismaMatrizYContadores) {
    const struct {
        const char* fichero;
        bool compacto;
    } casos[] = {{"ascii_compacto.txt", true}, {"ascii_asterisco.txt", true},
                 {"ascii_comas.txt", true},    {"ascii_espacios.txt", false},
                 {"ascii_lf.txt", false},      {"ascii_bom.txt", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        Importacion r;
        Importar(Datos(caso.fichero), r);
        EXPECT_EQ(r.apuestas, 5);
        EXPECT_EQ(r.matriz, kApuestasFixture);
        EXPECT_EQ(r.contadores.FormatoCompacto, caso.compacto);
        // Traced on kApuestasFixture: number 10 is in bets 1, 4 and 5, so 3. Number 50 is in bets
        // 1 and 4, so 2. Six is only a star (bet 2), so 0 as a number. Star 11 is in bets 1 and 4,
        // so 2.
        EXPECT_EQ(r.contadores.ContadorNumeros[10], 3);
        EXPECT_EQ(r.contadores.ContadorNumeros[50], 2);
        EXPECT_EQ(r.contadores.ContadorNumeros[6], 0);
        EXPECT_EQ(r.contadores.ContadorEstrellas[3], 2);  // equal stars: both counted
        EXPECT_EQ(r.contadores.ContadorEstrellas[11], 2);
        EXPECT_EQ(r.contadores.ContadorEstrellas[5], 0);
        EXPECT_TRUE(r.plataforma.mensajes.isEmpty());
    }
}

// Each bad content goes to its own file. Format faults give ErrorImportarFichero with a detail and
// the Error icon. Files with no complete bet give the bare CeroApuestasImportadasFormato message
// as a warning.
TEST(ImportarASCII, FicherosErroneosDanSuMensajeYCeroApuestas) {
    const QString m1 = Mensaje(Msj::ErrorImportarFichero, Idioma::Espanol),
                  m6 = Mensaje(Msj::CeroApuestasImportadasFormato, Idioma::Espanol);
    const struct {
        QByteArray contenido;
        QString mensaje;
        Icono icono;
    } casos[] = {
        {"01 02 03 04 05 06 07\r\n01,02,03,04,05,06,07\r\n",
         m1 + u" ( Apuesta con menos de 5 números (Apuesta 2))"_s, Icono::Error},
        {"0102030405*0607\r\n0102030451*0607\r\n",
         m1 + u" ( Apuestas con números fuera del intervalo 1-50 (Apuesta 2))"_s, Icono::Error},
        {"0.6 2 3 4 5 6 7\r\n",
         m1 + u" ( Apuestas con números fuera del intervalo 1-50 (Apuesta 1))"_s, Icono::Error},
        {"01 03 03 04 05 06 07\r\n",
         m1 + u" ( Apuestas con números no en orden ascendente (Apuesta 1))"_s, Icono::Error},
        // Whole two-digit lines (read without copying) take the same checks.
        {"01 02 03 04 05 06 07\r\n01 02 03 04 51 06 07\r\n",
         m1 + u" ( Apuestas con números fuera del intervalo 1-50 (Apuesta 2))"_s, Icono::Error},
        {"00020304050607\r\n",
         m1 + u" ( Apuestas con números fuera del intervalo 1-50 (Apuesta 1))"_s, Icono::Error},
        {"01 02 03 04 05 12 07\r\n",
         m1 + u" ( Apuestas con estrellas fuera del intervalo 1-11 (Apuesta 1))"_s, Icono::Error},
        // Short lines do not count as bets.
        {"\r\n0102030405\r\n05040302010607\r\n",
         m1 + u" ( Apuestas con números no en orden ascendente (Apuesta 1))"_s, Icono::Error},
        {"01 02 03 04 05 06\r\n", m1 + u" ( Apuesta con menos de 7 números (Apuesta 1))"_s,
         Icono::Error},
        {"01020304050607\r\n01020304050600\r\n",
         m1 + u" ( Apuestas con estrellas fuera del intervalo 1-11 (Apuesta 2))"_s, Icono::Error},
        {"01 02 03 04 05 06 07\r\n01 02 0a 04 05 06 07\r\n",
         m1 + u" (valor no numérico '0a' en la apuesta 2)"_s, Icono::Error},
        {"01020304050607\r\n0102030a050607\r\n",
         m1 + u" (valor no numérico '0a' en la apuesta 2)"_s, Icono::Error},
        // With stars a line of ten digits is too short.
        {"0102030405\r\n", m6, Icono::Aviso},
        // A blank first line makes the file compact: spaced single digits then
        // shrink below the minimum.
        {"\r\n1 2 3 4 5 6 10\r\n", m6, Icono::Aviso},
        {"", m6, Icono::Aviso},
    };
    QTemporaryDir carpeta;
    // Incremented before use, so the files are named "1", "2" and so on, and no case reads an
    // earlier case's file.
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.contenido.toStdString());
        Importacion r;
        Importar(Escribir(carpeta, QString::number(++n), caso.contenido), r);
        EXPECT_EQ(r.apuestas, 0);
        EXPECT_EQ(r.contadores.ContadorNumeros, (std::array<int32_t, 51>{}));
        EXPECT_EQ(r.contadores.ContadorEstrellas, (std::array<int32_t, 12>{}));
        // ASSERT stops the case here, so the [0] lookups below never run on an empty list.
        ASSERT_EQ(r.plataforma.mensajes.size(), 1);
        EXPECT_EQ(r.plataforma.mensajes[0].texto, caso.mensaje);
        EXPECT_EQ(r.plataforma.mensajes[0].icono, caso.icono);
    }
    Importacion r;
    // In English, a missing file's message carries the full path and the system's error text.
    Importar(carpeta.filePath(u"falta.txt"_s), r, true, Idioma::Ingles);
    EXPECT_EQ(r.apuestas, 0);
    ASSERT_EQ(r.plataforma.mensajes.size(), 1);
    EXPECT_EQ(r.plataforma.mensajes[0].texto, u"ERROR OPENING FILE (cannot read the file "_s +
                                                  carpeta.filePath(u"falta.txt"_s) +
                                                  u": No such file or directory)"_s);

    // r is reused from the missing-file call, so last() picks the message this import added. The
    // detail text follows the language, with "Tickets" and "Ticket".
    Importar(Escribir(carpeta, u"en.txt"_s, "01 02 03 04 05 06 12\r\n"), r, true, Idioma::Ingles);
    EXPECT_EQ(r.plataforma.mensajes.last().texto,
              u"ERROR OPENING FILE ( Tickets with stars not in 1-11 (Ticket 1))"_s);
}

// Without stars, a bet of five values is complete and its two star slots are stored as 0. A hyphen
// separates values as a space does.
TEST(ImportarASCII, SinEstrellasYValoresDecimalesDelFormatoConEspacios) {
    QTemporaryDir carpeta;
    Importacion r;
    Importar(Escribir(carpeta, u"a.txt"_s, "0102030405\r\n06-07-08-09-10\r\n"), r, false);
    EXPECT_EQ(r.apuestas, 2);
    EXPECT_EQ(r.matriz, (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 0, 0}));
    EXPECT_EQ(r.contadores.ContadorEstrellas, (std::array<int32_t, 12>{}));

    // Pieces are read as real numbers, range-checked, then rounded half to even.
    Importar(Escribir(carpeta, u"b.txt"_s, "1.4 2.5 3.6 5 6 6.6 7\r\n1 2 3 4 5 10 11\r\n"), r);
    EXPECT_EQ(r.apuestas, 2);
    // Traced: 1.4→1, 2.5→2 (half to even), 3.6→4, then 5 and 6, which gives numbers 1 2 4 5 6. The
    // stars are 6.6→7 and 7, both in range.
    EXPECT_EQ(r.matriz, (std::vector<uint8_t>{1, 2, 4, 5, 6, 7, 7, 1, 2, 3, 4, 5, 10, 11}));
    // "1 2 3 4 5 6 7" is a whole bet in the spaced format.
    Importar(Escribir(carpeta, u"c.txt"_s, "1 2 3 4 5 6 7\r\n"), r);
    EXPECT_EQ(r.apuestas, 1);
}

// Writes every 5-number combination of 50 as ten digits and LF. The import runs without stars,
// with a progress callback.
TEST(ImportarASCII, ProgresoCada8000YLimiteDe2118760Apuestas) {
    // Every 5-number combination of 50 once, then one more line.
    std::vector<uint8_t> todas;
    // GenerarCombinaciones returns the combination count, which must equal the import limit,
    // C(50,5) = 2118760.
    ASSERT_EQ(GenerarCombinaciones(50, 5, 5, todas), kMaxApuestasImportadas);
    QByteArray texto;
    // Ten digits and one LF give 11 bytes per line. The extra line is one more, so the string
    // never grows while it is built.
    texto.reserve((kMaxApuestasImportadas + 1) * 11);
    for (size_t i = 0; i < todas.size(); i += 5) {
        for (int j = 0; j < 5; ++j) {
            texto += char('0' + todas[i + j] / 10);
            texto += char('0' + todas[i + j] % 10);
        }
        texto += '\n';
    }
    texto += "0102030405\n";
    QTemporaryDir carpeta;
    const QString ruta = Escribir(carpeta, u"todas.txt"_s, texto);

    Importacion r;
    QList<int32_t> progresos;
    r.apuestas = ImportarASCII(ruta, r.matriz, false, r.contadores, Idioma::Espanol, r.plataforma,
                               [&](int32_t k) { progresos.append(k); });
    // The limit cuts the extra line: exactly kMaxApuestasImportadas bets are kept, each
    // kAnchoImportada wide.
    EXPECT_EQ(r.apuestas, kMaxApuestasImportadas);
    EXPECT_EQ(r.matriz.size(), size_t{kMaxApuestasImportadas} * kAnchoImportada);
    ASSERT_EQ(r.plataforma.mensajes.size(), 1);
    EXPECT_EQ(r.plataforma.mensajes[0].texto, u"SOLO SE PUEDEN IMPORTAR 2118760 APUESTAS"_s);
    EXPECT_EQ(r.plataforma.mensajes[0].icono, Icono::Aviso);
    // One report per 8000 bets: 2118760 / 8000 = 264 reports, at 8000 up to 264 × 8000 = 2112000.
    EXPECT_EQ(progresos.size(), kMaxApuestasImportadas / 8000);
    EXPECT_EQ(progresos.first(), 8000);
    EXPECT_EQ(progresos.last(), kMaxApuestasImportadas / 8000 * 8000);
    // Each progress report comes with one yield recorded by the platform.
    EXPECT_EQ(r.plataforma.cesiones, progresos.size());
    // Number 1 is in every combination that picks the other four of 49, which is C(49,4) = 211876.
    EXPECT_EQ(r.contadores.ContadorNumeros[1], 211876);  // C(49,4)
}
