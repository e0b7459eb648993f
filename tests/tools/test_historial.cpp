// The back-test on a small fixture of draws with a known answer, and the
// refusal of bad draw lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/Hilos.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tools/Historial.h"
#include "tools/HistorialFilas.h"

#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>

#include "core/Aleatorio.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

std::vector<uint8_t> ApuestasFixture() {
    std::vector<uint8_t> apuestas;
    ContadoresASCII contadores;
    PlataformaGrabadora plataforma;
    ImportarASCII(Datos("apuestas_historial.txt"), apuestas, true, contadores, Idioma::Espanol,
                  plataforma);
    return apuestas;
}

int64_t Total(const ResultadoHistorial& r, int numeros, int estrellas) {
    return r.totales[static_cast<size_t>(IndiceCategoria(numeros, estrellas))];
}

}  // namespace

// Three bets (1-5 + 1 2; 1 2 3 10 11 + 3 4; 20-24 + 5 6) against five draws
// after a header and a blank line; the last draw gives its stars as 4, 3.
TEST(Historial, FixtureConRespuestaConocida) {
    const LecturaSorteos l = LeerSorteos(Datos("sorteos_historial.txt"), Idioma::Espanol);
    ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    ASSERT_EQ(l.sorteos.size(), 5u);
    EXPECT_EQ(l.sorteos[1].fecha, u"2024-01-05"_s);
    EXPECT_EQ(l.sorteos[0].estrellas, (std::array<uint8_t, 2>{1, 12}));

    const ResultadoHistorial r = Historial(ApuestasFixture(), l.sorteos);
    EXPECT_EQ(r.sorteos, 5);
    EXPECT_EQ(Total(r, 5, 2), 2);
    EXPECT_EQ(Total(r, 4, 1), 1);  // star 12 matches nothing
    EXPECT_EQ(Total(r, 3, 0), 3);
    EXPECT_EQ(Total(r, 2, 0), 1);
    EXPECT_EQ(Total(r, 0, 1), 1);
    EXPECT_EQ(Total(r, 0, 0), 7);
    EXPECT_EQ(std::accumulate(r.totales.begin(), r.totales.end(), int64_t{0}), 15);
    EXPECT_EQ(r.sorteosConPremio, 4);
    EXPECT_EQ(NombreCategoria(r.mejorCategoria), u"5+2"_s);
    EXPECT_EQ(r.SorteosMejores(), (std::vector<int32_t>{1, 4}));

    const QString texto = TextoHistorial(r, l.sorteos, Idioma::Ingles);
    EXPECT_TRUE(texto.startsWith(u"Draws : 5\r\nDraws with a prize : 4\r\n"_s));
    EXPECT_TRUE(texto.contains(u"De 4 + 1 :  1\r\n"_s));
    EXPECT_TRUE(
        texto.endsWith(u"Best prize : 5 + 2 (2 draws)\r\n"
                       u"  2024-01-05  01 02 03 10 11 + 03 04\r\n"
                       u"  2024-01-16  01 02 03 10 11 + 04 03"_s));
}

TEST(Historial, SinPremiosNoHayMejorCategoria) {
    const std::vector<Sorteo> sorteos{{u"d"_s, {30, 31, 32, 33, 34}, {12, 11}}};
    const ResultadoHistorial r = Historial(ApuestasFixture(), sorteos);
    EXPECT_EQ(r.mejorCategoria, -1);
    EXPECT_TRUE(r.SorteosMejores().empty());
    EXPECT_EQ(r.sorteosConPremio, 0);
    EXPECT_TRUE(TextoHistorial(r, sorteos, Idioma::Espanol).endsWith(u"Mejor premio : ninguno"_s));
}

// A draw file written to a temporary folder and read back.
LecturaSorteos LeerTexto(const QByteArray& texto, Idioma idioma) {
    QTemporaryDir carpeta;
    return LeerSorteos(Escribir(carpeta, u"sorteos.txt"_s, texto), idioma);
}

TEST(Historial, LineasMalasSeRechazanConSuNumero) {
    struct Caso {
        QByteArray texto;
        int linea;
        const char* motivo;
    };
    const Caso casos[] = {
        {"d,1,2,3,4,5,1,2\nd,1,2,3,4,5,1\n", 2, "expected 8 fields"},
        {"d,1,2,3,4,5,1,2\r\nd,1,2,3,4,51,1,2\r\n", 2, "number out of 1..50: 51"},
        {"cabecera\nd,1,2,3,4,5,1,2\nd,1,2,3,4,x,1,2\n", 3, "number out of 1..50: x"},
        {"d,1,2,3,4,5,1,2\nd,1,2,3,4,4,1,2\n", 2, "repeated number: 4"},
        {"d,1,2,3,4,5,1,2\nd,1,2,3,4,5,7,7\n", 2, "repeated star: 7"},
        {"d,1,2,3,4,5,1,2\nd,1,2,3,4,5,1,13\n", 2, "star out of 1..12: 13"},
        {"cabecera mala\notra mala\n", 2, "expected 8 fields"},
        {"", 0, "the file holds no draw"},
        {"fecha,n1,n2,n3,n4,n5,e1,e2\n\n", 0, "the file holds no draw"},
        // A field is a whole number and nothing else: a NUL byte, a sign or a
        // decimal point inside it refuses the line.
        {Bytes("d,1,2,3,4,5,1,2\nd,5\0junk99,6,7,8,9,1,2\n"), 2, "number out of 1..50: 5?junk99"},
        {"d,1,2,3,4,5,1,2\nd,+5,6,7,8,9,1,2\n", 2, "number out of 1..50: +5"},
        {"d,1,2,3,4,5,1,2\nd,5,6,7,8,9,1.0,2\n", 2, "star out of 1..12: 1.0"},
        // A first line of whole numbers is a draw with a mistake, not a header.
        {"1,2,3,4,5,6,13\nd,1,2,3,4,5,1,2\n", 1, "expected 8 fields"},
        {"d,1,2,3,4,5,6,13\nd,1,2,3,4,5,1,2\n", 1, "star out of 1..12: 13"},
        // A first line that starts with a date is a draw, even with a typo.
        {"2024-01-02,1,2,3,4,-5,1,2\nd,1,2,3,4,5,1,2\n", 1, "number out of 1..50: -5"},
        {"13/01/2024;1;2;3;4;5;1;x\nd,1,2,3,4,5,1,2\n", 1, "star out of 1..12: x"},
        // Echoed values never carry a control character to the terminal.
        {"d,1,2,3,4,5,1,2\nd,1,2,3,4,\x1b[2J,1,2\n", 2, "number out of 1..50: ?[2J"},
        {"d,1,2,3,4,5,1,2\n" + QByteArray(2 << 20, '7'), 0, "line too long"},
    };
    for (const Caso& c : casos) {
        const LecturaSorteos l = LeerTexto(c.texto, Idioma::Ingles);
        EXPECT_EQ(l.lineaError, c.linea) << c.texto.left(80).toStdString();
        EXPECT_TRUE(l.error.contains(QLatin1StringView(c.motivo))) << l.error.toStdString();
        EXPECT_FALSE(l.error.contains(QChar(0x1b)));
        EXPECT_TRUE(l.sorteos.empty());
    }
    const LecturaSorteos bueno = LeerTexto(
        "\xEF\xBB\xBF"
        "d1;1;2;3;4;5;12;1\rd2,50,49,48,47,46,11,12",
        Idioma::Espanol);
    EXPECT_TRUE(bueno.error.isEmpty());
    EXPECT_EQ(bueno.sorteos.size(), 2u);
    EXPECT_EQ(bueno.sorteos[1].fecha, u"d2"_s);
    const QString ausente = LeerSorteos(u"/no/existe\x1b[2J.txt"_s, Idioma::Espanol).error;
    EXPECT_TRUE(ausente.startsWith(u"no se puede leer"_s)) << ausente.toStdString();
    EXPECT_FALSE(ausente.contains(QChar(0x1b)));
}

// A FIFO that nobody writes to is refused at once instead of waited on.
TEST(Historial, FifoSinEscritorSeRechaza) {
    QTemporaryDir carpeta;
    const QString fifo = carpeta.filePath(u"sorteos"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const LecturaSorteos l = LeerSorteos(fifo, Idioma::Ingles);
    EXPECT_TRUE(l.error.startsWith(u"cannot read the file"_s)) << l.error.toStdString();
    EXPECT_TRUE(l.sorteos.empty());
}

// A date is shown in the text with its control characters made readable.
TEST(Historial, FechasLegiblesEnElTexto) {
    const LecturaSorteos l = LeerTexto("\x1b[2J\x1b[H,1,2,3,10,11,3,4\n", Idioma::Ingles);
    ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    const QString texto =
        TextoHistorial(Historial(ApuestasFixture(), l.sorteos), l.sorteos, Idioma::Ingles);
    EXPECT_TRUE(texto.endsWith(u"  ?[2J?[H  01 02 03 10 11 + 03 04"_s)) << texto.toStdString();
}

// The back-test scores every bet exactly as the checker does, for each draw:
// random bets (equal stars included, as the import accepts them) against
// random draws (star 12 included).
TEST(Historial, PuntuaComoElEscrutador) {
    Aleatorio aleatorio(19);
    const auto valor = [&](int maximo) { return static_cast<uint8_t>(aleatorio.Posicion(maximo)); };
    std::vector<uint8_t> apuestas{1, 2, 3, 4, 5, 3, 3};  // the case of the report
    for (int i = 0; i < 300; ++i)
        for (int k = 0; k < 7; ++k) apuestas.push_back(valor(k < 5 ? 50 : 11));
    std::vector<Sorteo> lista{{u"d"_s, {1, 2, 3, 4, 5}, {3, 7}}};
    for (int d = 0; d < 40; ++d) {
        Sorteo s;
        for (auto& n : s.numeros) n = valor(50);
        for (auto& e : s.estrellas) e = valor(kMaxEstrellaSorteo);
        lista.push_back(s);
    }
    const TablaSorteos sorteos(lista);
    std::array<int64_t, kCategorias> esperado{};
    for (size_t d = 0; d < sorteos.size(); ++d) {
        std::array<uint8_t, 7> ganadora{};
        std::copy_n(sorteos.Combinacion(d), 7, ganadora.begin());
        const Escrutinio e = Escrutar(apuestas, ganadora);
        for (int c = 0; c < kCategorias; ++c) esperado[size_t(c)] += e.contadores[size_t(c)];
    }
    EXPECT_EQ(Historial(apuestas, sorteos).totales, esperado);

    const std::vector<uint8_t> dobles{1, 2, 3, 4, 5, 3, 3};
    const ResultadoHistorial r = Historial(dobles, TablaSorteos(std::vector<Sorteo>{lista[0]}));
    EXPECT_EQ(NombreCategoria(r.mejorCategoria), u"5+2"_s);
}

// The best prize is ranked by the game's tiers: 3 + 2 (tier 6) above 4 + 0
// (tier 7), though 4 + 0 comes first in the listing of categories.
TEST(Historial, MejorPremioPorNivelesDelJuego) {
    const std::vector<uint8_t> apuestas{1, 2, 3, 4, 5, 1, 2};
    const std::vector<Sorteo> sorteos{
        {u"cuatro"_s, {1, 2, 3, 4, 50}, {10, 11}},   // 4 + 0
        {u"tres-dos"_s, {1, 2, 3, 48, 49}, {1, 2}},  // 3 + 2
        {u"tres-dos bis"_s, {1, 2, 3, 47, 49}, {2, 1}},
    };
    const ResultadoHistorial r = Historial(apuestas, sorteos);
    EXPECT_EQ(NombreCategoria(r.mejorCategoria), u"3+2"_s);
    EXPECT_EQ(r.SorteosMejores(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(r.sorteosConPremio, 3);
    // The table of tiers, written once: every prize category has its own tier.
    std::vector<int> niveles;
    for (const CategoriaPremio& c : CategoriasPremio())
        if (c.nivel != 0) niveles.push_back(c.nivel);
    std::sort(niveles.begin(), niveles.end());
    std::vector<int> uno_a_trece(kCategoriasPremiadas);
    std::iota(uno_a_trece.begin(), uno_a_trece.end(), 1);
    EXPECT_EQ(niveles, uno_a_trece);
    EXPECT_TRUE(MejorPremio(IndiceCategoria(3, 2), IndiceCategoria(4, 0)));
    EXPECT_TRUE(MejorPremio(IndiceCategoria(2, 0), -1));
}

// The back-test gives, draw by draw, the checker's counts, on random tables
// as the import leaves them (a few bets without stars), small and large
// enough to be scored on several threads, with 1, 2 and 8 threads.
TEST(Historial, CadaSorteoComoElEscrutinioEnTablasAlAzar) {
    std::mt19937 rng(25);
    auto apuesta = [&](int numeros, int estrellas, std::vector<uint8_t>& v) {
        std::vector<uint8_t> n(static_cast<size_t>(numeros));
        std::iota(n.begin(), n.end(), uint8_t{1});
        std::shuffle(n.begin(), n.end(), rng);
        std::sort(n.begin(), n.begin() + 5);
        v.insert(v.end(), n.begin(), n.begin() + 5);
        const auto s1 = static_cast<uint8_t>(1 + rng() % estrellas);
        auto s2 = static_cast<uint8_t>(1 + rng() % estrellas);
        while (s2 == s1) s2 = static_cast<uint8_t>(1 + rng() % estrellas);
        const bool sinEstrellas = rng() % 50 == 0;
        v.push_back(sinEstrellas ? 0 : s1);
        v.push_back(sinEstrellas ? 0 : s2);
    };
    for (const int32_t hilos : {1, 2, 8}) {
        FijarHilosProceso(hilos);
        for (const size_t n : {1u, 65u, 5000u}) {
            // Numbers of 1..12 and stars of 1..4, so every class occurs.
            std::vector<uint8_t> apuestas;
            for (size_t i = 0; i < n; ++i) apuesta(12, 4, apuestas);
            std::vector<Sorteo> sorteos(300);
            for (Sorteo& s : sorteos) {
                std::vector<uint8_t> v;
                apuesta(12, 4, v);
                std::copy(v.begin(), v.begin() + 5, s.numeros.begin());
                s.estrellas = {v[5] ? v[5] : uint8_t{1}, v[6] ? v[6] : uint8_t{2}};
            }
            std::vector<int32_t> progresos;
            const ResultadoHistorial r =
                Historial(apuestas, sorteos, [&](int32_t d) { progresos.push_back(d); });
            // The window's single pass: the same summary, and rows as the checker scores.
            const HistorialConFilas h = HistorialYFilas(apuestas, sorteos);
            EXPECT_EQ(h.resultado.totales, r.totales);
            EXPECT_EQ(h.resultado.sorteosConPremio, r.sorteosConPremio);
            EXPECT_EQ(h.resultado.mejorCategoria, r.mejorCategoria);
            EXPECT_EQ(h.resultado.SorteosMejores(), r.SorteosMejores());
            ASSERT_EQ(h.filas.size(), sorteos.size());
            std::array<int64_t, kCategorias> totales{};
            for (size_t d = 0; d < sorteos.size(); ++d) {
                const Sorteo& s = sorteos[d];
                const ContadoresCategorias c =
                    Escrutar(apuestas, {s.numeros[0], s.numeros[1], s.numeros[2], s.numeros[3],
                                        s.numeros[4], s.estrellas[0], s.estrellas[1]})
                        .contadores;
                const ResultadoHistorial uno =
                    Historial(apuestas, TablaSorteos(std::vector<Sorteo>{s}));
                EXPECT_EQ(h.filas[d].mejor, MejorCategoriaSorteo(c))
                    << hilos << " " << n << " " << d;
                EXPECT_EQ(h.filas[d].premios,
                          std::accumulate(c.begin(), c.begin() + kCategoriasPremiadas, int64_t{0}));
                for (int k = 0; k < kCategorias; ++k) {
                    EXPECT_EQ(uno.totales[size_t(k)], c[size_t(k)])
                        << hilos << " " << n << " " << d;
                    totales[size_t(k)] += c[size_t(k)];
                }
            }
            EXPECT_EQ(r.totales, totales);
            ASSERT_EQ(progresos.size(), sorteos.size());
            EXPECT_EQ(progresos.back(), 300);
        }
    }
    FijarHilosProceso(0);
}
